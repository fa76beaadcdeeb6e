#pragma once

#include "effects/endless_motion.h"
#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

struct ScreenLinks;

// A board that comes up from behind the options panel and takes every touch on it.
class SubPanel : public GameObject {
public:
    virtual ~SubPanel() = default;

    // A second call does nothing.
    void close();
    // Called when it is taken away, whether it has closed first or not.
    virtual void onRemove() {}

    // Its way out has ended.
    Signal<> gone;

protected:
    struct Path {
        Pose start;
        Leg in;
        Leg out;
    };

    // Straight up to that place, and down again.
    static Path slidingTo(Vec2 place);
    // About the middle of the screen's bottom edge: 1 swings in from the right, -1 from the left.
    static Path swinging(double side);

    // The picture stands on the origin of `group`.
    SubPanel(const Context& context, std::string_view file, const Path& path);

    // Where a touch has ended, on the screen.
    virtual void tapped(Vec2 at) = 0;
    virtual void onClose() {}

    Owned<Group> group;
    Ref<Image> board;

private:
    std::optional<Leg> wayOut;
    Tween tween;
};

} // namespace inkaroo
