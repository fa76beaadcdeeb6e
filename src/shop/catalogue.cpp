/*
 * Holds the shop's whole stock as three constant tables, for hats, accessories and upgrades, and
 * hands them out as spans. A row joins what the shop needs, such as number, text and price, with
 * the layers that dress the hero. Most layers are pinned to a spot on the body by the small
 * helpers; hat 6 brings layers that are posed by hand. The tables live as long as the program, so
 * spans and pointers into them stay valid.
 */
#include "shop/costumes.h"

#include "shop/dreadlocks.h"

#include <array>

namespace inkaroo {
namespace {

using enum CostumeType;
using sheets::InkoAnchor;

// The offset counts from the hat spot at {0, -34}, with negative y toward the tip of the head. Hat
// 1, at {0, -10}, thus has its centre 44 above the body's centre.
constexpr CostumeLayer onHead(std::string_view imageURL, Vec2 offset) {
    return {imageURL, Pinned{InkoAnchor::hat, offset}};
}

// Counts from the face spot at {0, -5}. The spot only sets where the offset starts, since all
// three follow the body's pose in the same way. Changing a layer from onHead to onFace with the
// same offset would lower it by 29.
constexpr CostumeLayer onFace(std::string_view imageURL, Vec2 offset) {
    return {imageURL, Pinned{InkoAnchor::face, offset}};
}

// Counts from the body spot at {0, 20}. A costume's type does not bind it to a spot: hat 8 uses
// this one for both layers, and its front lies at {0, 27}.
constexpr CostumeLayer onBody(std::string_view imageURL, Vec2 offset) {
    return {imageURL, Pinned{InkoAnchor::body, offset}};
}

// Played by its solutions alone, a slot holds some 7 pearls when the shop opens after level 3, over 60 by level 17
// and 90 at the end of the first campaign. So the cheapest hats are within reach at once, and an upgrade within it.
// Each row gives the type, the number, the description, the price, the front layer and any back layer.
constexpr auto hats = std::to_array<Costume>({
    {hat, 1, "safety first, fish second", 5, onHead("shop_hats_1", {0, -10})},
    {hat, 2, "for the squid about town", 15, onHead("shop_hats_2", {-3, -21})},
    {hat, 3, "made for head-on meetings", 20, onHead("shop_hats_3", {0, 14})},
    {hat, 4, "the one that did not get away", 25, onHead("shop_hats_4", {0, -26})},
    {hat, 5, "drowns out the sea", 20, onHead("shop_hats_5", {0, 5})},
    {hat, 6, "not a culture, its a reality", 10, dreadlocks::cap, dreadlocks::locks},
    {hat, 7, "keeps a cool head", 12, onHead("shop_hats_7", {1, -21})},
    {hat, 8, "stiff, frilly and very grand", 18, onBody("shop_hats_8", {0, 7}), onBody("shop_hats_8_back", {0, -16})},
    {hat, 9, "laughs at danger", 15, onHead("shop_hats_9", {0, -6})},
    {hat, 10, "comes but once a year", 30, onHead("shop_hats_10", {0, -18})},
    {hat, 11, "a little worn, a lot loved", 8, onHead("shop_hats_11", {3, -18})},
    {hat, 12, "ruler of the seven seas", 90, onHead("shop_hats_12", {0, -21})},
    {hat, 13, "raids the seven seas", 35, onHead("shop_hats_13", {0, -18})},
    {hat, 14, "charms eels", 30, onHead("shop_hats_14", {0, -24})},
    {hat, 15, "freshly picked", 6, onHead("shop_hats_15", {1, -35})},
    {hat, 16, "ready for take-off", 25, onHead("shop_hats_16", {0, 8})},
    {hat, 17, "keeps it all under wraps", 40, onHead("shop_hats_17", {6, 18})},
    {hat, 18, "yo ho ho", 45, onHead("shop_hats_18", {0, -7})},
    {hat, 19, "big hair, no care", 25, onHead("shop_hats_19", {0, -22})},
    {hat, 20, "holy mackerel", 60, onHead("shop_hats_20", {0, -11})},
    {hat, 21, "all is fair in love and fish", 35, onHead("shop_hats_21", {-2, 8})},
    {hat, 22, "the magic is in the point", 50, onHead("shop_hats_22", {0, -26})},
    {hat, 23, "a gift to the ocean", 8, onHead("shop_hats_23", {4, -15})},
    {hat, 24, "aloha from the deep", 20, onHead("shop_hats_24", {0, -10})},
    {hat, 25, "boo!", 70, onHead("shop_hats_25", {0, 23})},
});

// Numbers start from 1 again, since a costume is looked up by type and number together. A number
// must be unique within its table, or the lookup would stop at the first match. The spelling in
// the image names matches the one that Costume::icon() builds, and here the front layer shows the
// same picture as the icon.
constexpr auto accessories = std::to_array<Costume>({
    {acc, 1, "a fine pair of handlebars", 10, onFace("shop_accesoires_1", {0, 13})},
    {acc, 2, "cleared for diving", 20, onFace("shop_accesoires_2", {0, 1})},
    {acc, 3, "see the sea", 15, onFace("shop_accesoires_3", {5, -7})},
    {acc, 4, "wise beyond its years", 30, onFace("shop_accesoires_4", {0, 41})},
    {acc, 5, "smells something fishy", 8, onFace("shop_accesoires_5", {0, 1})},
    {acc, 6, "peace, love and plankton", 15, onFace("shop_accesoires_6", {0, -1})},
    {acc, 7, "plays scales", 50, onBody("shop_accesoires_7", {2, 9})},
    {acc, 8, "dressed for dinner", 8, onBody("shop_accesoires_8", {0, 7})},
    {acc, 9, "too cool for the school", 20, onFace("shop_accesoires_9", {0, 0})},
    {acc, 10, "one eye on the treasure", 12, onFace("shop_accesoires_10", {5, -8})},
    {acc, 11, "never sinks", 25, onBody("shop_accesoires_11", {4, -1}), onBody("shop_accesoires_11_back", {0, 2})},
    {acc, 12, "for toxic waters", 40, onFace("shop_accesoires_12", {0, 8})},
    {acc, 13, "grin and bear it", 25, onFace("shop_accesoires_13", {0, -10})},
    {acc, 14, "how very proper", 22, onFace("shop_accesoires_14", {16, 11})},
    {acc, 15, "rugged and salty", 12, onFace("shop_accesoires_15", {0, 23})},
    {acc, 16, "borrowed from a walrus", 12, onFace("shop_accesoires_16", {0, 20})},
    {acc, 17, "reads between the lines", 15, onFace("shop_accesoires_17", {0, 0})},
    {acc, 18, "sees where no squid has seen", 45, onFace("shop_accesoires_18", {0, -6})},
    {acc, 19, "saves the day", 60, onFace("shop_accesoires_19", {0, 9}), onFace("shop_accesoires_19_back", {0, 36})},
});

// Only these rows set an upgrade; for hats and accessories it stays empty. The worn picture has a
// name of its own, so upgrade 1 shows "shop_upgrades_1" as its icon and "shop_upgrades_1_worn" on
// the hero. The sights of upgrades 3 and 4 mirror each other, at 35 to either side of the hat
// spot.
constexpr auto upgrades = std::to_array<Costume>({
    {.type = upg,
     .name = 1,
     .description = "a laser that shows where you will swim!",
     .price = 60,
     .front = onHead("shop_upgrades_1_worn", {0, -25}),
     .upgrade = Upgrade::aimlaser},
    {.type = upg,
     .name = 2,
     .description = "this little snail slows cannons down!",
     .price = 120,
     .front = onBody("shop_upgrades_2_worn", {24, -1}),
     .upgrade = Upgrade::cannonslower},
    {.type = upg,
     .name = 3,
     .description = "a laser sight for your gun!",
     .price = 80,
     .front = onHead("shop_upgrades_3_worn", {35, -4}),
     .upgrade = Upgrade::gunlaser},
    {.type = upg,
     .name = 4,
     .description = "a laser that shows where cannons aim!",
     .price = 100,
     .front = onHead("shop_upgrades_4_worn", {-35, -4}),
     .upgrade = Upgrade::cannonlaser},
});

} // namespace

std::span<const Costume> costumes(CostumeType type) {
    switch (type) {
    case hat: return hats;
    case acc: return accessories;
    case upg: return upgrades;
    }
    // Reached only by a value outside the enum, which gets an empty span, so a loop over it does
    // nothing.
    return {};
}

} // namespace inkaroo
