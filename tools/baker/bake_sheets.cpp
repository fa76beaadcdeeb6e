/*
 * Bakes sprite sheets from the recipes, with one asynchronous job for each picture file. main
 * gathers the recipes by file, since several may fill one picture; bakePicture has drawFrames
 * place their frames on one canvas and then saves it.
 */
#include "sheet/recipes.h"

#include <future>
#include <iostream>
#include <map>

namespace {

using namespace inkaroo;
namespace fs = std::filesystem;

// Frames are drawn larger and scaled down, which keeps turned and warped parts crisp.
constexpr double oversampling = 2;

void drawFrames(const art::Canvas& picture, const baker::Recipe& recipe, const fs::path& characters) {
    art::Parts parts(characters / (recipe.character + ".svg"));
    int index = 0;
    for (const Rect& frame : recipe.sheet.frames) {
        const art::Canvas cell(frame.size() * oversampling);
        {
            // The recipe draws about the middle of the cell in the frame's own units: a frame of
            // 100 by 80 gets a cell of 200 by 160 with the origin at 100, 80.
            const art::Posed centred(cell.context(),
                                     {.at = frame.size() * oversampling / 2, .scale = {oversampling, oversampling}});
            recipe.draw({cell.context(), parts, index++, frame.size()});
        }
        cairo_t* cr = picture.context();
        const art::Posed placed(cr, {.at = {frame.x, frame.y}, .scale = Vec2{1, 1} / oversampling});
        cairo_set_source_surface(cr, cell.surface(), 0, 0);
        cairo_paint(cr);
    }
}

void bakePicture(const std::vector<baker::Recipe>& recipes, const fs::path& characters, const fs::path& output) {
    // Size and file come from the first recipe, so recipes for one file must agree on the size.
    const art::Canvas picture(recipes.front().sheet.size);
    for (const baker::Recipe& recipe : recipes) drawFrames(picture, recipe, characters);
    picture.save(output / recipes.front().sheet.file);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: inkaroo-bake-sheets CHARACTERS-FOLDER OUTPUT-FOLDER");
    std::map<std::string, std::vector<baker::Recipe>> byFile;
    for (const baker::Recipe& recipe : baker::recipes()) byFile[recipe.sheet.file].push_back(recipe);
    std::vector<std::future<void>> jobs;
    jobs.reserve(byFile.size());
    for (const auto& [file, recipes] : byFile)
        jobs.push_back(std::async(std::launch::async, bakePicture, recipes, argv[1], argv[2]));
    // get rethrows what a job threw. The remaining futures then wait for their jobs before the
    // message is printed.
    for (auto& job : jobs) job.get();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
