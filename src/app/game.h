/*
 * Builds the whole game as members of one object and forwards the platform's frame, draw, touch,
 * key and app events to them. Members are built in the order they stand here and destroyed in
 * reverse, so a module may take references only to those above it, and moving a line can hand out
 * a reference to something not yet built. Much of what they share comes in one `Context`; the rest
 * is passed as lists of neighbours. The constructor's body then queues the start-up stages and
 * connects the few signals that run from lower modules to higher ones.
 */
#pragma once

#include "actors/chest.h"
#include "actors/hero.h"
#include "bonus/chains.h"
#include "bonus/mini_game.h"
#include "editor/editor_icon.h"
#include "editor/level_editor.h"
#include "effects/backdrop.h"
#include "effects/background_fx.h"
#include "effects/cursor.h"
#include "effects/firework.h"
#include "effects/hit.h"
#include "effects/particle_methods.h"
#include "effects/toasty.h"
#include "frame/holders.h"
#include "frame/loader.h"
#include "frame/result_vars.h"
#include "frame/settings.h"
#include "frame/show_texture_memory.h"
#include "frame/sys.h"
#include "hud/energy_bars.h"
#include "hud/flying_pearls.h"
#include "hud/game_hud.h"
#include "hud/hint.h"
#include "hud/hint_offer.h"
#include "hud/pearl_counter.h"
#include "hud/results_screen.h"
#include "hud/total_score.h"
#include "map/help_overlay.h"
#include "map/level_select.h"
#include "map/taxi_bubble.h"
#include "objects/level_objects.h"
#include "outreach/gamecenter.h"
#include "outreach/social.h"
#include "platform/application.h"
#include "platform/platform.h"
#include "play/level_builder.h"
#include "play/level_controller.h"
#include "play/tap_bubbles.h"
#include "screens/band.h"
#include "screens/end_credits.h"
#include "screens/hardware_keys.h"
#include "screens/screen_switcher.h"
#include "screens/video_player.h"
#include "services/analytics_utils.h"
#include "services/play_timer.h"
#include "services/sound_engine.h"
#include "shop/appstore.h"
#include "shop/dress_costume.h"
#include "shop/dress_popup.h"
#include "shop/shop_congrats.h"
#include "shop/shop_icon.h"
#include "shop/shop_items.h"
#include "shop/shop_popup.h"
#include "shop/shopkeeper.h"
#include "store/database_methods.h"
#include "store/database_updater.h"
#include "text/fonts.h"
#include "util/library.h"
#include "widgets/click_circle.h"
#include "widgets/help_star.h"
#include "widgets/popups.h"
#include "widgets/protect_bubble.h"
#include "widgets/toasts.h"

namespace inkaroo {

// The whole game: one of every module, from the ground up.
class Game : public Application {
public:
    // Throws when the save file cannot be used.
    Game(const Platform& device, std::uint64_t seed);
    // The body runs before any member is destroyed, so what the engine frees there can still reach
    // the modules it refers to.
    ~Game() override;

    // The commit follows the engine's step, so it takes in what this frame has changed in the
    // database.
    void step() override;
    void draw(Canvas& canvas) const override;
    void touch(const Touch& touch) override;
    // Keys go out as a signal on `sys`, not through the engine as touches do.
    void key(const KeyEvent& event) override;
    // Listeners hear the event before the database is committed, so what they save in answer is
    // still included. On exit the database is closed instead of committed here.
    void appEvent(AppEvent event) override;

    // First, because the modules below are built on it, directly or through the context, and so it
    // is also the last to be destroyed.
    Engine engine;
    // Held by value: the modules are handed this member, not the constructor's argument.
    const Platform platform;

    // Depends on nothing, and stands here because the database and the context take it.
    Settings settings;
    ResultVars result_vars{engine};
    Holders holders{engine};
    Loader loader{engine};
    Sys sys;
    ShowTextureMemory show_texture_memory{engine, platform.system};
    Library library{platform.pictures};
    Fonts fonts{engine, platform, holders};

    // The database takes the settings, its updater also needs the loader and the fonts, and the
    // sound engine reads from the database, which fixes their place after those.
    Database database{platform, settings};
    DatabaseUpdater database_updater{engine, database, loader, fonts};
    DatabaseMethods database_methods{database, database_updater};
    SoundEngine sound_engine{platform.audio, database, engine.decoration};
    AnalyticsUtils analytics_utils{platform};

    // Each thing named here is declared above, and the modules below are built with it. It carries
    // two sources of chance: `rules` for what decides play, such as a gift's payout, and
    // `decoration` for looks, such as a gift's shaking. Keep them apart when adding a draw.
    const Context context{engine,  engine.rules, engine.decoration, platform,     settings,       holders,
                          library, fonts,        database,          sound_engine, analytics_utils};
    PlayTimer playTimer{context};

    // These effects need nothing but the context, so any module further down can be given them.
    BackgroundFx background_fx{context};
    Firework firework{context};
    Cursor cursor{context};
    Toasty toasty{context};
    ParticleMethods particle_methods{context};
    Hit hit{context};
    Backdrop backdrop{context};

