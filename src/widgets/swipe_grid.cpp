/*
 * Lays icons out in cells on one long strip and slides it a page at a time. addIcon works out the
 * cell and adds a dot whenever a page begins, so the number of dots is the number of pages. A
 * touch on an icon is first noted in touchedIcon and then passes on to the group's handler, which
 * follows the drag. When the finger lifts, release chooses between a click, a page turn and a
 * slide back.
 */
#include "widgets/swipe_grid.h"

namespace inkaroo {
namespace {

constexpr double backgroundScale = 1.5;
// A finger that strays further than this is dragging.
constexpr double clickTolerance = 15;
constexpr Timing settling{200ms, Ease::outQuad};
constexpr Timing dotFade{100ms};

} // namespace

SwipeGrid::SwipeGrid(const Context& shared, const Ref<Group>& layer, SwipeGridOptions gridOptions)
    : GameObject(shared), group(layer->make<Group>()), options(std::move(gridOptions)) {
    const Vec2 pageSize{trueGridWidth(), options.iconHeight * options.gridHeight};
    navGroup = group->add<Group>(Vec2{0, pageSize.y});

    // Takes the touches between the icons.
    const auto hitArea = group->add<Image>("transparant50.png");
    hitArea->setAnchor(anchor::topLeft);
    hitArea->setScale(pageSize.x / hitArea->width(), pageSize.y / hitArea->height());
    hitArea->alpha = 0.01;

    iconGroupHolder = group->add<Group>();
    if (!options.maskURL.empty()) iconGroupHolder->setMask(options.maskURL, pageSize / 2);
    iconGroup = iconGroupHolder->make<Group>();

    const auto onTouch = [this](const Touch& touch) {
        touchHandler(touch);
        return true;
    };
    scope.onTouch(group, onTouch).detach();
}

void SwipeGrid::addIcon(GridIcon icon) {
    // With 4 by 2 cells, cell 13 falls on page 1, gridX is 13 % 4 + 4 = 5 and gridY is 13 / 4 % 2
    // = 1.
    const int cell = static_cast<int>(icons.size());
    const int iconPage = cell / (options.gridWidth * options.gridHeight);
    icon.gridX = cell % options.gridWidth + options.gridWidth * iconPage;
    icon.gridY = cell / options.gridWidth % options.gridHeight;
    if (icon.item) {
        // Must come before the push_back below, since the touch handlers take icons.size() as the
        // index of this icon.
        place(icon);
    } else {
        icon.image = {};
    }
    icons.push_back(std::make_shared<GridIcon>(std::move(icon)));
    // True only for the first icon of a page: cell 8 is on page 1 while there is still one dot.
    if (iconPage == numPages()) addDot();
}

void SwipeGrid::place(const GridIcon& icon) {
    const Vec2 centre{(icon.gridX + 0.5) * options.iconWidth, (icon.gridY + 0.5) * options.iconHeight};
    const auto cell = iconGroup->add<Group>(centre);
    cell->insert(icon.image);
    icon.image->setPosition({});

    const auto bg = iconGroup->add<Image>("icon_bg.png", centre);
    bg->setScale(backgroundScale);
    bg->toBack();

    // The touch goes on to the grid.
    const auto onTouch = [this, index = icons.size()](const Touch& touch) {
        if (touch.phase == TouchPhase::began) touchedIcon = icons[index];
        return false;
    };
    scope.onTouch(bg, onTouch).detach();
    scope.onTouch(cell, onTouch).detach();
}

void SwipeGrid::addDot() {
    auto dot = navGroup->make<Group>();
    dot->add<Image>("pagenav_off.png")->retainRatio();
    const auto on = dot->add<Image>("pagenav_on.png");
    on->retainRatio();
    on->alpha = 0;
    // Counted before this dot is stored, so the first stands at 0 and the others follow two widths
    // apart.
    dot->x = numPages() * 2 * dot->width();
    // The row runs from the first dot's centre to the last one's.
    navGroup->x = (trueGridWidth() - dot->x) / 2;
    dots.push_back({std::move(dot), on});
    updateNav();
}

void SwipeGrid::updateNav() {
    for (int dotPage = 0; Dot & dot : dots)
        dot.fade = scope.tween(dot.on, {.alpha = dotPage++ == currentPage ? 1 : 0}, dotFade);
}

void SwipeGrid::removeAll() {
    icons.clear();
    dots.clear();
    touchedIcon.reset();
    // Only the strip is replaced, which also drops the cells and backgrounds on it. The holder
    // keeps its mask.
    iconGroup = iconGroupHolder->make<Group>();
    currentPage = 0;
}

void SwipeGrid::touchHandler(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        // touchedIcon is not cleared here, because the icon's own handler has just set it for this
        // same touch.
        drag = {.start = touch.position};
        engine.captureTouch(group);
        return;
    }
    if (!drag) return;
    if (touch.lifted()) return release();

    const Vec2 moved = touch.position - drag->start;
    // Stops a settling tween from pulling against the finger. An empty slide also tells release
    // that the strip was really dragged.
    slide = {};
    iconGroup->x = restX() + moved.x;
    // Never set back to true, so a finger that strays 16 and returns still does not click.
    if (std::abs(moved.x) > clickTolerance || std::abs(moved.y) > clickTolerance) drag->isClick = false;
}

void SwipeGrid::release() {
    const bool isClick = std::exchange(drag, std::nullopt)->isClick;
    const auto icon = std::exchange(touchedIcon, nullptr);
    // A strip that is still settling from the last drag has not been dragged again.
    const double dragged = slide ? 0 : (iconGroup->x - restX()) / trueGridWidth();
    const bool clicked = icon && isClick && options.itemClickCallback && icon->gridX / options.gridWidth == currentPage;

    const int oldPage = currentPage;
    // At the default sizes a page is 520 wide, so a drag must pass 182 to turn it. However long
    // the drag, it turns one page at most, and never beyond the first or last.
    if (!clicked && dragged < -options.swipeThreshold && currentPage < numPages() - 1) ++currentPage;
    if (!clicked && dragged > options.swipeThreshold && currentPage > 0) --currentPage;
    updateNav();
    // Runs after a click too, to undo the small shift that a click allows.
    slide = scope.tween(iconGroup, {.x = restX()}, settling);

    // Last, since a callback may empty the grid.
    if (clicked) return options.itemClickCallback(*icon);
    if (currentPage != oldPage && options.pageCallback) options.pageCallback(currentPage);
}

} // namespace inkaroo
