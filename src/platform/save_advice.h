#pragma once

#include <string>

namespace inkaroo::advice {

// What a player of the desktop game can do about a save that it refuses.
std::string inUse();
std::string unwritable();
std::string goBack(const std::string& copy, const std::string& when);
std::string noCopy();
// A save written by a phone on a desktop, or the other way about.
std::string otherPlatform(bool writtenOnPhone);
std::string cannotCopy();
std::string cannotGoBack();
std::string notWiped();

} // namespace inkaroo::advice
