/*
 * Runs the migrations of an old save one after the other, each as a list of steps of which one
 * runs per frame. Commits are held from the first step until the new version is saved, so a
 * half-done migration never reaches the file. When one ends, the stored version is read again, and
 * either the next migration starts or the caller's callback runs.
 */
#include "store/database_updater.h"

#include "frame/loader.h"
#include "store/database.h"
#include "store/migrations.h"
#include "text/fonts.h"

namespace inkaroo {
namespace {

constexpr Vec2 progressPlace{screenHalfW, screenH * 0.6};
constexpr TextStyle progressStyle{.origin = anchor::centre, .charSpacing = 2, .lineSpacing = 5, .wrapWidth = 480};

} // namespace

bool DatabaseUpdater::update(Callback whenCurrent) {
    onDone = std::move(whenCurrent);
    return startMigration();
}

bool DatabaseUpdater::startMigration() {
    const int version = storedVersion();
    if (version != 1 && version != 2) return false;

    // The copy comes first: if it is refused, no step has run and commits are not held yet.
    database.keepCopy();
    steps = version == 1 ? stepsToVersionTwo(database) : stepsToVersionThree(database);
    stepsDone = 0;
    targetVersion = version + 1;
    database.holdCommits(true);
    loader.setUpdating(true);
    runner = scope.eachFrame([this] { runStep(); });
    return true;
}

// As the start settled it.
int DatabaseUpdater::storedVersion() {
    return database.load(keys::databaseVersion);
}

void DatabaseUpdater::runStep() {
    loader.updateLoader();
    // Finishing takes a frame of its own, after the last step.
    if (stepsDone == steps.size()) return finishMigration();
    setProgress(stepsDone + 1, steps.size());
    steps[stepsDone++]();
}

void DatabaseUpdater::finishMigration() {
    // The clean-up waits for the current layout, so a migration that ends at an earlier version
    // skips it.
    if (targetVersion == databaseVersion) {
        forgetUnknownKeys(database);
        takeOffUnowned(database);
    }
    // The version must be saved while commits are held, so that it is written with the migrated
    // rows. The hold must end before `commit`, which does nothing under it.
    database.saveVersion(targetVersion);
    database.holdCommits(false);
    database.commit();

    // Cleared before `startMigration`, which may set a new runner.
    runner = {};
    progress = {};
    loader.setUpdating(false);
    if (!startMigration()) onDone();
}

void DatabaseUpdater::setProgress(std::size_t step, std::size_t total) {
    if (!progress) {
        // Inside the overlay, so that a popup covers it too.
        const Ref<Group>& overlay = loader.graphics();
        progress = overlay->make<BitmapText>(fonts.charset(CharsetName::font_results), progressStyle,
                                             progressPlace - overlay->position());
    }
    // With 3 steps the text reads 33%, 67% and 100%.
    const long percent = std::lround(100 * static_cast<double>(step) / static_cast<double>(total));
    progress->setText(std::to_string(percent) + '%');
}

} // namespace inkaroo
