/*
 * Saving writes the place to the settings in memory, which the map reads when it is built, and to
 * the database, the one source from which loading takes it.
 */
#include "map/map_position.h"

#include "frame/settings.h"
#include "services/game_object.h"
#include "store/database.h"

namespace inkaroo {

void saveMapPosition(const Context& context, Vec2 position) {
    context.settings.userData.inkoLevelSelect = position;
    context.database.save(keys::inkoLevelSelectX, position.x);
    context.database.save(keys::inkoLevelSelectY, position.y);
}

Vec2 loadMapPosition(const Context& context) {
    return {context.database.load(keys::inkoLevelSelectX), context.database.load(keys::inkoLevelSelectY)};
}

} // namespace inkaroo