    Popups popups{context};
    Toasts toast{context};
    HelpStar help_star{context};
    ClickCircle click_circle{context, background_fx};
    ProtectBubbles protect_bubble{context, cursor, background_fx};

    // Each of these three takes the one before it: the counter goes to the flying pearls, and both
    // go to the total score.
    PearlCounter pearlCounter{context};
    FlyingPearls showPearls{context, pearlCounter, firework};
    TotalScore totalScore{context, showPearls, pearlCounter, firework};
    Hint hint{context};
    HintOffer hintOffer{context, {result_vars, cursor, popups, pearlCounter, hint}};
    GameHud gameHud{context, {result_vars, protect_bubble, hintOffer}};
    EnergyBars energyBars{context, gameHud, cursor};
    ResultsScreen resultsScreen{context, {result_vars, background_fx, firework, showPearls, totalScore}};

    // The chest comes before the hero, who takes it as a neighbour. The level objects then take
    // both.
    Chest finish{context, {result_vars, background_fx, particle_methods}};
    Hero inko{context, {background_fx, energyBars, finish}};

    LevelObjects level_objects{context,
                               {result_vars, background_fx, firework, cursor, toasty, particle_methods, hit, energyBars,
                                pearlCounter, showPearls, inko, finish}};
    // Built ahead of the bonus game, which launches teeth at it. The list below runs in the field
    // order of `BonusLinks`.
    Chains chains{context, firework, showPearls};
    MiniGame mini_game{context,
                       {background_fx, firework, particle_methods, hit, popups, help_star, click_circle, gameHud,
                        pearlCounter, showPearls, inko, chains}};

    TapBubbles moveBubbles{context};
    // The level controller takes this builder, and the level editor further down takes its
    // `testLevelData`.
    LevelBuilder level_data{context, {result_vars, backdrop, background_fx, energyBars, inko, finish, level_objects}};
    LevelController game_main{context,
                              {result_vars, loader, database_methods, background_fx, cursor, help_star, gameHud,
                               resultsScreen, pearlCounter, energyBars, showPearls, hint, inko, finish, level_objects,
                               mini_game, chains, moveBubbles, level_data}};

    ShopEntrance shop_icon{context};
    Shop shop{context};
    // Before the app store and the dress popup, which both take it.
    ShopItems shop_items{context, pearlCounter, firework};
    ShopCongrats shop_congrats{context};
    Appstore appstore{context, shop_items};
    ShopPopup shop_popup{context, {popups, appstore, shop_congrats}};
    DressCostume dress_costume{context, {result_vars, cursor, inko}};
    DressPopup dress_popup{context, {popups, pearlCounter, dress_costume, shop_items, shop_congrats}};

    Social social{context, popups};
    Gamecenter gamecenter{context, popups};
    EditorIcon editor_icon{context};
    LevelEditor level_editor{context, {backdrop, background_fx, popups, inko, finish, level_data.testLevelData}};

    // One bundle for the help overlay, the taxi bubble, the level select and the screen switcher.
    // It holds `level_objects.pearl`, a part of a module, beside whole modules, and must follow
    // the last of them, `editor_icon`.
    const MapLinks mapLinks{database_methods, backdrop,     background_fx, firework,   popups,     help_star,
                            click_circle,     pearlCounter, showPearls,    totalScore, inko,       level_objects.pearl,
                            moveBubbles,      game_main,    shop_icon,     shop,       shop_items, shop_popup,
                            dress_costume,    dress_popup,  editor_icon};
    HelpOverlay help_overlay{context, mapLinks};
    TaxiBubble taxi_bubble{context, mapLinks};
    LevelSelect level_select{context, mapLinks, help_overlay, taxi_bubble};

    Band band{context};
    // The video player takes the credits, and the screen switcher takes the video player, so these
    // three keep this order.
    EndCredits endcredits{context, {playTimer, background_fx, toasty, totalScore}};
    VideoPlayer video_player{context, protect_bubble, endcredits};
    ScreenSwitcher ui{context,
                      {mapLinks, loader, sys, playTimer, cursor, protect_bubble, social, gamecenter, level_editor,
                       taxi_bubble, level_select, band, video_player}};
    // The last module, since it takes the screen switcher.
    HardwareKeys hardwareKeys{
        context, {sys, loader, popups, toast, gameHud, resultsScreen, mini_game, endcredits, video_player, ui}};

private:
    // Runs at the end of the constructor, when both ends of each connection exist.
    void connectModules();
    // The callbacks capture `this`, so the game has to stay at the address where it was built.
    // They are handed to the loader from the constructor's body, when each module has been built
    // but not yet had its `onCreate` or `init`.
    std::vector<Callback> startUpStages();
    // The tables are dropped only if the copy was made without a refusal. The database is closed
    // either way; then a refusal is thrown onward, and otherwise the system is asked to exit.
    void showTamperNotice();

    // Declared last and so destroyed first, ahead of the modules that its listeners call.
    Scope scope{engine};
};

} // namespace inkaroo
