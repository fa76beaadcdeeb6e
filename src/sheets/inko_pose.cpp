/*
 * Computes the position, turn and squash of the hero's body for a frame of its sheet. A sheet
 * frame first becomes an act and a frame counted from 0, and the act picks the function that works
 * out the pose. Those functions mix hand-set keys with sines and give the height of the head's
 * tip, from which the body's centre follows. A worn picture starts from the body's pose and is
 * shifted along its turned and squashed axes.
 */
#include "sheets/inko_pose.h"

#include "sheets/keyframes.h"

#include <array>

namespace inkaroo::sheets {
namespace {

struct Run {
    InkoAct act;
    int firstFrame;
};

// Must stay in ascending order, because the last run that has started wins. Sheet frame 45 passes
// idle, think and hit, and ends as hit, frame 4. A number below 1 matches none and stays at idle,
// frame 0.
constexpr auto runs = std::to_array<Run>({{InkoAct::idle, 1},
                                          {InkoAct::think, 21},
                                          {InkoAct::hit, 41},
                                          {InkoAct::swim, 61},
                                          {InkoAct::dance, 76},
                                          {InkoAct::cry, 84},
                                          {InkoAct::bored, 89}});

constexpr double headHeight = 56;

Vec2 anchorPoint(InkoAnchor anchor) {
    switch (anchor) {
    case InkoAnchor::hat: return {0, -34};
    case InkoAnchor::face: return {0, -5};
    case InkoAnchor::body: return {0, 20};
    }
    return {};
}

// The head is what hits things, so a squash is placed by where it leaves the head's tip.
InkoPose withTipAt(double tipY, Vec2 scale, double rotation = 0) {
    // The tip lies 56 above the centre and y grows downward, so a scale of 0.86 with the tip at
    // -56 puts the centre at -56 + 48.16 = -7.84.
    return {.at = {0, tipY + headHeight * scale.y}, .rotation = rotation, .scale = scale};
}

InkoPose idle(double frame) {
    const double breath = wave(frame / 20);
    return withTipAt(-headHeight + 1.2 * breath, {1 + 0.03 * breath, 1 - 0.035 * breath});
}

InkoPose think(double frame) {
    // Zero at frames 0 to 2 and again at 19, so the act starts and ends at rest.
    const double rise = swell(frame, 2, 19, 4);
    const double tilt = 3 * rise * wave((frame - 3) / 16);
    return withTipAt(-headHeight - 3.5 * rise, {1 - 0.03 * rise, 1 + 0.04 * rise}, tilt);
}

InkoPose hit(double frame) {
    const double squash = keyed(frame, {0.14, 0.1, 0.02, -0.05, -0.04, 0.01, 0.03, 0.01, 0});
    const double tilt = keyed(frame, {10, 10, 10, 8, 8, 5, 3, 1, -1, -3, -3, -1, 1, 2, 2, 1, 0});
    // The ramp runs backwards: the tip stays 3 higher up to frame 14 and is back at rest by frame
    // 18.
    return withTipAt(-headHeight - 3 * ramp(frame, 18, 14), {1 + squash * 0.8, 1 - squash}, tilt);
}

// A thrust, then a pulse that repeats over the last nine frames.
InkoPose swim(double frame) {
    // From frame 6 on the keys below hold their last values, so only this sine still moves the
    // body and the loop closes without a jump.
    const double pulse = ramp(frame, 4, 6) * wave((frame - 6) / 9);
    const Vec2 scale = {keyed(frame, {0.94, 0.88, 0.79, 0.73, 0.76, 0.81, 0.83}) + 0.04 * pulse,
                        keyed(frame, {0.96, 1.02, 1.1, 1.15, 1.14, 1.11, 1.1}) - 0.03 * pulse};
    return withTipAt(keyed(frame, {-67, -69, -70.5}), scale);
}

// The hops stay under the hand-posed cap of hat 6.
InkoPose dance(double frame) {
    const double hop = wave(frame / 4);
    return withTipAt(-53.5 - 1.5 * hop, {0.84 - 0.03 * hop, 0.88 + 0.04 * hop}, 5 * wave((frame + 1.5) / 8));
}

InkoPose cry(double frame) {
    return withTipAt(keyed(frame, {-56, -54, -57, -55, -58}), {0.69, keyed(frame, {0.96, 0.92, 0.98, 0.94, 1.02})});
}

InkoPose bored(double frame) {
    return withTipAt(keyed(frame, {-55, -53.5}), {keyed(frame, {1, 1.03}), keyed(frame, {0.99, 0.95})});
}

} // namespace

InkoMoment inkoMoment(int sheetFrame) {
    InkoMoment moment;
    for (const Run& run : runs)
        if (sheetFrame >= run.firstFrame) moment = {run.act, static_cast<double>(sheetFrame - run.firstFrame)};
    return moment;
}

InkoPose inkoBodyPose(InkoMoment moment) {
    switch (moment.act) {
    case InkoAct::idle: return idle(moment.frame);
    case InkoAct::think: return think(moment.frame);
    case InkoAct::hit: return hit(moment.frame);
    case InkoAct::swim: return swim(moment.frame);
    case InkoAct::dance: return dance(moment.frame);
    case InkoAct::cry: return cry(moment.frame);
    case InkoAct::bored: return bored(moment.frame);
    }
    return {};
}

InkoPose inkoWornPose(InkoMoment moment, InkoAnchor anchor, Vec2 offset) {
    InkoPose pose = inkoBodyPose(moment);
    const Vec2 point = anchorPoint(anchor) + offset;
    // Scaling comes before turning, as in InkoPose. For an offset of {0, -10} from the hat in
    // bored frame 1, y is -44 * 0.95 - 0.3 = -42.1.
    pose.at += polar(pose.rotation, point.x * pose.scale.x) + polar(pose.rotation + 90, point.y * pose.scale.y);
    return pose;
}

} // namespace inkaroo::sheets
