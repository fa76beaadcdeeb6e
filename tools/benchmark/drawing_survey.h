#pragma once

namespace inkaroo {

// Plays the whole game while drawing it, and prints what the frames of each screen cost, the files that were decoded
// in the middle of a level, and the peak memory.
void surveyDrawing();

} // namespace inkaroo
