/*
 * Turns costume types into the words used in ids and picture names, links shop rooms to types, and
 * finds a costume by its number.
 */
#include "shop/costumes.h"

#include <fmt/core.h>

namespace inkaroo {
namespace {

std::string_view roomWord(CostumeType type) {
    switch (type) {
    case CostumeType::hat: return "hats";
    case CostumeType::acc: return "accesoires";
    case CostumeType::upg: return "upgrades";
    }
    return {};
}

} // namespace

std::string_view toText(CostumeType type) {
    switch (type) {
    case CostumeType::hat: return "hat";
    // Forms the first part of id(), as in "acc_11", whereas icon() uses the room's word and gives
    // "shop_accesoires_11".
    case CostumeType::acc: return "acc";
    case CostumeType::upg: return "upg";
    }
    return {};
}

std::optional<CostumeType> costumeTypeOf(MapType room) {
    switch (room) {
    case MapType::shopHats: return CostumeType::hat;
    case MapType::shopAccesoires: return CostumeType::acc;
    case MapType::shopUpgrades: return CostumeType::upg;
    default: return std::nullopt;
    }
}

std::string Costume::id() const {
    return fmt::format("{}_{}", toText(type), name);
}

std::string Costume::icon() const {
    return fmt::format("shop_{}_{}", roomWord(type), name);
}

// Searches by number rather than by position, and returns the address of the table's own record.
const Costume* findCostume(CostumeType type, int name) {
    for (const Costume& costume : costumes(type))
        if (costume.name == name) return &costume;
    return nullptr;
}

} // namespace inkaroo
