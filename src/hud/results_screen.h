#pragma once

#include "engine/image.h"
#include "services/game_object.h"

namespace inkaroo {

class BackgroundFx;
class Firework;
class FlyingPearls;
class TotalScore;
class ResultVars;

// The signpost that scores a finished level and keeps its best time.
class ResultsScreen : public GameObject {
public:
    struct Links {
        const ResultVars& result_vars;
        BackgroundFx& background_fx;
        Firework& firework;
        FlyingPearls& showPearls;
        TotalScore& totalScore;
    };

    // The bonus level has no way to the map from here: both buttons play it again.
    enum class Exits { mapOrRetry, retryOnly };

    ResultsScreen(const Context& context, const Links& neighbours);

    void addResultsScreen();
    void showResultsScreen(Exits ways);
    // What the two buttons do. They do nothing while the screen is closed.
    void clickMapHandler();
    void clickRetryHandler();

    Signal<> clickMap;
    Signal<> clickAgain;

private:
    void fillResults();
    void showRecordBadge();
    void celebrateRecord();
    void showButton(const Ref<Image>& button, Ms delay, Callback action);
    void leaveBy(const Signal<>& exit, std::string_view event);
    void closeResults();
    void logEvent(std::string_view suffix);

    Links links;
    Exits exits = Exits::mapOrRetry;
    Owned<Group> group;
    Ref<Image> timeRecordNew;
    Ref<Image> next;
    Ref<Image> retry;
    // All that runs while the screen is up.
    Scope showing{engine};
};

} // namespace inkaroo
