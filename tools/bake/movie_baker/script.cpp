/*
 * Reads a movie's TOML script into shots, actors, keys and cues, and stops at the first mistake
 * with its line number. Small typed readers do the checking: they refuse unknown words, missing
 * fields and values of the wrong kind. Larger readers build on them, from tracks and cues to
 * actors, shots and the whole script. Each shot starts where the earlier ones end, so shots must
 * be read in the order of the file.
 */
#include "movie_baker/script.h"

#include "movie_baker/motion.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <map>

namespace inkaroo::movie {
namespace {

// Seconds beyond either end of a shot, used when an actor gives no time to appear or leave.
constexpr double always = 1000;

using Words = std::initializer_list<std::string_view>;
// The transparent comparison lets a string view be looked up without making a string of it.
template <typename Meaning>
using Vocabulary = std::map<std::string, Meaning, std::less<>>;

// "flow" is linear here because its curve comes from the path through the neighbouring keys, which
// readTrack marks separately.
const Vocabulary<Ease> eases = {{"smooth", Ease::inOutQuad},      {"linear", Ease::linear},
                                {"flow", Ease::linear},           {"in", Ease::inQuad},
                                {"out", Ease::outQuad},           {"back", Ease::easeOutBack},
                                {"spring", Ease::easeOutElastic}, {"bounce", Ease::easeOutBounce}};
const Vocabulary<Entrance> entrances = {
    {"cut", Entrance::cut}, {"dissolve", Entrance::dissolve}, {"whip", Entrance::whip}};

[[noreturn]] void reject(const toml::node& node, std::string_view complaint) {
    throw std::runtime_error(fmt::format("line {}: {}", node.source().begin.line, complaint));
}

template <typename Value>
Value valueOf(const toml::node& node) {
    const auto value = node.value<Value>();
    if (!value) reject(node, "a value is of the wrong kind");
    return *value;
}

// A default covers only a missing field. One that is present with the wrong kind of value is still
// rejected, and without a default a missing field is an error too.
template <typename Value>
Value field(const toml::table& table, std::string_view name, std::optional<Value> otherwise = {}) {
    if (const toml::node* node = table.get(name)) return valueOf<Value>(*node);
    if (!otherwise) reject(table, fmt::format("{} is missing", name));
    return *otherwise;
}

template <typename Meaning>
Meaning meaningOf(const toml::table& table, const std::string& word, const Vocabulary<Meaning>& vocabulary) {
    if (!vocabulary.contains(word)) reject(table, word + " is not known");
    return vocabulary.at(word);
}

// Catches misspelt words, which would otherwise quietly leave a field at its default.
void allowOnly(const toml::table& table, Words words) {
    for (const auto& [word, value] : table)
        if (!std::ranges::count(words, word.str())) reject(value, fmt::format("{} is not known", word.str()));
}

// The tables, or the arrays, that are listed under the name.
template <typename Entry>
std::vector<std::reference_wrapper<const Entry>> listed(const toml::table& table, std::string_view name) {
    // The entries refer into the parsed document, which must outlive the list. A name that is
    // absent gives an empty list, but one that holds something other than a list is rejected.
    std::vector<std::reference_wrapper<const Entry>> entries;
    if (!table.contains(name)) return entries;
    if (!table[name].is_array()) reject(table, fmt::format("{} must be a list", name));
    for (const toml::node& node : *table[name].as_array()) {
        if (!node.is<Entry>()) reject(node, "an entry is of the wrong kind");
        entries.emplace_back(*node.as<Entry>());
    }
    return entries;
}

// The stance is taken by value and carried from key to key, so a key lists only what changes:
// after {x = 100} at 0, a key {y = 50} at 1 still has x = 100.
Track readTrack(const toml::table& owner, std::string_view name, Stance stance) {
    Track track;
    for (const toml::table& entry : listed<toml::table>(owner, name)) {
        for (const auto& [word, value] : entry) {
            if (word == "t" || word == "ease" || word == "arc") continue;
            const auto channel = std::ranges::find(channels, word.str(), &Channel::name);
            if (channel == channels.end()) reject(value, fmt::format("{} cannot be keyed", word.str()));
            stance.*channel->member = valueOf<double>(value);
        }
        const auto time = field<double>(entry, "t", 0);
        // Two keys at the same time are refused as well, because stanceAt divides by the time
        // between neighbours.
        if (!track.empty() && time <= track.back().time) reject(entry, "keys must be in the order of time");
        const auto curve = field<std::string>(entry, "ease", "smooth");
        track.push_back(
            {time, stance, meaningOf(entry, curve, eases), field<double>(entry, "arc", 0), curve == "flow"});
    }
    // A track is never empty, which stanceAt relies on. Without keys, the starting stance holds
    // for the whole shot.
    if (track.empty()) track.push_back({.stance = stance});
    return track;
}

// Sounds and acts share this form: a time, a name and an optional number that is 1 when left out.
// Here the order of the file is kept and not checked.
std::vector<Cue> readCues(const toml::table& owner, std::string_view name) {
    std::vector<Cue> cues;
    for (const toml::array& cue : listed<toml::array>(owner, name)) {
        if (cue.size() < 2) reject(cue, "a cue needs a time and a name");
        cues.push_back(
            {valueOf<double>(cue[0]), valueOf<std::string>(cue[1]), cue.size() > 2 ? valueOf<double>(cue[2]) : 1});
    }
    return cues;
}

Vec2 readPoint(const toml::table& entry) {
    return {field<double>(entry, "x", 0), field<double>(entry, "y", 0)};
}

Spray readSpray(const toml::table& entry) {
    allowOnly(entry, {"of", "t", "until", "count", "x", "y", "size"});
    const auto time = field<double>(entry, "t", 0);
    return {.kind = field<std::string>(entry, "of"),
            .time = time,
            .until = field<double>(entry, "until", time),
            .count = field<int>(entry, "count", 1),
            .from = readPoint(entry),
            .size = field<double>(entry, "size", 1)};
}

Actor readActor(const toml::table& entry) {
    allowOnly(entry, {"is", "name", "on", "from", "until", "behind", "shadow", "keys", "acts", "sprays", "copies"});
    Actor actor = {.figure = field<std::string>(entry, "is"),
                   .from = field<double>(entry, "from", -always),
                   .until = field<double>(entry, "until", always),
                   .behindGround = field<bool>(entry, "behind", false),
                   .shadow = field<double>(entry, "shadow", 0),
                   .keys = readTrack(entry, "keys", {}),
                   .acts = readCues(entry, "acts")};
    for (const toml::table& spray : listed<toml::table>(entry, "sprays")) actor.sprays.push_back(readSpray(spray));
    for (const toml::table& copy : listed<toml::table>(entry, "copies")) {
        allowOnly(copy, {"x", "y", "delay", "size"});
        actor.copies.push_back({readPoint(copy), field<double>(copy, "delay", 0), field<double>(copy, "size", 1)});
    }
    // An actor without listed copies gets one default copy, so code that goes through the copies
    // still meets it once.
    if (actor.copies.empty()) actor.copies.emplace_back();
    return actor;
}

Shot readShot(const toml::table& entry, double start) {
    allowOnly(entry, {"seconds", "set", "enter", "camera", "sounds", "actor"});
    Shot shot = {.start = start,
                 .seconds = field<double>(entry, "seconds"),
                 .set = field<std::string>(entry, "set"),
                 .entrance = meaningOf(entry, field<std::string>(entry, "enter", "cut"), entrances),
                 .camera = readTrack(entry, "camera", {.x = frameSize.x / 2, .y = frameSize.y / 2}),
                 .sounds = readCues(entry, "sounds")};
    // Holds only the actors read so far, so a rider must come after its carrier and no two can
    // carry each other. When a name is used twice, the later actor takes it over.
    Vocabulary<std::size_t> earlier;
    for (const toml::table& part : listed<toml::table>(entry, "actor")) {
        Actor actor = readActor(part);
        if (part.contains("on")) {
            actor.carrier = meaningOf(part, field<std::string>(part, "on"), earlier);
            // A rider appears once for each copy of its carrier, so these replace the copies
            // listed for the rider itself.
            actor.copies = shot.actors[*actor.carrier].copies;
        }
        // The index the actor is about to take. An index stays right when the vector grows, where
        // a pointer would not.
        earlier[field<std::string>(part, "name", actor.figure)] = shot.actors.size();
        shot.actors.push_back(std::move(actor));
    }
    return shot;
}

} // namespace

Script readScript(const std::filesystem::path& file) try {
    const toml::table document = toml::parse_file(file.string());
    allowOnly(document, {"shot"});
    Script script;
    for (const toml::table& shot : listed<toml::table>(document, "shot"))
        script.shots.push_back(readShot(shot, script.shots.empty() ? 0 : script.seconds()));
    if (script.shots.empty()) reject(document, "there is no shot");
    return script;
} catch (const toml::parse_error& error) {
    // Gives syntax errors the same "line N:" form as the complaints from `reject`.
    throw std::runtime_error(fmt::format("line {}: {}", error.source().begin.line, error.description()));
}

} // namespace inkaroo::movie
