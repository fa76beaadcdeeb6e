#pragma once

#include "engine/image.h"
#include "engine/sheet.h"
#include "engine/time.h"

#include <vector>

namespace inkaroo {

// A run of a set's frames. Frames are numbered from 1.
struct Sequence {
    std::string name;
    int first = 1;
    int count = 1;
    // Of one pass through all its frames.
    Ms duration{};
    // 0 repeats for ever.
    int loops = 0;
};

// The frames and sequences that all sprites of one kind share.
struct SpriteSet {
    struct Frame {
        PictureRef picture;
        Rect area;
        int sheetFrame = 1;
    };

    std::vector<Frame> frames;
    std::vector<Sequence> sequences;

    // Appends those frames of the sheet in that order; all of them when none is named.
    void addFrames(Pictures& pictures, const Sheet& sheet, const std::vector<int>& numbers = {});
};
using SpriteSetRef = std::shared_ptr<const SpriteSet>;

enum class SpriteEvent { loop, end };

// An animated picture. Until a sequence is prepared it stands on frame 1, and its frames are those of the whole set.
class Sprite : public Image {
public:
    Sprite(Engine& owner, SpriteSetRef spriteSet, Vec2 at = {});

    // Stands on the sequence's first frame. Throws for a name that the set lacks.
    void prepare(std::string_view name);
    // Plays on from the current frame, or from the first once the sequence has ended.
    void play();
    void play(std::string_view name);
    void pause() { animation = {}; }
    bool playing() const { return static_cast<bool>(animation); }

    const std::string& sequence() const { return current.name; }
    // Counted from 1 within the sequence.
    int frame() const { return frameNumber; }
    void setFrame(int number);
    // The number of the frame on show within its sheet.
    int sheetFrame() const;

    // "end" comes when the last frame has had its time, and that frame stays on show.
    Signal<SpriteEvent> events;

protected:
    void onRemove() override;

private:
    void advance();
    void showFrame(int number);
    const SpriteSet::Frame& shownFrame() const;
    Ms frameTime() const { return current.duration / current.count; }

    SpriteSetRef set;
    Sequence current;
    int frameNumber = 1;
    int passes = 0;
    Ms elapsed{};
    bool ended = false;
    Subscription animation;
};

} // namespace inkaroo
