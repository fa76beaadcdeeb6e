#pragma once

#include "engine/sheet.h"

#include <vector>

// Where every frame lies in its picture. The game cuts by these tables and the baker draws by them.
namespace inkaroo::sheets {

enum class CannonColour { green, blue, purple };

Sheet inko();
Sheet chest();

Sheet fish();
Sheet roboFish();
Sheet worm();
Sheet boss();
Sheet gun();
Sheet key();
Sheet pearl();
// A body and its eyes are cut from one picture.
Sheet jellyfish();
Sheet jellyEye();
Sheet cannon(CannonColour colour);
Sheet cannonEye(CannonColour colour);

Sheet vodada();
Sheet chain();
// One wingbeat looking ahead, then the same beat with the head turned aside past a rider.
inline constexpr int vedudizaBeat = 13;
Sheet vedudiza();
Sheet editor();
Sheet shop();
Sheet starMouth();
Sheet helpHand();

Sheet particles();
Sheet reflection();
Sheet toxicBurb();
Sheet explosion();
Sheet cursor();

// All of the above and the fonts.
std::vector<Sheet> all();

} // namespace inkaroo::sheets
