#pragma once

namespace inkaroo {

class Database;
class Random;

// How generous the gifts of one play are.
enum class PayMode { super, normal, crappy };

struct Payout {
    int pearls = 0;
    int teeth = 0;
};

// Each "super" that a slot draws makes the next one rarer, and its first plays are never "crappy".
PayMode choosePayMode(Database& database, Random& random);
// What one gift holds.
Payout drawPayout(PayMode mode, Random& random);
// What a shell gives, or a gift without pearls.
int drawTeeth(Random& random);

} // namespace inkaroo
