#include "app/game.h"

namespace inkaroo {

// One a frame, behind the loading screen. Each may use what the earlier ones made.
std::vector<Callback> Game::startUpStages() {
    return {
        // 1: the layers.
        [this] {
            holders.onCreate();
            holders.loaderHolder->insert(loader.graphics());
            show_texture_memory.onCreate(holders.superModalHolder);
            firework.onCreate();
        },
        // 2: the texts, the cursor and the ammunition badge.
        [this] {
            fonts.onCreate();
            cursor.addCursor();
            level_objects.bulletCount.init();
        },
        // 3: the save store. After a migration this stage runs again.
        [this] {
            if (database_methods.initDataBaseMethods([this] { loader.resumeLoader(); })) loader.pause();
        },
        // 4: the hero.
        [this] {
            // The first screen's backdrop, decoded while the rest starts up, unless the intro comes first and needs
            // the memory more.
            if (database.load(keys::introShown)) loader.foresee(SlotScreen::backdrop);
            inko.createSheet();
            dress_costume.init();
            help_star.hero = inko.image;
        },
        // 5: the level controller and the flying pearls.
        [this] {
            protect_bubble.onCreate();
            game_main.onCreate();
            showPearls.onCreate();
        },
        // 6: the sounds.
        [this] { sound_engine.loadSounds(); },
        // 7: the sunbeams.
        [this] { background_fx.sunbeams.createSunbeamList(); },
        // 8: the burp.
        [this] { background_fx.burb.createToxicBurb(); },
        // 9: the tap bubbles and the trail.
        [this] {
            moveBubbles.init();
            background_fx.trail.createBubbleList();
        },
        // 10: the explosions.
        [this] { background_fx.explosions.createExplosions(); },
        // 11: the diver and the bonus game's teeth.
        [this] {
            toasty.onCreate();
            chains.onCreate();
        },
        // 12: the chest.
        [this] { finish.onCreate(); },
        // 13: the reflection.
        [this] { background_fx.reflection.createReflection(); },
        // 14: the particles.
        [this] { background_fx.particles.createParticleList(); },
        // 15: the shop's congratulations.
        [this] { shop_congrats.createBackground(); },
        // 16: the owned items.
        [this] { shop_items.init(); },
        // 17: over to the screens.
        [this] { ui.showIntro(); },
    };
}

} // namespace inkaroo
