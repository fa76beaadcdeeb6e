/*
 * Draws the characters that can act, each through a function with the same signature that a table
 * ties to a name. Those with moods look up the act's name to get a face, a body movement or a
 * progress, then add what changes from frame to frame, such as blinks and gaze. The others are
 * driven by the clock or simply stand. All of it follows from the direction passed in, so nothing
 * is remembered from one frame to the next.
 */
#include "movie_baker/rigs.h"

#include "cast/chest.h"
#include "cast/fish.h"
#include "cast/hazards.h"
#include "cast/helpers.h"
#include "cast/inko.h"

namespace inkaroo::movie {
namespace {

using namespace cast;
using sheets::InkoAct;

// One act: the face it wears and the movement of the body beneath. Most acts leave the body idle
// and differ in the face alone.
struct InkoMood {
    std::string_view name;
    Expression face;
    InkoAct body = InkoAct::idle;
};

// The entry with the empty name is the plain self, which moodNamed also finds for "idle". Blinks
// and the directed look are added later, so these values are where each face rests.
constexpr auto inkoMoods = std::to_array<InkoMood>({
    {"", {.mouth = "mouth-smile"}},
    {"asleep", {.gaze = {.lid = 1}, .mouth = "mouth-smile", .mouthScale = 0.7, .frown = -6}},
    {"yawn", {.gaze = {.lid = 1}, .mouth = "mouth-wail", .mouthScale = 1.1, .frown = -14}},
    {"drowsy", {.gaze = {.lid = 0.55}, .mouth = "mouth-flat"}},
    {"puzzled", {.mouth = "mouth-hmm", .frown = -14}},
    {"shocked", {.gaze = {.pupil = 0.45}, .mouth = "mouth-wail", .mouthScale = 1.25, .frown = -22}},
    {"sad", {.gaze = {.lid = 0.2, .slant = 18, .pupil = 1.25}, .mouth = "mouth-wobbly", .frown = -26}},
    {"strain", {.gaze = {.instead = "eye-squeezed"}, .mouth = "mouth-wobbly", .frown = 18}},
    {"angry", {.gaze = {.lid = 0.34, .slant = -24, .pupil = 0.85}, .mouth = "mouth-flat", .frown = 28}},
    {"happy", {.gaze = {.pupil = 1.15}, .mouth = "mouth-laugh", .frown = -4}},
    {"laugh", {.gaze = {.instead = "eye-happy"}, .mouth = "mouth-laugh", .mouthScale = 1.15}},
    {"dance", {.gaze = {.instead = "eye-happy"}, .mouth = "mouth-laugh"}, InkoAct::dance},
    {"swim", {.gaze = {.look = {0, -0.6}}, .mouth = "mouth-grin"}, InkoAct::swim},
    {"charge",
     {.gaze = {.look = {0, -0.4}, .lid = 0.28, .slant = -24}, .mouth = "mouth-flat", .frown = 28},
     InkoAct::swim},
});

struct FishMood {
    std::string_view name;
    Expression face;
};

constexpr auto fishMoods = std::to_array<FishMood>({
    {"", {.gaze = {.look = {0.45, 0.15}, .lid = 0.2, .slant = 20}, .mouth = "mouth-pout", .frown = 20}},
    {"sly", {.gaze = {.lid = 0.42, .slant = 12}, .mouth = "mouth-smirk", .mouthScale = 1.2, .frown = 16}},
    {"greedy", {.gaze = {.pupil = 1.35}, .mouth = "mouth-tongue", .frown = -6}},
    {"scared", {.gaze = {.pupil = 0.5}, .mouth = "mouth-gasp", .frown = -22}},
    {"meek", {.gaze = {.pupil = 1.1}, .mouth = "mouth-pout", .frown = -22}},
    {"ouch", {.gaze = {.instead = "eye-squeezed"}, .mouth = "mouth-gasp", .frown = -20}},
    {"glad", {.gaze = {.lid = 1}, .mouth = "mouth-smirk", .mouthScale = 1.3, .frown = -8}},
});

struct BossMood {
    std::string_view name;
    BossFace face;
};

constexpr auto bossMoods = std::to_array<BossMood>(
    {{"", BossFace::normal}, {"grin", BossFace::grin}, {"ouch", BossFace::ouch}, {"balloon", BossFace::balloon}});

// Works for any mood type with a name. The result refers into the array, so the array must outlive
// it; an unknown name throws rather than falling back to the plain self.
template <typename Mood, std::size_t count>
const Mood& moodNamed(const std::array<Mood, count>& moods, std::string_view name) {
    const auto mood = std::ranges::find(moods, name == "idle" ? "" : name, &Mood::name);
    if (mood == moods.end()) throw std::runtime_error("there is no act " + std::string(name));
    return *mood;
}

Expression alive(Expression face, const Direction& direction) {
    // A blink begins every 2.3 seconds, for instance at clock 1.5, where 11.5 is five whole
    // periods. The added 10 keeps the remainder from going negative for clocks down to -10.
    const double blink = swell(std::fmod(direction.clock + 10, 2.3), 0, 0.2, 0.09);
    // The larger value wins, so a blink can close a drowsy lid of 0.55 further but never opens it,
    // and a sleeper's lid of 1 stays shut.
    face.gaze.lid = std::max(face.gaze.lid, blink);
    // Added to the mood's own look, so a swimmer that already looks up keeps that bias while
    // following something.
    face.gaze.look += direction.look;
    return face;
}

// Swimming counts from the start of the act, so its strokes begin at frame 0. Idling and dancing
// count from the running clock, so a change between two idle faces does not make the body jump.
double frameOf(InkoAct body, const Direction& direction) {
    if (body == InkoAct::swim) return direction.since * 26;
    return direction.clock * (body == InkoAct::dance ? 8 : 14);
}

void inko(cairo_t* cr, Parts& parts, const Direction& direction) {
    // Taken before the lookup because this act has no entry among the moods. The frame stops at
    // 15.9 after about 0.88 seconds and holds there, short of 16.
    if (direction.act == "bumped") return drawInko(cr, parts, {InkoAct::hit, std::min(direction.since * 18, 15.9)});
    const InkoMood& mood = moodNamed(inkoMoods, direction.act);
    // A drift of 120 gives a drag of 20, and from 300 on it stays at 50. Swimming takes none.
    const double drag = mood.body == InkoAct::swim ? 0 : std::clamp(direction.drift / 6, -50.0, 50.0);
    drawInko(cr, parts, {mood.body, frameOf(mood.body, direction)}, alive(mood.face, direction), drag);
}

void fish(cairo_t* cr, Parts& parts, const Direction& direction) {
    // The wink runs from 0 to 1 in 0.625 seconds and then holds its end.
    if (direction.act == "wink") return drawFish(cr, parts, FishAct::wink, std::min(direction.since * 1.6, 1.0));
    // Chattering borrows the scared face and swings its mouth scale about 1; the name itself is
    // not among the moods.
    const bool chatters = direction.act == "chatter";
    Expression face = alive(moodNamed(fishMoods, chatters ? "scared" : direction.act).face, direction);
    if (chatters) face.mouthScale = 1 + 0.55 * wave(5 * direction.clock);
    drawFish(cr, parts, face, 1.3 * direction.clock);
}

void boss(cairo_t* cr, Parts& parts, const Direction& direction) {
    drawBoss(cr, parts, moodNamed(bossMoods, direction.act).face, 2 * direction.clock);
}

void chest(cairo_t* cr, Parts& parts, const Direction& direction) {
    struct ChestMood {
        std::string_view name;
        ChestAct act;
        double progress;
    };
    const double since = direction.since;
    // Built anew for each call because the progress depends on the time since the act began. At
    // 1.4 seconds "opening" has gone over to glowing with a progress of 0.4, while "closing" is
    // complete after a third of a second.
    const auto moods = std::to_array<ChestMood>(
        {{"", ChestAct::opening, 0},
         {"opening", since < 1 ? ChestAct::opening : ChestAct::glowing, since < 1 ? since : since - 1},
         {"open", ChestAct::glowing, since},
         {"closing", ChestAct::closing, std::min(since * 3, 1.0)}});
    const ChestMood& mood = moodNamed(moods, direction.act);
    drawChest(cr, parts, mood.act, mood.progress);
}

void robotFish(cairo_t* cr, Parts& parts, const Direction& direction) {
    drawRobotFish(cr, parts, 2 * direction.clock);
}

void pearl(cairo_t* cr, Parts& parts, const Direction& direction) {
    drawPearl(cr, parts, true, 2 * direction.clock);
}

void jellyfish(cairo_t* cr, Parts& parts, const Direction& direction) {
    drawJellyfish(cr, parts, direction.clock);
    // A default face passes through `alive` just for its blink and look; only the gaze is used,
    // once for each side.
    for (double side : bothSides) drawEye(cr, parts, {.at = {52 * side, -42}}, alive({}, direction).gaze, side);
}

void worm(cairo_t* cr, Parts& parts, const Direction& direction) {
    // The fraction of the clock, which repeats every second: 3.25 gives 0.25. Rounding down keeps
    // it from 0 up to 1 for negative clocks too, so -0.25 gives 0.75.
    drawWorm(cr, parts, direction.clock - std::floor(direction.clock));
}

void vodada(cairo_t* cr, Parts& parts, const Direction& direction) {
    drawVodada(cr, parts, std::abs(wave(direction.clock)));
}

void vedudiza(cairo_t* cr, Parts& parts, const Direction& direction) {
    // Nobody rides it in the movies.
    drawVedudiza(cr, parts, 2 * direction.clock, BirdLook::ahead);
}

void shopTurtle(cairo_t* cr, Parts& parts, const Direction& /*direction*/) {
    parts.draw(cr, "turtle");
    for (double side : bothSides) parts.draw(cr, "eye-happy", {.at = {10 * side, 13}});
}

constexpr auto rigs = std::to_array<Rig>({
    {"inko", 100, inko},
    {"fish", 52, fish},
    {"boss", 140, boss},
    {"chest", 120, chest},
    {"robot_fish", 56, robotFish},
    {"pearl", 70, pearl},
    {"jellyfish", 110, jellyfish},
    {"worm", 70, worm},
    {"vodada", 140, vodada},
    {"vedudiza", 170, vedudiza},
    {"shop_turtle", 80, shopTurtle},
});

} // namespace

// Answers null for a name without a rig, so the caller must check. The pointer leads into a
// constant table and stays valid throughout the run.
const Rig* findRig(std::string_view name) {
    const auto rig = std::ranges::find(rigs, name, &Rig::name);
    return rig == rigs.end() ? nullptr : &*rig;
}

} // namespace inkaroo::movie
