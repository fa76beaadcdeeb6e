#pragma once

#include "engine/geometry.h"

// How the hero's body stands in each frame. The baker draws the body by this and costumes follow it, so the two
// cannot drift apart. Positions are pixels from the centre of the frame, in which the head points up.
namespace inkaroo::sheets {

enum class InkoAct { idle, think, hit, swim, dance, cry, bored };

struct InkoMoment {
    InkoAct act = InkoAct::idle;
    // Counted from 0 within the act. Fractions lie between the sheet's frames.
    double frame = 0;
};

// Scaled, then turned, then moved.
struct InkoPose {
    Vec2 at;
    double rotation = 0;
    Vec2 scale = {1, 1};
};

enum class InkoAnchor { hat, face, body };

// What a frame of the sheet, 1 to 90, shows.
InkoMoment inkoMoment(int sheetFrame);

InkoPose inkoBodyPose(InkoMoment moment);

// The pose of a picture whose centre lies `offset` from the anchor while the body is at rest.
InkoPose inkoWornPose(InkoMoment moment, InkoAnchor anchor, Vec2 offset);

} // namespace inkaroo::sheets
