#pragma once

#include "engine/roster.h"
#include "frame/constants.h"
#include "services/game_object.h"

namespace inkaroo {

class BackgroundFx;
class Chest;
class Cursor;
class EnergyBars;
class Firework;
class FlyingPearls;
class Hero;
class Hit;
class LevelObjects;
class ParticleMethods;
class PearlCounter;
class ResultVars;
class Toasty;
struct Fall;

// The lower floors that level objects act on.
struct ObjectLinks {
    ResultVars& result_vars;
    BackgroundFx& background_fx;
    Firework& firework;
    Cursor& cursor;
    Toasty& toasty;
    ParticleMethods& particle_methods;
    Hit& hit;
    EnergyBars& energyBars;
    PearlCounter& pearlCounter;
    FlyingPearls& showPearls;
    Hero& inko;
    Chest& finish;
};

// One object of a level. Its image's position is the only one that hit tests read.
class LevelItem : public GameObject, protected ObjectLinks {
public:
    Owned<Group> image;

    // Removes it from its kind. This is safe from its own callbacks.
    void destroy() const { dispose(); }

protected:
    LevelItem(LevelObjects& level, Vec2 at);
    ~LevelItem() = default;

    // Stars at random points up to `spread` from the centre on each axis.
    void scatterStars(int count, Vec2 centre, int spread, const Ref<Group>& layer);
    // Its last motion: it is destroyed when the fall is over.
    void fallAway(const Fall& fall);
    void rumble() const;

    LevelObjects& objects;
    // The one step that moves it in every frame, or the wait before its next.
    TaskHandle motion;

private:
    template <class Item>
    friend class Kind;

    Callback dispose;
};

// All the items of one kind. An item that must tidy up the moment it is removed, and not when the frame ends,
// has an `onDestroy`.
template <class Item>
class Kind {
public:
    // The items in play, in the order of the level's table.
    Roster<Item> itemList;
    // Those that have left play but still show something.
    Roster<Item> spentList;

    Kind(Engine& engine, LevelObjects& level) : itemList(engine), spentList(engine), objects(level) {}
    Kind(const Kind&) = delete;
    Kind& operator=(const Kind&) = delete;

    template <class... Entry>
    Item& onAdd(const Entry&... entry) {
        Item& item = itemList.add(objects, entry...);
        item.dispose = [this, &item] { remove(item); };
        return item;
    }

    // There must be one in play.
    Item& randomItem(Random& random) const {
        return itemList[static_cast<std::size_t>(random.integer(0, static_cast<int>(itemList.size()) - 1))];
    }

    void spend(const Item& item) { itemList.moveTo(spentList, item); }

    void destroy() {
        for (const Roster<Item>* list : {&itemList, &spentList})
            while (!list->empty()) remove(list->back());
    }

private:
    void remove(Item& item) {
        Roster<Item>& list = itemList.contains(item) ? itemList : spentList;
        if (!list.contains(item)) return;
        if constexpr (requires { item.onDestroy(); }) item.onDestroy();
        list.remove(item);
    }

    LevelObjects& objects;
};

} // namespace inkaroo
