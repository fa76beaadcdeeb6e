#pragma once

#include "engine/canvas.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "platform/http.h"
#include "platform/online_services.h"
#include "platform/store_service.h"
#include "platform/system.h"
#include "platform/video.h"

namespace inkaroo {

// All that the game may ask of the device it runs on.
struct Platform {
    const Config& config;
    // In pixels.
    Vec2 screenSize;
    Pictures& pictures;
    System& system;
    Audio& audio;
    Video& video;
    Http& http;
    StoreService& store;
    GameNetwork& gameNetwork;
    SocialNetwork& social;
    Analytics& analytics;
};

} // namespace inkaroo
