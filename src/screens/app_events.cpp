/*
 * Hooks the saving of progress into the application's suspend, resume and exit. Exit repeats the
 * suspend steps, then saves the play time remotely and closes the database last.
 */
#include "screens/app_events.h"

#include "frame/settings.h"
#include "frame/sys.h"
#include "map/map_position.h"
#include "services/play_timer.h"
#include "store/database.h"

namespace inkaroo {

void handleAppEvents(const Context& context, Sys& sys, PlayTimer& playTimer) {
    // Does nothing while gameNumber is 0. The handlers outlive this call, so they copy context,
    // and playTimer must live as long as they do.
    const auto onAppSuspend = [context, &playTimer] {
        if (!context.settings.gameNumber) return;
        saveMapPosition(context, context.settings.userData.inkoLevelSelect);
        playTimer.saveAndReset();
    };

    sys.setApplicationSuspend(onAppSuspend);
    sys.setApplicationResume([context, &playTimer] {
        if (context.settings.gameNumber) playTimer.start();
    });
    sys.setApplicationExit([context, &playTimer, onAppSuspend] {
        onAppSuspend();
        playTimer.saveRemote();
        context.database.closeDatabase();
    });
}

} // namespace inkaroo
