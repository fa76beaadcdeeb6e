#pragma once

namespace inkaroo {

class PlayTimer;
class Sys;
struct Context;

// From now on the hero's place and the play time are saved whenever the player leaves the application.
void handleAppEvents(const Context& context, Sys& sys, PlayTimer& playTimer);

} // namespace inkaroo
