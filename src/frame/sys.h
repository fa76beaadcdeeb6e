#pragma once

#include "engine/signal.h"
#include "platform/application.h"

#include <map>

namespace inkaroo {

// Hands the application's events and keys to whoever asked for them. An event has one handler at most.
class Sys {
public:
    Signal<const KeyEvent&> keys;

    void setApplicationExit(Callback handler) { handlers[AppEvent::exit] = std::move(handler); }
    void setApplicationOpen(Callback handler) { handlers[AppEvent::open] = std::move(handler); }
    void setApplicationSuspend(Callback handler) { handlers[AppEvent::suspend] = std::move(handler); }
    void setApplicationResume(Callback handler) { handlers[AppEvent::resume] = std::move(handler); }

    void dispatch(AppEvent event) {
        // A copy, because a handler may replace itself.
        if (const Callback handler = handlers[event]) handler();
    }

private:
    std::map<AppEvent, Callback> handlers;
};

} // namespace inkaroo
