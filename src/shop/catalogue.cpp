#include "shop/costumes.h"

#include "shop/dreadlocks.h"

namespace inkaroo {
namespace {

using enum CostumeType;

// A slot has earned some 15 pearls when the shop opens, and a few hundred by the end of a campaign.
constexpr Costume hats[] = {
    {hat, 1, "safety first, fish second", 5, CostumeLayer{"shop_hats_1", Pinned{}}},
    {hat, 2, "for the squid about town", 15, CostumeLayer{"shop_hats_2", Pinned{}}},
    {hat, 3, "made for head-on meetings", 20, CostumeLayer{"shop_hats_3", Pinned{}}},
    {hat, 4, "the one that did not get away", 25, CostumeLayer{"shop_hats_4", Pinned{}}},
    {hat, 5, "drowns out the sea", 20, CostumeLayer{"shop_hats_5", Pinned{}}},
    {hat, 6, "not a culture, its a reality", 10, dreadlocks::cap, dreadlocks::locks},
    {hat, 7, "keeps a cool head", 12, CostumeLayer{"shop_hats_7", Pinned{}}},
    {hat, 8, "stiff, frilly and very grand", 18, CostumeLayer{"shop_hats_8", Pinned{}}},
    {hat, 9, "laughs at danger", 15, CostumeLayer{"shop_hats_9", Pinned{}}},
    {hat, 10, "comes but once a year", 30, CostumeLayer{"shop_hats_10", Pinned{}}},
    {hat, 11, "a little worn, a lot loved", 8, CostumeLayer{"shop_hats_11", Pinned{}}},
    {hat, 12, "ruler of the seven seas", 90, CostumeLayer{"shop_hats_12", Pinned{}}},
    {hat, 13, "one size fits all", 10, CostumeLayer{"shop_hats_13", Pinned{}}},
    {hat, 14, "charms eels", 30, CostumeLayer{"shop_hats_14", Pinned{}}},
    {hat, 15, "freshly picked", 6, CostumeLayer{"shop_hats_15", Pinned{}}},
    {hat, 16, "ready for take-off", 25, CostumeLayer{"shop_hats_16", Pinned{}}},
    {hat, 17, "keeps it all under wraps", 40, CostumeLayer{"shop_hats_17", Pinned{}}},
    {hat, 18, "yo ho ho", 45, CostumeLayer{"shop_hats_18", Pinned{}}},
    {hat, 19, "big hair, no care", 25, CostumeLayer{"shop_hats_19", Pinned{}}},
    {hat, 20, "holy mackerel", 60, CostumeLayer{"shop_hats_20", Pinned{}}},
    {hat, 21, "all is fair in love and fish", 35, CostumeLayer{"shop_hats_21", Pinned{}}},
    {hat, 22, "the magic is in the point", 50, CostumeLayer{"shop_hats_22", Pinned{}}},
    {hat, 23, "a gift to the ocean", 8, CostumeLayer{"shop_hats_23", Pinned{}}},
    {hat, 24, "aloha from the deep", 20, CostumeLayer{"shop_hats_24", Pinned{}}},
    {hat, 25, "boo!", 70, CostumeLayer{"shop_hats_25", Pinned{}}},
};

constexpr Costume accessories[] = {
    {acc, 1, "waxed and waterproof", 10, CostumeLayer{"shop_accesoires_1", Pinned{}}},
    {acc, 2, "cleared for diving", 20, CostumeLayer{"shop_accesoires_2", Pinned{}}},
    {acc, 3, "see the sea", 15, CostumeLayer{"shop_accesoires_3", Pinned{}}},
    {acc, 4, "wise beyond its years", 30, CostumeLayer{"shop_accesoires_4", Pinned{}}},
    {acc, 5, "smells something fishy", 8, CostumeLayer{"shop_accesoires_5", Pinned{}}},
    {acc, 6, "peace, love and plankton", 15, CostumeLayer{"shop_accesoires_6", Pinned{}}},
    {acc, 7, "plays scales", 50, CostumeLayer{"shop_accesoires_7", Pinned{}}},
    {acc, 8, "one size fits all", 10, CostumeLayer{"shop_accesoires_8", Pinned{}}},
    {acc, 9, "too cool for the school", 20, CostumeLayer{"shop_accesoires_9", Pinned{}}},
    {acc, 10, "one eye on the treasure", 12, CostumeLayer{"shop_accesoires_10", Pinned{}}},
    {acc, 11, "goes with the flow", 18, CostumeLayer{"shop_accesoires_11", Pinned{}}},
    {acc, 12, "for toxic waters", 40, CostumeLayer{"shop_accesoires_12", Pinned{}}},
    {acc, 13, "warm and woolly", 25, CostumeLayer{"shop_accesoires_13", Pinned{}}},
    {acc, 14, "how very proper", 22, CostumeLayer{"shop_accesoires_14", Pinned{}}},
    {acc, 15, "rugged and salty", 12, CostumeLayer{"shop_accesoires_15", Pinned{}}},
    {acc, 16, "a fine pair of handlebars", 10, CostumeLayer{"shop_accesoires_16", Pinned{}}},
    {acc, 17, "reads between the lines", 15, CostumeLayer{"shop_accesoires_17", Pinned{}}},
    {acc, 18, "sees where no squid has seen", 45, CostumeLayer{"shop_accesoires_18", Pinned{}}},
    {acc, 19, "one size fits all", 10, CostumeLayer{"shop_accesoires_19", Pinned{}}},
};

constexpr Costume upgrades[] = {
    {.type = upg,
     .name = 1,
     .description = "a laser that shows|where you will swim!",
     .price = 60,
     .upgrade = Upgrade::aimlaser},
    {.type = upg,
     .name = 2,
     .description = "this little friend|slows cannons down!",
     .price = 120,
     .upgrade = Upgrade::cannonslower},
    {.type = upg,
     .name = 3,
     .description = "a laser for your gun.|never miss a robot!",
     .price = 80,
     .upgrade = Upgrade::gunlaser},
    {.type = upg,
     .name = 4,
     .description = "a laser that shows|where a cannon shoots!",
     .price = 100,
     .upgrade = Upgrade::cannonlaser},
};

} // namespace

std::span<const Costume> costumes(CostumeType type) {
    switch (type) {
    case hat: return hats;
    case acc: return accessories;
    case upg: return upgrades;
    }
    return {};
}

} // namespace inkaroo
