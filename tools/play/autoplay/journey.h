#pragma once

#include "driver/driver.h"

// The steps of a player's way through the screens, by touches alone. Each looks at the game only to know where to tap
// and when it is done, skips the movies that it meets, and throws std::runtime_error when the game does not follow.
namespace inkaroo::journey {

// Runs until that screen is built and has nothing over it.
void awaitScreen(Driver& driver, ScreenMode mode);

// From the start of the application, to slots that stand still.
void reachSlots(Driver& driver);
// From there or from the slots, to the slot's map.
void enterSlot(Driver& driver, int slot);

// Pops the guard bubble over a corner button, and presses the button.
void pressCorner(Driver& driver, Corner corner);
// Once the popup's buttons have flown in.
void answerPopup(Driver& driver, PopupButton button);

// To a point of the map, in or out of view, touching nothing on the way. It ends when the hero has stopped or has
// bounced off what lies there.
void swimTo(Driver& driver, Vec2 point);
// To the level, box or item of that number on the map on show.
void swimToItem(Driver& driver, int number);

void passMoveTutorial(Driver& driver);
// From the map, until the level has begun.
void enterLevel(Driver& driver, int level);
// From the end of a won level, back to the map.
void leaveResults(Driver& driver);
// Blows up the lock and pays the rock.
void buyLevel(Driver& driver, int level);
// From the pearl intro, until the map has taken its place.
void catchFirstPearl(Driver& driver);
// From the stop of one campaign to the map of the other.
void takeTaxi(Driver& driver);
// From a campaign map to the shop's entrance, and from there into a room.
void enterShop(Driver& driver);
void enterRoom(Driver& driver, MapType room);

} // namespace inkaroo::journey
