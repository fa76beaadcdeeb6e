/*
 * Keeps fixed plans of touches for both campaigns and hands them out by level number. The tables
 * are built once at start-up and only read afterwards; solutionOf picks the table, looks the level
 * up and returns a copy. The maps need dynamic initialization, so a static initializer in another
 * source file must not call solutionOf.
 */
#include "solver/solutions.h"

#include <map>

namespace inkaroo::solver {
namespace {

// The key is the level number within the campaign. A key entered twice raises no error: the map
// keeps the first plan and drops the later one. The taps are whole numbers within 35 to 605 across
// and 35 to 925 down, the borders to which Trip::swimTo clamps, so it would take them unchanged.
const std::map<int, Plan> normalSolutions{
    {1, {tap(406, 601), tap(566, 608), tap(220, 235), tap(219, 587), tap(544, 292)}},
    {2, {tap(480, 540), tap(400, 290), tap(106, 282)}},
    {3, {tap(320, 110), tap(320, 780)}},
    {4, {tap(490, 735), tap(60, 450)}},
    {5, {tap(540, 675), tap(190, 560), tap(440, 130), tap(110, 170)}},
    {6, {tap(520, 440), tap(120, 440), tap(480, 110), tap(100, 130)}},
    {7, {tap(108, 300), fireAtAngle(36), fireAtAngle(270), fireAtX(115)}},
    {8, {tap(35, 586), tap(605, 560), tap(223, 169)}},
    {10, {tap(130, 590), tap(320, 520), tap(510, 590), tap(320, 790)}},
    {11, {tap(274, 769), fireAtX(563), fireAtAngle(192), fireAtAngle(208), tap(190, 480)}},
    {12, {tap(605, 622), tap(322, 102), tap(297, 820)}},
    {13, {tap(565, 785), tap(75, 615), tap(565, 445), tap(75, 284), fireAtAngle(-1), tap(248, 128)}},
    {14, {tap(180, 660), tap(300, 580), tap(420, 500), tap(540, 420), tap(560, 780)}},
    {15, {tap(321, 571), tap(580, 218), tap(140, 239), tap(307, 754)}},
    {17,
     {tap(320, 790), fireAtX(210), fireAtX(330), fireAtX(450), fireAtX(90), fireAtX(570), tap(80, 80), tap(70, 290),
      tap(560, 240)}},
    {18,
     {tap(571, 760), tap(554, 589), tap(593, 384), fireAtAngle(171), tap(601, 367), fireAtAngle(188), tap(596, 136)}},
    {19, {tap(100, 290), tap(320, 90), tap(540, 290), tap(320, 540), tap(90, 780)}},
    {20, {tap(143, 665), tap(306, 522), tap(306, 735), tap(479, 665), tap(560, 790)}},
    {21,
     {tap(104, 419), tap(110, 70), tap(605, 773), tap(109, 792), tap(341, 70), tap(519, 131), tap(573, 381),
      tap(136, 616)}},
    {22, {after(444, fireAtX(304)), after(589, fireAtX(148)), after(699, fireAtX(458)), after(870, fireAtX(523))}},
    {23, {tap(245, 60), tap(395, 835), tap(530, 120)}},
    {24, {tap(326, 798), fireAtAngle(251), tap(35, 127)}},
};

// Kinds of steps can be mixed, as in level 18, and their order is part of the plan. Where steps
// are wrapped in after, the numbers rise through the plan, as 371, 782, 1247 and 1627 do in level
// 8.
const std::map<int, Plan> mayaSolutions{
    {1, {tap(76, 807), tap(94, 567), tap(332, 461), tap(311, 257), tap(568, 35)}},
    {2, {tap(410, 130), tap(95, 550), tap(570, 550)}},
    {3, {tap(560, 340), tap(320, 60), tap(80, 340), tap(530, 780)}},
    {4, {tap(84, 490), tap(96, 35), tap(517, 807)}},
    {6, {tap(140, 123), tap(320, 620), tap(500, 123), tap(570, 783)}},
    {7, {tap(470, 645), tap(175, 165), tap(470, 165), tap(110, 785)}},
    {8, {after(371, tap(574, 584)), after(782, tap(142, 35)), after(1247, tap(221, 832)), after(1627, tap(597, 176))}},
    {9, {tap(35, 263), tap(605, 242), tap(131, 819)}},
    {10, {after(27, tap(494, 249)), after(159, tap(94, 741))}},
    {11, {tap(575, 190), tap(65, 190), tap(410, 790)}},
    {12, {after(307, tap(69, 128)), after(508, tap(253, 834)), after(884, tap(542, 486)), after(1018, tap(35, 35))}},
    {13, {tap(376, 342), tap(82, 613), tap(605, 611), tap(291, 417), tap(338, 74)}},
    {14, {tap(570, 801), tap(58, 86), tap(453, 608), tap(35, 456), tap(239, 448), tap(336, 209)}},
    {15, {tap(41, 224), tap(483, 763)}},
    {16,
     {tap(560, 770), tap(563, 593), tap(150, 600), tap(590, 440), tap(560, 270), tap(150, 270), tap(560, 100),
      tap(35, 95)}},
    {17, {tap(35, 671), tap(591, 392), tap(35, 244), tap(495, 130), tap(46, 136)}},
    {18, {tap(250, 780), fireAtX(400), tap(563, 97), fireAtAngle(178)}},
    {19, {tap(317, 50), tap(127, 713), tap(352, 456), tap(62, 277), tap(518, 266), tap(35, 800)}},
    {20, {tap(270, 790), tap(350, 490), fireAtAngle(178)}},
    {21, {tap(560, 470), tap(540, 780), tap(320, 100), tap(100, 780)}},
    {22, {tap(605, 380)}},
    {23, {tap(320, 620), tap(605, 721), tap(96, 796), tap(158, 221), tap(560, 110)}},
    {24,
     {tap(70, 800), tap(570, 800), tap(200, 490), tap(570, 510), tap(70, 510), tap(585, 380), tap(570, 220),
      tap(70, 220), tap(320, 230)}},
    {26,
     {tap(60, 600), fireAtAngle(339), fireAtAngle(20), fireAtAngle(281), fireAtAngle(97), fireAtAngle(268),
      fireAtAngle(156), fireAtAngle(130), fireAtAngle(88), fireAtAngle(287), fireAtAngle(89)}},
};

} // namespace

Plan solutionOf(Campaign campaign, int level) {
    // Anything but normal reads the maya table, so a further campaign would need a branch of its
    // own. The reference binds to the chosen table without copying it.
    const auto& solutions = campaign == Campaign::normal ? normalSolutions : mayaSolutions;
    const auto found = solutions.find(level);
    // Normal level 9 has no entry and gives a plan without steps, while level 3 gives its two
    // taps. An empty plan means that nothing is stored, not that the level needs no touch.
    return found == solutions.end() ? Plan{} : found->second;
}

} // namespace inkaroo::solver
