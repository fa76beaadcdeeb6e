#pragma once

#include "engine/geometry.h"
#include "engine/watch.h"

// What the hero knows of the things that it holds or sits in. Either may be destroyed while it has them.
namespace inkaroo {

// A cannon or a gun.
class Attachment : public Watchable {
public:
    // Where the hero's breath rises from while it is attached.
    virtual Vec2 levelPosition() const = 0;

protected:
    ~Attachment() = default;
};

// While the hero holds one, a tap fires it and spends no move.
class HeldGun : public Attachment {
public:
    virtual void shoot(Vec2 target) = 0;

protected:
    ~HeldGun() = default;
};

} // namespace inkaroo
