#pragma once

#include "effects/background_fx.h"
#include "effects/cursor.h"
#include "effects/firework.h"
#include "effects/toasty.h"
#include "frame/holders.h"
#include "frame/loader.h"
#include "frame/result_vars.h"
#include "frame/settings.h"
#include "frame/show_texture_memory.h"
#include "frame/sys.h"
#include "platform/application.h"
#include "platform/platform.h"
#include "services/analytics_utils.h"
#include "services/play_timer.h"
#include "services/sound_engine.h"
#include "store/database_methods.h"
#include "store/database_updater.h"
#include "text/fonts.h"
#include "util/library.h"
#include "widgets/click_circle.h"
#include "widgets/help_star.h"
#include "widgets/popups.h"
#include "widgets/toasts.h"

namespace inkaroo {

// The whole game: one of every module, from the ground up.
class Game : public Application {
public:
    // Throws when the save file cannot be used.
    Game(const Platform& device, std::uint64_t seed);
    ~Game() override;

    void step() override;
    void draw(Canvas& canvas) const override;
    void touch(const Touch& touch) override;
    void key(const KeyEvent& event) override;
    void appEvent(AppEvent event) override;

    Engine engine;
    const Platform platform;

    Settings settings;
    ResultVars result_vars{engine};
    Holders holders{engine};
    Loader loader{engine};
    Sys sys;
    ShowTextureMemory show_texture_memory{engine, platform.system};
    Library library{platform.pictures};
    Fonts fonts{engine, platform, holders};

    Database database{platform, settings};
    DatabaseUpdater database_updater{engine, database, loader, fonts, holders};
    DatabaseMethods database_methods{database, database_updater};
    SoundEngine sound_engine{platform.audio, database, engine.decoration};
    AnalyticsUtils analytics_utils{platform};

    const Context context{engine,  engine.rules, engine.decoration, platform,     settings,       holders,
                          library, fonts,        database,          sound_engine, analytics_utils};
    PlayTimer playTimer{context};

    BackgroundFx background_fx{context};
    Firework firework{context};
    Cursor cursor{context};
    Toasty toasty{context};

    Popups popups{context};
    Toasts toast{context};
    HelpStar help_star{context};
    ClickCircle click_circle{context, background_fx};

private:
    void connectModules();
    std::vector<Callback> startUpStages();
    void showTamperNotice();

    Scope scope{engine};
};

} // namespace inkaroo
