#pragma once

#include "engine/image.h"
#include "engine/roster.h"
#include "shop/costumes.h"
#include "shop/upgrade_cannonslower.h"
#include "shop/upgrade_laser.h"

namespace inkaroo {

// The hero's outfit: at most one hat, at most one accessory and any of the upgrades. It decides nothing about buying.
class DressCostume : public GameObject {
public:
    struct Links {
        const ResultVars& result_vars;
        Cursor& cursor;
        Hero& inko;
    };

    DressCostume(const Context& context, const Links& neighbours) : GameObject(context), links(neighbours) {}

    // Makes room for costumes on the hero's body, which must exist.
    void init();

    // A hat or an accessory takes the place of the one that was worn.
    void add(const Costume& costume);
    // Does nothing for one that is not worn.
    void remove(const Costume& costume);
    void removeAll();
    bool has(const Costume& costume) const;

    // The outfit of the slot in play.
    void save();
    void load();

    // Each is there while one of its upgrades is worn.
    Single<UpgradeLaser> upgrade_laser{engine};
    Single<UpgradeCannonslower> upgrade_cannonslower{engine};

private:
    struct Worn {
        const Costume* costume = nullptr;
        Owned<Image> front;
        Owned<Image> back;
    };

    const Costume* worn(CostumeType type) const;
    void addSaved(CostumeType type, const std::string& name);
    void outfitChanged();
    void applyUpgrades();
    void onUpdateCostumes();

    Links links;
    Ref<Group> costumeGroupFront;
    Ref<Group> costumeGroupBack;
    std::vector<Worn> items;
    // Of the hat and the accessory, the one that was put on last and so lies in front.
    std::optional<CostumeType> lastAdded;
    // Where the cannon slower's companion is in its orbit round the hero, from one companion to the next.
    double companionOrbit = 0;
    Subscription posing;
};

} // namespace inkaroo
