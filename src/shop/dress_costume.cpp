/*
 * Keeps the list of worn costumes in step with their pictures and with the objects behind the
 * upgrades. Putting on and taking off both change `items` and end in `outfitChanged`, which
 * settles the upgrades, poses the pictures and decides whether they are posed again every frame.
 * Saving writes the costumes' names to the database, and loading clears the outfit and replays
 * those names through `add`, so the order of loading decides the layers. `init` has to run before
 * the first `add`, which draws into the two groups made there.
 */
#include "shop/dress_costume.h"

#include "actors/hero.h"
#include "store/database.h"
#include "util/strings.h"

#include <algorithm>

namespace inkaroo {
namespace {

// A costume may lack either layer. The handle then stays empty, which `onUpdateCostumes` tests
// for.
Owned<Image> addLayer(Group& group, const std::optional<CostumeLayer>& layer, bool onTop) {
    if (!layer) return {};
    Owned<Image> image = group.make<Image>(std::string{layer->imageURL} + ".png");
    if (!onTop) image->toBack();
    return image;
}

std::string savedName(const Costume* costume) {
    return costume ? std::to_string(costume->name) : std::string{nothingChosen};
}

} // namespace

void DressCostume::init() {
    costumeGroupFront = links.inko.group->add<Group>();
    costumeGroupBack = links.inko.group->add<Group>();
    costumeGroupBack->toBack();
}

void DressCostume::add(const Costume& costume) {
    const bool upgrade = costume.type == CostumeType::upg;
    // An upgrade gives way only to itself, so putting it on twice leaves one entry, now the
    // newest. A hat gives way to whichever hat is worn, and an accessory likewise.
    std::erase_if(items, [&](const Worn& item) {
        return upgrade ? item.costume == &costume : item.costume->type == costume.type;
    });
    if (!upgrade) lastAdded = costume.type;

    // Upgrades sit nearest to the body; anything else goes on the outside.
    items.push_back({.costume = &costume,
                     .front = addLayer(*costumeGroupFront, costume.front, !upgrade),
                     .back = addLayer(*costumeGroupBack, costume.back, upgrade)});
    outfitChanged();
}

void DressCostume::remove(const Costume& costume) {
    std::erase_if(items, [&](const Worn& item) { return item.costume == &costume; });
    outfitChanged();
}

void DressCostume::removeAll() {
    items.clear();
    lastAdded.reset();
    outfitChanged();
}

bool DressCostume::has(const Costume& costume) const {
    // Compares addresses, so a copy of a worn costume does not count as worn.
    return std::ranges::count(items, &costume, &Worn::costume) > 0;
}

const Costume* DressCostume::worn(CostumeType type) const {
    const auto found = std::ranges::find_if(items, [&](const Worn& item) { return item.costume->type == type; });
    return found == items.end() ? nullptr : found->costume;
}

void DressCostume::save() {
    std::string upgrades;
    // Each name brings its own comma in front: upgrades 3 and 5 are saved as ",3,5". The order is
    // that of `costumes`, not that in which they were put on.
    for (const Costume& upgrade : costumes(CostumeType::upg))
        if (has(upgrade)) upgrades += ',' + savedName(&upgrade);

    database.save(keys::dress_hat_name, savedName(worn(CostumeType::hat)));
    database.save(keys::dress_acc_name, savedName(worn(CostumeType::acc)));
    database.save(keys::dress_last_added, std::string{lastAdded ? toText(*lastAdded) : nothingChosen});
    database.save(keys::dress_upg_names, upgrades);
}

void DressCostume::load() {
    removeAll();
    for (const std::string& name : split(database.load(keys::dress_upg_names), ",")) addSaved(CostumeType::upg, name);

    const auto addHat = [this] { addSaved(CostumeType::hat, database.load(keys::dress_hat_name)); };
    const auto addAccessory = [this] { addSaved(CostumeType::acc, database.load(keys::dress_acc_name)); };
    const std::string outermost = database.load(keys::dress_last_added);
    // The outermost one goes on last, because `add` puts each hat or accessory outside what is
    // already there. This also sets `lastAdded` as it was. If the saved text names neither type,
    // neither is put on.
    if (outermost == toText(CostumeType::hat)) {
        addAccessory();
        addHat();
    } else if (outermost == toText(CostumeType::acc)) {
        addHat();
        addAccessory();
    }
}

void DressCostume::addSaved(CostumeType type, const std::string& name) {
    // A text that holds no number counts as 0, and a name that finds no costume is passed over.
    const std::optional<int> number = Saved<int>::read(name);
    if (const Costume* costume = findCostume(type, number.value_or(0))) add(*costume);
}

void DressCostume::outfitChanged() {
    applyUpgrades();
    // Poses at once, so that new pictures need not wait for the first late call.
    onUpdateCostumes();
    // Late, so that the costumes follow an animation that began in this very frame.
    posing = items.empty() ? Subscription{} : scope.eachFrameLate([this] { onUpdateCostumes(); });
}

void DressCostume::applyUpgrades() {
    std::vector<Upgrade> lasers;
    // The newest comes first, so that the preview shows the colour of the one that is being tried on.
    for (const Worn& item : items)
        if (const auto upgrade = item.costume->upgrade) lasers.insert(lasers.begin(), *upgrade);
    // The cannon slower is no laser, so it is taken out here and what remains in the list is for
    // the laser alone.
    const bool slower = std::erase(lasers, Upgrade::cannonslower) > 0;

    if (lasers.empty()) {
        upgrade_laser.reset();
    } else {
        if (!upgrade_laser) upgrade_laser.emplace(context(), links.inko, links.cursor);
        upgrade_laser->setActiveTypes(std::move(lasers));
    }

    // A companion that is already there is left alone, so changing a hat does not interrupt its
    // flight.
    if (!slower)
        upgrade_cannonslower.reset();
    else if (!upgrade_cannonslower)
        upgrade_cannonslower.emplace(context(), links.inko, links.result_vars, companionOrbit);
}

void DressCostume::onUpdateCostumes() {
    const Hero& inko = links.inko;
    for (const auto& [costume, front, back] : items) {
        // A picture exists only if `addLayer` found the layer, so the costume's optional is known
        // to be filled here.
        if (front) costume->front->pose(*front, inko.animationMode(), *inko.clip());
        if (back) costume->back->pose(*back, inko.animationMode(), *inko.clip());
    }
}

} // namespace inkaroo
