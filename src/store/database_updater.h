#pragma once

#include "engine/bitmap_text.h"

namespace inkaroo {

class Database;
class Fonts;
class Loader;

// Brings a save file of an older layout up to date, a step a frame, behind the loader. Each migration reaches the
// file whole, with its new version, or not at all.
class DatabaseUpdater {
public:
    DatabaseUpdater(Engine& engine, Database& store, Loader& overlay, Fonts& texts)
        : scope(engine), database(store), loader(overlay), fonts(texts) {}

    // True when it has started, and will call `whenCurrent`. A version that it does not know is left alone.
    bool update(Callback whenCurrent);

private:
    bool startMigration();
    int storedVersion();
    void runStep();
    void finishMigration();
    void setProgress(std::size_t step, std::size_t total);

    Scope scope;
    Database& database;
    Loader& loader;
    Fonts& fonts;
    Callback onDone;
    std::vector<Callback> steps;
    std::size_t stepsDone = 0;
    int targetVersion = 0;
    Subscription runner;
    Owned<BitmapText> progress;
};

} // namespace inkaroo
