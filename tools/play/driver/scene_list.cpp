/*
 * Finds out what is on screen by having the device draw onto a canvas that notes names and bounds
 * instead of painting. The drawing order becomes the order of the list.
 */
#include "driver/scene_list.h"

#include "platform/desktop/device.h"

namespace inkaroo {
namespace {

class SceneLister final : public Canvas {
public:
    explicit SceneLister(bool everything) : all(everything) {}

    std::vector<SceneEntry> entries;

    void drawPicture(const PictureRef& picture, const Rect& /*source*/, const Quad& quad,
                     const Paint& /*paint*/) override {
        add(picture->name, picture->fontSize > 0, quad);
    }
    bool drawWords(std::string_view words, const Quad& quad) override {
        add(words, true, quad);
        return true;
    }
    void drawTriangles(std::span<const ShadedPoint> corners, const Paint& /*paint*/) override {
        if (!all || corners.empty()) return;
        // Starts from the first corner, as an empty box at the origin would stretch every shape to
        // there. Corners (10, 20), (30, 20) and (10, 60) give x 10, y 20, width 20, height 40.
        Rect bounds{corners.front().position.x, corners.front().position.y, 0, 0};
        for (const ShadedPoint& corner : corners)
            bounds = boundingBox(bounds, {corner.position.x, corner.position.y, 0, 0});
        entries.push_back({"shape", false, bounds});
    }
    void beginMasked() override {}
    // Masks are not applied: what is drawn under one is listed with its full bounds.
    void endMasked(const PictureRef& /*mask*/, const Quad& /*quad*/) override {}

private:
    bool all;

    void add(std::string_view name, bool isText, const Quad& quad) {
        const Rect bounds = boundingBox(quad);
        if (all || bounds.overlaps(contentArea)) entries.push_back({std::string{name}, isText, bounds});
    }
};

} // namespace

std::vector<SceneEntry> listScene(const Device& device, bool everything) {
    SceneLister lister{everything};
    // Goes in before the drawing, which puts the movie beneath all else.
    if (!device.movies().file().empty())
        lister.entries.push_back({.name = device.movies().file(), .bounds = contentArea});
    device.draw(lister);
    return std::move(lister.entries);
}

} // namespace inkaroo
