/*
 * Turns a line of text into a call on the driver, and the outcome into one line of JSON. The line
 * goes from answer to execute, which splits off the name, looks it up in the table, checks the
 * number of words and calls that row's function. The functions read their words through Arguments,
 * and most reply with the frame the game has reached. Mistakes in the input travel as
 * std::invalid_argument and become an error reply; other kinds of exception go on to the caller.
 */
#include "drive/commands.h"

#include "autoplay/play_level.h"
#include "driver/driver.h"
#include "driver/reports.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

namespace inkaroo {
namespace {

// The words that follow a command's name. Asking for what is not there throws std::invalid_argument.
struct Arguments {
    std::vector<std::string> words;
    // All of them as they were written.
    std::string text;

    template <class Number>
    Number number(std::size_t index) const {
        const std::string& word = words.at(index);
        Number value{};
        // The whole word must be used up: read as an int, "3.5" stops at the point and is refused.
        // Numbers too large for the type come back as an error, while "inf" and "nan" do parse as
        // doubles and are caught by the finite check.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || *end != '\0' || !std::isfinite(value))
            throw std::invalid_argument(word + " is not a number of the right kind");
        return value;
    }

    // Takes two neighbouring words, x and then y; the index is that of x.
    Vec2 point(std::size_t index) const { return {number<double>(index), number<double>(index + 1)}; }

    // What the first word stands for.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        // Only the first word is compared, and exactly, so a command with a choice has to put it
        // first.
        for (const auto& [word, value] : choices)
            if (word == words.at(0)) return value;
        throw std::invalid_argument(words.at(0) + " is not one of this command's words");
    }

    Campaign campaign() const { return choice<Campaign>({{"normal", Campaign::normal}, {"maya", Campaign::maya}}); }
};

// Read after the command has run, so a caller can see how far it moved the game on.
Json done(Driver& driver) {
    return {{"frame", driver.game().engine.frame()}};
}

Json waitCommand(Driver& driver, const Arguments& arguments) {
    const int frames = arguments.number<int>(0);
    // Zero passes, and asks for no frames at all.
    if (frames < 0) throw std::invalid_argument("time does not run backward");
    driver.wait(frames);
    return done(driver);
}

Json tapCommand(Driver& driver, const Arguments& arguments) {
    driver.tap(arguments.point(0));
    return done(driver);
}

Json touchCommand(Driver& driver, const Arguments& arguments) {
    using enum TouchPhase;
    // The phase is word 0, so the point starts at word 1.
    driver.touch(
        arguments.choice<TouchPhase>({{"began", began}, {"moved", moved}, {"ended", ended}, {"cancelled", cancelled}}),
        arguments.point(1));
    return done(driver);
}

Json pressCommand(Driver& driver, const Arguments& arguments) {
    // The text as written rather than the words, so that spaces within a name survive.
    driver.tapOn(arguments.text);
    return done(driver);
}

Json keyCommand(Driver& driver, const Arguments& arguments) {
    driver.press(arguments.choice<Key>({{"back", Key::back}, {"menu", Key::menu}}));
    return done(driver);
}

Json appCommand(Driver& driver, const Arguments& arguments) {
    using enum AppEvent;
    driver.send(arguments.choice<AppEvent>({{"suspend", suspend}, {"resume", resume}, {"exit", exit}}));
    return done(driver);
}

// Needs no level in play, since the report depends on the campaign and number alone.
Json tableCommand(Driver& /*driver*/, const Arguments& arguments) {
    return tableReport(arguments.campaign(), arguments.number<int>(1));
}

Json levelCommand(Driver& driver, const Arguments& arguments) {
    driver.startLevel(arguments.campaign(), arguments.number<int>(1));
    return done(driver);
}

// Between a level's start, which leaves the map for it, and its results.
bool levelUnderWay(Game& game) {
    const ScreenMode mode = game.settings.mode;
    // The map can still be up just after a start, so disabled level selection counts as well.
    // Level 0 means that none was chosen.
    return (!game.ui.mapScreen || game.settings.levelSelectDisabled) && game.result_vars.currentLevel > 0 &&
           mode != ScreenMode::showResults && mode != ScreenMode::showGameSelectScreen;
}

// Wins the level on screen, or the one on its way there, by touch with its own solution, and runs until its results
// show.
Json playCommand(Driver& driver, const Arguments& /*arguments*/) {
    Game& game = driver.game();
    if (!levelUnderWay(game)) throw std::invalid_argument("no level is on screen");
    Json reply = {{"attempts", autoplay::playLevel(driver, game.database.campaign(), game.result_vars.currentLevel)}};
    // Added once the level is won, so the frame is that of the results and not of the start.
    reply.update(done(driver));
    return reply;
}

Json shotCommand(Driver& driver, const Arguments& arguments) {
    driver.shot(arguments.text);
    return done(driver);
}

// The usage text is more than help: execute counts its words to decide how many arguments a line
// must have.
struct Command {
    std::string_view name;
    // One word for each argument; a last word that ends in "..." takes the rest of the line.
    std::string_view usage;
    std::string_view help;
    Json (*run)(Driver&, const Arguments&);
};

// A row here is all that lookup, argument check and help need for a command. The help lists them
// in this order.
constexpr auto commands = std::to_array<Command>({
    {"wait", "N", "runs N frames; nothing else lets time pass", waitCommand},
    {"tap", "X Y", "a touch that begins and ends there, in content units", tapCommand},
    {"touch", "PHASE X Y", "one phase: began, moved, ended or cancelled", touchCommand},
    {"press", "NAME...", "taps the topmost picture of that file, or text of those words", pressCommand},
    {"key", "back|menu", "presses and releases the key", keyCommand},
    {"app", "suspend|resume|exit", "sends the application event", appCommand},
    {"table", "CAMPAIGN N", "that level's table and hint", tableCommand},
    {"level", "CAMPAIGN N", "from a map: starts that level", levelCommand},
    {"play", "", "wins the level on screen with its solution, to its results", playCommand},
    {"state", "", "what the game is doing", [](Driver& driver, const Arguments&) { return stateReport(driver); }},
    {"scene", "", "what is visible, bottom to top",
     [](Driver& driver, const Arguments&) { return sceneReport(driver); }},
    {"shot", "FILE...", "writes the frame as a PNG", shotCommand},
});

// Splits at any run of white space, so blanks at either end add no empty words, and empty text
// gives an empty list.
std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream in{std::string{text}};
    return {std::istream_iterator<std::string>{in}, {}};
}

