#pragma once

#include "engine/image.h"
#include "engine/scope.h"

namespace inkaroo {

class System;

// A developer's readout of the texture memory in use.
class ShowTextureMemory {
public:
    static constexpr bool switchedOn = false;

    ShowTextureMemory(Engine& engine, const System& device) : scope(engine), system(device) {}

    void onCreate(const Ref<Group>& layer, bool on = switchedOn);

private:
    void refresh();

    Scope scope;
    const System& system;
    Owned<Label> readout;
};

} // namespace inkaroo
