#include "shop/dress_popup.h"

#include "hud/pearl_counter.h"
#include "shop/buy_card.h"
#include "shop/dress_costume.h"
#include "shop/shop_congrats.h"
#include "shop/shop_items.h"
#include "store/database.h"
#include "text/fonts.h"
#include "util/row_fit.h"
#include "widgets/popups.h"

namespace inkaroo {
namespace {

// The hero has the left half of the screen.
constexpr Vec2 cardCentre{440, 500};
constexpr double halfSide = buyCardSide / 2;
constexpr double bandWidth = 24;

// Makes the card's top edge fan out to the right, like a tag's.
void addBand(Group& card) {
    constexpr Vec2 corner{-halfSide, -halfSide};
    constexpr Vec2 above{halfSide, -halfSide - bandWidth / 2};
    constexpr Vec2 below{halfSide, -halfSide + bandWidth / 2};
    card.add<Polyline>(std::vector{corner, above, corner, below, corner}, Colour::black(), bandWidth);
}

// Right of the band's end, by its width on 2:3, and coming in or shrinking where it would reach past the screen's edge
// or onto the price's number.
void placeCancel(const Engine& engine, Image& cancel, const Rect& price) {
    const Vec2 half = engine.pictures.file(cancel.file())->size / 2;
    const Vec2 rest = cardCentre + Vec2{2 * half.x + bandWidth, -halfSide - bandWidth};
    const std::array<RowPicture, 2> row{
        RowPicture{
            .fixedX = price.x, .right = price.width, .top = price.y, .bottom = price.bottom(), .stretched = true},
        RowPicture{
            .fixedX = rest.x, .left = -half.x, .right = half.x, .top = rest.y - half.y, .bottom = rest.y + half.y}};
    const RowFit fit = rowFit(engine, row);
    cancel.setPosition({fit.x.back(), rest.y});
    cancel.ratioScale(fit.size, fit.size);
}

Ref<Group> addPrice(Group& popup, Charset& letters, int price) {
    Ref<Group> block = popup.add<Group>(cardCentre + Vec2{0, -20});
    const auto addLine = [&](std::string_view text, Vec2 origin, double y) {
        const TextStyle style{.origin = origin, .flow = Flow::centre, .lineSpacing = 5};
        Ref<BitmapText> line = block->add<BitmapText>(letters, style, Vec2{0, y});
        line->setText(text);
        return line;
    };
    addLine(std::to_string(price), anchor::bottom, -2)->setScale(2);
    addLine("pearls", anchor::top, 2);
    return block;
}

} // namespace

void DressPopup::open(const Costume& costume, OnClosed onClosed) {
    const auto onButton = [this, &costume, closed = std::move(onClosed)](PopupButton button) {
        answer(costume, button, closed);
    };
    BuyCard tag = openBuyCard(links.popups, decoration, cardCentre, onButton);
    popup = std::move(tag.popup);
    addBand(*tag.card);
    const Ref<Group> price = addPrice(*popup->group, fonts.charset(CharsetName::font_letters), costume.price);

    popup->confirm.image->setPosition(cardCentre + Vec2{0, price->height() / 2 - 25});
    // Beside the number, which stands above the word.
    placeCancel(engine, *popup->cancel.image, price->children().front()->contentBounds());

    links.dress_costume.add(costume);
}

void DressPopup::answer(const Costume& costume, PopupButton button, const OnClosed& onClosed) {
    const bool wanted = button == PopupButton::confirm;
    const bool bought = wanted && database.load(keys::totalPearls) >= costume.price;
    if (onClosed) onClosed(bought);

    if (bought)
        buy(costume);
    else if (wanted)
        prompt = links.popups.newBuyPearlsPopup(costume.price);
    links.dress_costume.load();
    popup = {};
}

// All in one frame, so that the price and the costume reach the disk together.
void DressPopup::buy(const Costume& costume) {
    database.add(keys::totalPearls, -costume.price);
    links.shop_items.addPurchased(costume.id());
    links.dress_costume.save();
    links.pearlCounter.updatePearlCounter();
    links.shop_congrats.show(costume.icon());
}

} // namespace inkaroo
