/*
 * Looks up version-1 items in one constant table, the only data that both functions share. One
 * goes from an old name to its id, and the other from a worn id to the id its item may have been
 * bought as. Both walk the table in order and take the first match.
 */
#include "store/old_item_names.h"

#include <array>
#include <utility>

namespace inkaroo {
namespace {

// The headphones and the bear change their kind, and the bear shares its id. Saves that were converted rely on it.
constexpr auto items = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"acc.beard", "acc_15"},         {"acc.tramplo", "acc_13"},    {"acc.drifter", "acc_11"},
    {"acc.duikbril", "acc_3"},       {"acc.eyepatch", "acc_10"},   {"acc.gazzmask", "acc_12"},
    {"acc.guitar", "acc_7"},         {"acc.headphones", "hat_5"},  {"acc.hippyglasses", "acc_6"},
    {"acc.longbeard", "acc_4"},      {"acc.monacle", "acc_14"},    {"acc.mustache2", "acc_1"},
    {"acc.mustache3", "acc_16"},     {"acc.nosey", "acc_5"},       {"acc.pilotglasses", "acc_2"},
    {"acc.potterglasses", "acc_17"}, {"acc.startrek", "acc_18"},   {"acc.sunglasses", "acc_9"},
    {"hat.bear", "acc_13"},          {"hat.tramplo", "hat_11"},    {"hat.clown", "hat_9"},
    {"hat.collar", "hat_8"},         {"hat.crown", "hat_12"},      {"hat.fakir", "hat_14"},
    {"hat.fishhat", "hat_4"},        {"hat.flower", "hat_15"},     {"hat.football", "hat_3"},
    {"hat.fro", "hat_19"},           {"hat.ghost", "hat_25"},      {"hat.goggles", "hat_16"},
    {"hat.hardhat", "hat_1"},        {"hat.hawaii", "hat_24"},     {"hat.icecream", "hat_7"},
    {"hat.mummy", "hat_17"},         {"hat.papalmitre", "hat_20"}, {"hat.pirate", "hat_18"},
    {"hat.rasta", "hat_6"},          {"hat.ribbon", "hat_23"},     {"hat.sinterklaas", "hat_10"},
    {"hat.tophat", "hat_2"},         {"hat.war", "hat_21"},        {"hat.wizard", "hat_22"},
    {"upg.aimlaser", "upg_1"},       {"upg.cannonlaser", "upg_4"}, {"upg.cannonslower", "upg_2"},
    {"upg.gunlaser", "upg_3"},
});

} // namespace

std::string shopItemNameToVersionTwo(std::string_view name, bool numberOnly) {
    // The name must be whole, kind included. With numberOnly, the part after the underscore is
    // given: "hat.wizard" finds "hat_22" and gives "22".
    for (const auto& [oldName, id] : items)
        if (name == oldName) return std::string{numberOnly ? id.substr(id.find('_') + 1) : id};
    return {};
}

std::string crossedKindId(std::string_view worn) {
    for (const auto& [oldName, id] : items) {
        // Only entries whose id has another kind than their name can match. For "acc_5", the entry
        // of "acc.headphones" has the kind "acc", the id "hat_5" and the number "5", so "hat_5" is
        // given. But "acc_5" is also the id of "acc.nosey", so a result is a possible origin and
        // not a certain one.
        const std::string_view kind = oldName.substr(0, oldName.find('.'));
        const std::string_view number = id.substr(id.find('_') + 1);
        if (!id.starts_with(kind) && worn.starts_with(kind) && worn.substr(kind.size()) == "_" + std::string{number})
            return std::string{id};
    }
    return {};
}

} // namespace inkaroo
