#include "util/row_fit.h"

#include "frame/constants.h"
#include "util/ratio_pose.h"

namespace inkaroo {

double rowFit(const Engine& engine, std::span<const RowPicture> row) {
    const double widening = engine.contentScaleX();
    double reached = 0;
    for (const RowPicture& picture : row) {
        const double left = picture.fixedX + picture.left * widening;
        if (left < reached) return narrowFit(engine);
        reached = picture.fixedX + picture.right * widening;
    }
    return reached <= screenW ? 1 : narrowFit(engine);
}

} // namespace inkaroo
