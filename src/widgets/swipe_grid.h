#pragma once

#include "engine/image.h"
#include "services/game_object.h"

#include <string>
#include <vector>

namespace inkaroo {

struct GridIcon {
    Owned<Node> image;
    // Whatever its owner knows it by. An icon without one only keeps its cell empty.
    std::optional<std::string> item;
    // Set by the grid. Columns are counted across all pages.
    int gridX = 0;
    int gridY = 0;
};

struct SwipeGridOptions {
    double iconWidth = 130;
    double iconHeight = 120;
    int gridWidth = 4;
    int gridHeight = 2;
    // A drag must exceed this share of a page's width to turn it.
    double swipeThreshold = 0.35;
    // A picture; empty for none.
    std::string maskURL;
    std::function<void(const GridIcon&)> itemClickCallback;
    std::function<void(int page)> pageCallback;
};

// Pages of icons side by side, turned by dragging, with a dot for each page beneath them. Pages count from 0.
class SwipeGrid : public GameObject {
public:
    // The whole widget. Its origin is the top left corner of the page on show.
    Owned<Group> group;

    SwipeGrid(const Context& shared, const Ref<Group>& layer, SwipeGridOptions gridOptions);

    // Puts it in the next cell; pages fill row by row.
    void addIcon(GridIcon icon);
    void removeAll();

    int page() const { return currentPage; }
    int numPages() const { return static_cast<int>(dots.size()); }

private:
    struct Dot {
        Owned<Group> image;
        Ref<Image> on;
        Tween fade;
    };
    struct Drag {
        Vec2 start;
        bool isClick = true;
    };

    double trueGridWidth() const { return options.iconWidth * options.gridWidth; }
    double restX() const { return -trueGridWidth() * currentPage; }
    void place(const GridIcon& icon);
    void addDot();
    void updateNav();
    void touchHandler(const Touch& touch);
    void release();

    SwipeGridOptions options;
    Ref<Group> navGroup;
    Ref<Group> iconGroupHolder;
    Owned<Group> iconGroup;
    // Shared, so that a clicked icon outlives a callback that empties the grid.
    std::vector<std::shared_ptr<GridIcon>> icons;
    std::vector<Dot> dots;
    int currentPage = 0;
    std::optional<Drag> drag;
    std::shared_ptr<GridIcon> touchedIcon;
    Tween slide;
};

} // namespace inkaroo
