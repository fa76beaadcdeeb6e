#pragma once

#include "engine/sprite.h"
#include "levels/entries.h"
#include "objects/level_item.h"

#include <deque>

namespace inkaroo {

// Bobs in the water, then rides ahead of the hero, and drops away at the door that it opens.
class KeyItem : public LevelItem {
public:
    static constexpr double reach = 40;

    KeyItem(LevelObjects& level, const KeyEntry& entry);

private:
    friend class KeyKind;

    void addToInko();
    void initFall();

    Ref<Sprite> clip;
};

class KeyKind : public Kind<KeyItem> {
public:
    using Kind::Kind;

    // The hero picks it up.
    void addKey(KeyItem& item);
    bool carried() const { return !keyList.empty(); }
    // The hero drops the oldest key that it carries.
    void useKey();
    void destroy();

private:
    std::deque<KeyItem*> keyList;
};

} // namespace inkaroo
