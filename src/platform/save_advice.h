#pragma once

#include <string>

namespace inkaroo::advice {

// What a player of the desktop game can do about a save that it refuses.
std::string inUse();
std::string unwritable();
// Where the file is missing, nothing is kept of it.
std::string goBack(const std::string& copy, const std::string& when, bool fileThere);
// A damaged log.
std::string replayLog();
std::string noCopy();
// What lies in the file's place is no file.
std::string startAfresh();
// Some of its values the game cannot read: `rows` names them.
std::string openWithDefaults(const std::string& rows);
// Another way in, where there is no copy to go back to.
std::string noCopyBut(const std::string& otherWay);
// Another way in, beside going back.
std::string orInstead(const std::string& otherWay);
// A save written by a phone on a desktop, or the other way about.
std::string otherPlatform(bool writtenOnPhone);
std::string cannotCopy();
std::string cannotGoBack();
std::string notWiped();

} // namespace inkaroo::advice
