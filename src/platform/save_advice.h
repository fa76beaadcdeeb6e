#pragma once

#include <string>

namespace inkaroo::advice {

// What a player of the desktop game can do about a save that it refuses.
std::string inUse();
std::string unwritable();
// Where the file is missing, nothing is kept of it.
std::string goBack(const std::string& copy, const std::string& when, bool fileThere);
// A damaged log, with no good copy beside it.
std::string replayLog();
std::string noCopy();
// A save written by a phone on a desktop, or the other way about.
std::string otherPlatform(bool writtenOnPhone);
std::string cannotCopy();
std::string cannotGoBack();
std::string notWiped();

} // namespace inkaroo::advice
