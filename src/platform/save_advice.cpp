/*
 * Words the advice that a player reads when a save file cannot be used. These functions only build
 * text and touch no file, so whatever a sentence promises, such as a copy kept beside the file,
 * must be done by the code that acts on it. Some take another sentence and put it after their own.
 */
#include "platform/save_advice.h"

#include <fmt/core.h>

namespace inkaroo::advice {

std::string inUse() {
    return "Close the other copy of the game, then start this one again.";
}

std::string unwritable() {
    return "Give its folder room and the right to write, or start the game with another --documents folder.";
}

// Without a file there is nothing damaged to keep, so the text tells how to start afresh instead
// of promising to keep it.
std::string goBack(const std::string& copy, const std::string& when, bool fileThere) {
    if (!fileThere)
        return fmt::format("Go back to the newest good copy, {}, from {}. To start afresh instead, quit and move the "
                           "whole folder away.",
                           copy, when);
    return fmt::format("Go back to the newest good copy, {}, from {}: the damaged file is kept beside it.", copy, when);
}

std::string replayLog() {
    return "Open it as its log holds it up to the damage: what was saved after that is lost, and the file and its log "
           "are first kept beside it as they are.";
}

std::string noCopy() {
    return "There is no good copy of it to go back to. Quit, and the file is left as it is.";
}

std::string startAfresh() {
    return "Start afresh: it is moved aside as it is, and the game starts a new save file with three empty slots.";
}

// The rows stand in the middle of the sentence, so they should read as a noun phrase.
std::string openWithDefaults(const std::string& rows) {
    return fmt::format("Open it with {} read as if never saved: the file is first kept beside it as it is. A slot "
                       "whose mode is reset starts anew.",
                       rows);
}

// The other way is added as it stands, so it must be a whole sentence, such as the one from
// startAfresh.
std::string noCopyBut(const std::string& otherWay) {
    return "There is no good copy of it to go back to. " + otherWay;
}

std::string orInstead(const std::string& otherWay) {
    return fmt::format("Going back loses what was saved since that copy. Or instead: {}", otherWay);
}

// The flag tells where the file was written, not where the game runs now. Names with a space are
// shown in quotes, so that a shell takes each as one argument.
std::string otherPlatform(bool writtenOnPhone) {
    return writtenOnPhone
               ? "It was saved by the game on a phone: start the game on this folder with --platform Android "
                 "or --platform \"iPhone OS\", or use another --documents folder."
               : "It was saved by the game on a desktop: start the game on this folder with --platform Win "
                 "or --platform \"Mac OS X\", or use another --documents folder.";
}

std::string cannotCopy() {
    return "Give its folder room and the right to write, then start the game again.";
}

std::string cannotGoBack() {
    return "The file is left as it was. Start the game again, or quit and put back a copy from beside it by hand.";
}

std::string notWiped() {
    return "Nothing was wiped. Give its folder room and the right to write, then start the game again.";
}

} // namespace inkaroo::advice
