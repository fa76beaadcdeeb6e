/*
 * Looks up a prepared plan of shots for a given campaign and level. Nothing is computed here: two
 * constant tables, one per campaign, map a level number to a hand-written list of steps, and the
 * lookup picks a table, searches it and returns a copy of the plan. The tables are private to this
 * source file, so the lookup is the way in. They are built during static initialisation, so
 * another global's initialiser that calls the lookup may run before they exist.
 */
#include "solver/solutions.h"

#include <map>

namespace inkaroo::solver {
namespace {

// Keys may have gaps: 9 and 16 are absent here. A level listed twice would still compile, but the
// map would keep just one of its plans. Steps can repeat within a plan, as tap(570, 360) does in
// level 18, so don't merge equal entries. In level 22 the first arguments of after() rise from
// step to step: 444, 589, 699, 870.
const std::map<int, Plan> normalSolutions{
    {1, {tap(330, 680), tap(530, 500), tap(340, 340), tap(150, 500), tap(563, 260)}},
    {2, {tap(480, 540), tap(400, 290), tap(106, 282)}},
    {3, {tap(320, 110), tap(320, 780)}},
    {4, {tap(490, 735), tap(60, 450)}},
    {5, {tap(540, 675), tap(190, 560), tap(440, 130), tap(110, 170)}},
    {6, {tap(520, 440), tap(120, 440), tap(480, 110), tap(100, 130)}},
    {7, {tap(108, 300), fireAtAngle(36), fireAtAngle(270), fireAtX(115)}},
    {8, {tap(60, 560), tap(580, 570), tap(250, 120)}},
    {10, {tap(130, 590), tap(320, 520), tap(510, 590), tap(320, 790)}},
    {11, {tap(270, 770), fireAtX(540), fireAtAngle(195), fireAtAngle(190), tap(100, 120)}},
    {12, {tap(604, 522), tap(559, 81), tap(344, 834)}},
    {13, {tap(565, 780), tap(75, 610), tap(565, 440), tap(75, 280), fireAtAngle(10), tap(90, 100)}},
    {14, {tap(160, 410), tap(265, 530), tap(370, 410), tap(475, 530), tap(575, 400)}},
    {15, {tap(321, 571), tap(580, 218), tap(140, 239), tap(307, 754)}},
    {17,
     {tap(320, 790), fireAtX(210), fireAtX(330), fireAtX(450), fireAtX(90), fireAtX(570), tap(80, 80), tap(70, 290),
      tap(560, 240)}},
    {18,
     {tap(570, 760), tap(570, 600), tap(570, 360), fireAtAngle(171), tap(570, 360), fireAtAngle(189), tap(570, 120)}},
    {19, {tap(100, 290), tap(320, 90), tap(540, 290), tap(320, 540), tap(90, 780)}},
    {20, {tap(143, 665), tap(306, 522), tap(306, 735), tap(479, 665), tap(560, 790)}},
    {21,
     {tap(104, 419), tap(110, 70), tap(605, 773), tap(109, 792), tap(341, 70), tap(519, 131), tap(573, 381),
      tap(136, 616)}},
    {22, {after(444, fireAtX(304)), after(589, fireAtX(148)), after(699, fireAtX(458)), after(870, fireAtX(523))}},
    {23, {tap(245, 60), tap(395, 835), tap(530, 120)}},
    {24, {tap(326, 798), fireAtAngle(251), tap(35, 127)}},
};

// Level numbers are independent of the other table: 9 and 16 exist here, while 5 and 25 do not.
// The second step of level 20 sets angle and x together through designated initialisers, so it
// relies on those field names and on angle being declared before x.
const std::map<int, Plan> mayaSolutions{
    {1, {tap(600, 660), tap(60, 480), tap(600, 310), tap(90, 150)}},
    {2, {tap(410, 130), tap(95, 550), tap(570, 550)}},
    {3, {tap(560, 340), tap(320, 60), tap(80, 340), tap(530, 780)}},
    {4, {tap(84, 490), tap(96, 35), tap(517, 807)}},
    {6, {tap(140, 123), tap(320, 620), tap(500, 123), tap(570, 783)}},
    {7, {tap(470, 645), tap(175, 165), tap(470, 165), tap(110, 785)}},
    {8, {after(371, tap(574, 584)), after(782, tap(142, 35)), after(1247, tap(221, 832)), after(1627, tap(597, 176))}},
    {9, {tap(35, 263), tap(605, 242), tap(131, 819)}},
    {10, {after(40, tap(520, 250)), after(160, tap(80, 740))}},
    {11, {tap(575, 190), tap(65, 190), tap(410, 790)}},
    {12, {after(307, tap(69, 128)), after(508, tap(253, 834)), after(884, tap(542, 486)), after(1018, tap(35, 35))}},
    {13, {tap(376, 342), tap(82, 613), tap(605, 611), tap(291, 417), tap(338, 74)}},
    {14, {tap(575, 790), tap(70, 80), tap(445, 610), tap(170, 280), tap(195, 440), tap(300, 370)}},
    {15, {tap(60, 217), tap(90, 790)}},
    {16, {tap(80, 690)}},
    {17, {tap(35, 710), tap(590, 450), tap(100, 280), tap(500, 120), tap(90, 110)}},
    {18, {tap(250, 780), fireAtX(400), tap(560, 290), fireAtAngle(201)}},
    {19, {tap(317, 50), tap(127, 713), tap(352, 456), tap(62, 277), tap(518, 266), tap(35, 800)}},
    {20, {tap(35, 655), {.angle = 53.6, .x = 297}, tap(39, 534)}},
    {21, {tap(560, 470), tap(540, 780), tap(320, 100), tap(100, 780)}},
    {22, {tap(580, 695)}},
    {23, {tap(358, 783), tap(605, 710), tap(126, 792), tap(113, 320), tap(599, 130)}},
    {24, {tap(200, 790)}},
    {26, {tap(60, 600)}},
};

} // namespace

// Yields a value-initialised Plan when the level has no entry, so callers must handle that result;
// normal level 9 gives Plan{}, while maya level 9 gives three taps.
Plan solutionOf(Campaign campaign, int level) {
    // Any campaign other than normal falls through to the maya table, so a new enumerator would
    // silently use it. Both operands are lvalues of the same type, so the reference binds without
    // copying a map.
    const auto& solutions = campaign == Campaign::normal ? normalSolutions : mayaSolutions;
    // The tables are const, which rules out operator[]; find also leaves a missing level
    // detectable.
    const auto found = solutions.find(level);
    return found == solutions.end() ? Plan{} : found->second;
}

} // namespace inkaroo::solver
