/*
 * Bakes one movie from a script, a score and a folder of effects. Each set is built once, then
 * several stages draw short takes on their own threads while the main thread hands finished frames
 * to the encoder in order of time. The dependency file comes last, once the encoder has finished
 * without an error.
 */
#include "movie_baker/encoder.h"
#include "movie_baker/stage.h"

#include <deque>
#include <future>
#include <iostream>

namespace inkaroo::movie {
namespace {

constexpr int stageCount = 4;
constexpr int framesPerTake = 6;

Sets buildSets(const Script& script, Sources& sources) {
    std::map<std::string, std::future<Scenery>> building;
    for (const Shot& shot : script.shots)
        if (!building.contains(shot.set))
            building[shot.set] = std::async(std::launch::async, [&] { return Scenery(sources.drawing(shot.set)); });
    Sets sets;
    for (auto& [name, scenery] : building) sets.emplace(name, scenery.get());
    return sets;
}

std::vector<art::Canvas> shoot(Stage& stage, int firstFrame, int endFrame) {
    std::vector<art::Canvas> frames;
    for (int frame = firstFrame; frame < endFrame; ++frame)
        stage.draw(frames.emplace_back(frameSize).context(), static_cast<double>(frame) / frameRate);
    return frames;
}

// The stages shoot short takes in turn, and the encoder gets them in order.
void film(const Script& script, Sources& sources, Encoder& encoder) {
    const Sets sets = buildSets(script, sources);
    std::deque<Stage> stages;
    while (stages.size() < stageCount) stages.emplace_back(script, sets, sources);

    const int frameCount = static_cast<int>(std::round(script.seconds() * frameRate));
    // Declared after the stages and sets, so it is destroyed first when an exception leaves: each
    // future waits for its thread, which may still be drawing on them.
    std::deque<std::future<std::vector<art::Canvas>>> takes;
    for (int next = 0; next < frameCount || !takes.empty(); takes.pop_front()) {
        for (; next < frameCount && takes.size() < stageCount; next += framesPerTake) {
            // Takes go round the stages: frame 24 is take 4, back on stage 0. At most four takes
            // are pending and the oldest is collected before another starts, so no stage shoots
            // two at once.
            Stage& stage = stages[next / framesPerTake % stageCount];
            takes.push_back(std::async(std::launch::async, shoot, std::ref(stage), next,
                                       std::min(next + framesPerTake, frameCount)));
        }
        for (const art::Canvas& frame : takes.front().get()) encoder.add(frame);
    }
    encoder.finish();
}

} // namespace
} // namespace inkaroo::movie

int main(int argc, char** argv) try {
    using namespace inkaroo::movie;
    if (argc != 6) {
        std::cerr << "usage: inkaroo-bake-movie assets/movies/SCRIPT.toml SCORE.wav EFFECT-FOLDER MOVIE.mp4 DEPFILE\n";
        return 2;
    }
    const std::filesystem::path scriptFile = std::filesystem::absolute(argv[1]);
    const Script script = readScript(scriptFile);
    Sources sources(scriptFile.parent_path().parent_path(), argv[3]);
    Encoder encoder(script, sources, argv[2], argv[4]);
    film(script, sources, encoder);
    sources.writeDepfile(argv[5], argv[4]);
} catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
}
