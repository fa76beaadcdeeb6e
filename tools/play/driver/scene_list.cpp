#include "driver/scene_list.h"

#include "platform/desktop/device.h"

namespace inkaroo {
namespace {

class SceneLister final : public Canvas {
public:
    std::vector<SceneEntry> entries;

    void drawPicture(const PictureRef& picture, const Rect& /*source*/, const Quad& quad,
                     const Paint& /*paint*/) override {
        add(picture->name, picture->fontSize > 0, quad);
    }
    bool drawWords(std::string_view words, const Quad& quad) override {
        add(words, true, quad);
        return true;
    }
    void drawTriangles(std::span<const ShadedPoint> /*corners*/, const Paint& /*paint*/) override {}
    void beginMasked() override {}
    void endMasked(const PictureRef& /*mask*/, const Quad& /*quad*/) override {}

private:
    void add(std::string_view name, bool isText, const Quad& quad) {
        const Rect bounds = boundingBox(quad);
        if (bounds.overlaps(contentArea)) entries.push_back({std::string{name}, isText, bounds});
    }
};

} // namespace

std::vector<SceneEntry> listScene(const Device& device) {
    SceneLister lister;
    if (!device.movies().file().empty())
        lister.entries.push_back({.name = device.movies().file(), .bounds = contentArea});
    device.draw(lister);
    return std::move(lister.entries);
}

} // namespace inkaroo