Json execute(Driver& driver, const std::string& line) {
    std::istringstream in{line};
    std::string name;
    Arguments arguments;
    // Reading up to a carriage return keeps a Windows line ending out of the text: "tap 10 20\r"
    // gives the name "tap" and the text "10 20". With a name alone the text stays empty.
    std::getline(in >> name >> std::ws, arguments.text, '\r');
    arguments.words = wordsOf(arguments.text);

    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw std::invalid_argument("unknown command: " + name);
    const std::size_t wanted = wordsOf(command->usage).size();
    // "tap" wants exactly the two words of "X Y", so "tap 5" is refused. "press" wants at least
    // the one of "NAME...", so "press Play now" passes. The functions can therefore index their
    // words without checking.
    if (command->usage.ends_with("...") ? arguments.words.size() < wanted : arguments.words.size() != wanted)
        throw std::invalid_argument(fmt::format("usage: {} {}", name, command->usage));
    return command->run(driver, arguments);
}

std::string oneLine(const Json& reply) {
    // An indent of -1 keeps the reply free of line breaks. Bytes that are not valid UTF-8, perhaps
    // echoed from the command, are replaced; the default handler would throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string answer(Driver& driver, const std::string& line) {
    try {
        return oneLine(execute(driver, line));
    } catch (const std::invalid_argument& mistake) {
        return oneLine({{"error", mistake.what()}});
    }
}

std::string commandHelp() {
    std::string help = "Commands, one a line, each answered with one line of JSON:";
    // Name and usage are joined before padding, so that they share one column of 28 and the
    // explanations line up.
    for (const Command& command : commands)
        help += fmt::format("\n  {:28}{}", fmt::format("{} {}", command.name, command.usage), command.help);
    return help;
}

} // namespace inkaroo
