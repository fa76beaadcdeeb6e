#pragma once

#include "engine/task.h"

#include <vector>

namespace inkaroo {

// Holds the services' answers until the next frame, so that none comes from inside the call that asked for it.
class Mailbox {
public:
    void post(Callback answer) { waiting.push_back(std::move(answer)); }

    void deliver() {
        for (const Callback& answer : std::exchange(waiting, {})) answer();
    }

private:
    std::vector<Callback> waiting;
};

} // namespace inkaroo
