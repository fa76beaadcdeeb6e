#pragma once

#include "app/game.h"
#include "support/fake_phone.h"

#include <set>
#include <tuple>

namespace inkaroo {

// Table, key and value.
using Row = std::tuple<std::string, std::string, std::string>;
using RowSet = std::set<Row>;

// Two slots in play on "Android", with levels, pearls, scores, costumes and a store receipt: the bytes of its file.
std::string twoSlotSave();

// Leaves beside the phone's file the log of a change that the file already holds, as a game that was killed after its
// checkpoint leaves it.
void leaveLog(const FakePhone& phone);

// What any SQLite program can still read of the file and its log, table by table.
RowSet readableRows(const std::string& path);
// Of data.db and every copy beside it.
RowSet rowsInFolder(const FakePhone& phone);

// Starts the game on the phone's folder as a player would, and answers what the player is shown: "refused: ", the
// title of the refusal and the copy that it offers to go back to, or "no copy"; "popup: " and its text, after its
// button was pressed; or "slots: " and the pearls of each slot, "new" for a new one. With `play`, a player who sees the
// slots enters slot 1, wins its lowest open level and quits.
std::string startAndLook(FakePhone& phone, const std::function<void(Game&, FakePhone&)>& check = {}, bool play = false);

// Two starts or more with play between them, as above: what the first showed.
std::string startPlayAndStartAgain(FakePhone& phone, const std::function<void(Game&, FakePhone&)>& check = {},
                                   int starts = 2);

} // namespace inkaroo
