/*
 * Writes a level's data as the JSON table it could be read from. An overload of `describe` turns
 * each kind of entry into JSON, mostly by adding its own keys to the place that `point` makes, and
 * `addList` gathers the entries under the table's keys. Optional values and empty lists are mostly
 * left out, so a missing key means that the level does not set it.
 */
#include "driver/reports.h"
#include "engine/random.h"
#include "levels/level_data.h"

namespace inkaroo {
namespace {

// A table leaves out the keys that it does not set.
template <class T>
void setIfAny(Json& object, const char* key, const std::optional<T>& value) {
    if (value) object[key] = *value;
}

// The place comes first and the further keys follow in the order given, since Json keeps the order
// of insertion. A key in `more` that is already there would replace its value.
Json point(Vec2 at, const Json& more = Json::object()) {
    Json entry{{"x", at.x}, {"y", at.y}};
    entry.update(more);
    return entry;
}

// A pearl mode has no place, so its entry is a bare string and not an object.
Json describe(PearlMode mode) {
    return toText(mode);
}

Json describe(const FishEntry& fish) {
    Json entry = point(fish.at, {{"scale", fish.scale}});
    // The three values of a bob come together or not at all.
    if (fish.bob)
        entry.update({{"radius", fish.bob->radius}, {"rot", fish.bob->rot}, {"rotspeed", fish.bob->rotspeed}});
    if (fish.shield) entry["shield"] = true;
    return entry;
}

Json describe(const RobotFishEntry& robot) {
    Json entry = point(robot.at, {{"maxSpeed", robot.maxSpeed}});
    setIfAny(entry, "maxY", robot.maxY);
    setIfAny(entry, "minY", robot.minY);
    return entry;
}

// Every value is written, even a zero, unlike the optional ones of other kinds.
Json describe(const BossEntry& boss) {
    return point(boss.at, {{"radius", boss.radius},
                           {"radiusY", boss.radiusY},
                           {"degrees", boss.degrees},
                           {"rotationspeed", boss.rotationspeed},
                           {"rot", boss.rot},
                           {"rotspeed", boss.rotspeed},
                           {"rotaccel", boss.rotaccel},
                           {"maxrot", boss.maxrot},
                           {"bossLevel", boss.bossLevel},
                           {"plaster", boss.plaster}});
}

Json describe(const CannonEntry& cannon) {
    Json entry = point(cannon.at, {{"shots", cannon.shots}});
    // Only a type other than normal is named, so a cannon without "type" is a normal one.
    if (cannon.type != CannonType::normal) entry["type"] = toText(cannon.type);
    setIfAny(entry, "realrot", cannon.realrot);
    setIfAny(entry, "rotspeed", cannon.rotspeed);
    setIfAny(entry, "speedMultiplier", cannon.speedMultiplier);
    // This one is a plain number and not an optional, with 0 standing for unset.
    if (cannon.speedMultiplierSpeed != 0) entry["speedMultiplierSpeed"] = cannon.speedMultiplierSpeed;
    setIfAny(entry, "scale", cannon.scale);
    // The patrol's keys sit beside the cannon's own, not in an object of their own.
    // "inCannonSpeed" can be missing even when there is a patrol.
    if (const auto& patrol = cannon.patrol) {
        entry.update({{"dir", toText(patrol->dir)},
                      {"accel", patrol->accel},
                      {"maxXspeed", patrol->maxXspeed},
                      {"xMin", patrol->xMin},
                      {"xMax", patrol->xMax}});
        setIfAny(entry, "inCannonSpeed", patrol->inCannonSpeed);
    }
    return entry;
}

Json describe(const GunEntry& gun) {
    // The type is the same for every gun, written out to tell it from a cannon.
    return point(gun.at, {{"type", "gun"}, {"shots", gun.shots}});
}

Json describe(const JellyfishEntry& jellyfish) {
    // The flag is written as a scale of -1, and left out when the jellyfish is not flipped.
    return jellyfish.flipH ? point(jellyfish.at, {{"flipH", -1}}) : point(jellyfish.at);
}

Json describe(const WormEntry& worm) {
    // A worm has a starting x and a range instead of a single point, so `point` does not serve
    // here.
    Json entry{
        {"startX", worm.startX}, {"y", worm.y}, {"dir", toText(worm.dir)}, {"minX", worm.minX}, {"maxX", worm.maxX}};
    if (worm.flipV) entry["flipV"] = -1;
    return entry;
}

// Keys, doors and walls are just a place.
template <class Entry>
Json describe(const Entry& entry) {
    // The overloads above are preferred for their own types, so this takes whatever is left, and
    // needs an `at`.
    return point(entry.at);
}

template <class Entry>
void addList(Json& table, const char* key, const std::vector<Entry>& entries) {
    // The key comes into being with the first entry, so an empty list adds none.
    for (const Entry& entry : entries) table[key].push_back(describe(entry));
}

} // namespace

Json tableReport(Campaign campaign, int level) {
    // Chance of its own, so that looking at a table never changes the game.
    Random chance{0};
    // The generator starts from the same seed on each call, so the level's chances fall the same
    // way each time a table is asked for.
    const auto data = getData(campaign, level, [&] { return chance.fraction(); });
    if (!data) throw std::invalid_argument("there is no such level");

    Json table{{"start", point(data->start)},    {"finish", point(data->finish)},
               {"moves", data->moves},           {"type", toText(data->type)},
               {"background", data->background}, {"reflection", toText(data->reflection)},
               {"music", data->music},           {"pearlModes", Json::array()}};
    if (data->noMoves) table["noMoves"] = true;
    if (!data->movie.empty()) table["movie"] = data->movie;
    if (!data->tutorialText.empty()) table["tutorialText"] = data->tutorialText;
    addList(table, "pearlModes", data->pearlModes);
    addList(table, "fish", data->fish);
    addList(table, "robotfish", data->robotfish);
    addList(table, "boss", data->boss);
    addList(table, "cannon", data->cannon);
    addList(table, "gun", data->gun);
    addList(table, "jellyfish", data->jellyfish);
    addList(table, "keys", data->keys);
    addList(table, "doors", data->doors);
    addList(table, "walls", data->walls);
    addList(table, "worm", data->worm);
    const auto hint = getHint(campaign, level);
    // The hint is always present, as null where the level has none, and gives only the place to
    // tap.
    table["hint"] = hint ? point(hint->tap) : Json{};
    return table;
}

} // namespace inkaroo
