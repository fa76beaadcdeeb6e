#pragma once

#include <string_view>

namespace inkaroo {

// Whether a save's log holds a frame of its own that does not check out: SQLite would replay the log up to that frame
// and drop the rest without a word. Frames of an earlier log, which it leaves behind, and a last frame that a crash
// cut short or tore are no damage: SQLite loses only the save that was being written.
bool logIsDamaged(std::string_view log);

} // namespace inkaroo
