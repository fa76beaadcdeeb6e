#pragma once

#include "frame/map_type.h"
#include "shop/costume_layer.h"

#include <optional>
#include <span>
#include <string>

namespace inkaroo {

enum class CostumeType { hat, acc, upg };
enum class Upgrade { aimlaser, cannonslower, gunlaser, cannonlaser };

std::string_view toText(CostumeType type);
// What a room of the shop sells; none for the other maps.
std::optional<CostumeType> costumeTypeOf(MapType room);

// Something that the hero can wear.
struct Costume {
    CostumeType type = CostumeType::hat;
    // Its number within its type, from 1. Save files hold it, so it never changes.
    int name = 0;
    // The help star speaks an upgrade's when it is tried on.
    std::string_view description;
    // In pearls.
    int price = 1;
    std::optional<CostumeLayer> front;
    std::optional<CostumeLayer> back;
    std::optional<Upgrade> upgrade;

    // As in "hat_6".
    std::string id() const;
    // The picture that its room shows, without ".png".
    std::string icon() const;
};

// In the order of their numbers. The records last for ever, so their addresses tell them apart.
std::span<const Costume> costumes(CostumeType type);
// Null for a number that names none.
const Costume* findCostume(CostumeType type, int name);

} // namespace inkaroo
