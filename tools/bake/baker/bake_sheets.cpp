/*
 * Bakes the sprite sheets, with one job for each pair of sheet file and density. Recipes are first
 * grouped by file, because those that share a sheet must paint onto the same canvas before it is
 * saved. Each job loads its own character parts and owns its canvases.
 */
#include "engine/canvas.h"
#include "sheet/recipes.h"

#include <future>
#include <iostream>
#include <map>

namespace {

using namespace inkaroo;
namespace fs = std::filesystem;

// Frames are drawn larger and scaled down, which keeps turned and warped parts crisp.
constexpr int oversampling = 2;

// At density 2 a cell has 4 pixels a unit, so a frame 100 units wide is drawn 400 pixels wide.
// Scaled by 1/4 it covers 100 units again, which are 200 pixels of the picture.
void drawFrames(const art::Canvas& picture, const baker::Recipe& recipe, const fs::path& characters) {
    art::Parts parts(characters / (recipe.character + ".svg"));
    const int cellDensity = oversampling * picture.density();
    int index = 0;
    for (const Rect& frame : recipe.sheet.frames) {
        const art::Canvas cell(frame.size(), cellDensity);
        {
            // Recipes draw about the origin, so it is moved to the middle of the cell. The index
            // starts at 0 for each recipe, not for each sheet.
            const art::Posed centred(cell.context(), {.at = frame.size() / 2});
            recipe.draw({cell.context(), parts, index++, frame.size()});
        }
        cairo_t* cr = picture.context();
        const art::Posed placed(cr, {.at = {frame.x, frame.y}, .scale = Vec2{1, 1} / cellDensity});
        cairo_set_source_surface(cr, cell.surface(), 0, 0);
        cairo_paint(cr);
    }
}

// The frame tables are in units, so at two pixels a unit every frame lies at twice its place and size.
void bakePicture(const std::vector<baker::Recipe>& recipes, const fs::path& characters, const fs::path& output,
                 int density) {
    const art::Canvas picture(recipes.front().sheet.size, density);
    for (const baker::Recipe& recipe : recipes) drawFrames(picture, recipe, characters);
    picture.save(output / fileAtDensity(recipes.front().sheet.file, density));
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: inkaroo-bake-sheets CHARACTERS-FOLDER OUTPUT-FOLDER");
    std::map<std::string, std::vector<baker::Recipe>> byFile;
    for (const baker::Recipe& recipe : baker::recipes()) byFile[recipe.sheet.file].push_back(recipe);
    std::vector<std::future<void>> jobs;
    for (const auto& [file, recipes] : byFile)
        for (const int density : bakedDensities)
            jobs.push_back(std::async(std::launch::async, bakePicture, recipes, argv[1], argv[2], density));
    // get rethrows what a job threw, so a failed sheet ends in the handler below and in exit code
    // 1.
    for (auto& job : jobs) job.get();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
