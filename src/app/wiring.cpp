#include "app/game.h"

namespace inkaroo {

// Takes the news of the lower floors to the higher ones.
void Game::connectModules() {
    scope.listen(database.notifyHackers, [this] { showTamperNotice(); }).detach();
    scope.listen(background_fx.stopped, [this] { hint.destroy(); }).detach();
}

} // namespace inkaroo
