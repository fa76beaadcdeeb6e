/*
 * Shows message boxes one at a time from a queue. The front of the queue is the one on screen:
 * show() builds it at once if nothing is showing, and press() removes it and builds the next. The
 * card is laid out from the top down, with a running height that starts at zero and gives the
 * sheet its size at the end.
 */
#include "platform/desktop/dialogs.h"

#include "engine/image.h"
#include "engine/shapes.h"

#include <sstream>

namespace inkaroo {
namespace {

constexpr double cardWidth = 520;
constexpr double margin = 28;
constexpr double innerWidth = cardWidth - 2 * margin;
constexpr double buttonHeight = 68;
constexpr double titleSize = 30;
constexpr double bodySize = 21;
constexpr double lineHeight = 1.6;
// The font leaves more room above its letters than below.
constexpr Vec2 labelSag{0, 5};
constexpr double curtainAlpha = 0.55;

constexpr Colour paper{250, 246, 255};
constexpr Colour ink{43, 22, 64};
constexpr Colour softInk{92, 72, 116};
constexpr Colour plainButton{143, 130, 166};
constexpr Colour mainButton{26, 127, 192};

// Fills each line with as many words as fit. Runs of spaces and line breaks in the text count as
// one space, and empty text gives no lines. A word wider than the card gets a line to itself,
// which addText() then shrinks.
std::vector<std::string> wrap(Pictures& pictures, const std::string& text, double size) {
    const auto fits = [&](const std::string& line) { return pictures.text(line, size)->size.x <= innerWidth; };
    std::vector<std::string> lines;
    std::istringstream words{text};
    for (std::string word; words >> word;) {
        if (!lines.empty() && fits(lines.back() + ' ' + word))
            lines.back() += ' ' + word;
        else
            lines.push_back(word);
    }
    return lines;
}

} // namespace

void Dialogs::show(Dialog dialog) {
    waiting.push_back(std::move(dialog));
    if (!view) build();
}

void Dialogs::build() {
    view = engine.stage()->make<Group>(contentSize / 2);
    view->add<Box>(contentSize, Colour::black())->alpha = curtainAlpha;

    const auto card = view->add<Group>();
    // Added before the text, so that it lies beneath it, with a height of 0 until the contents
    // have been measured.
    const auto sheet = card->add<Box>(Vec2{cardWidth, 0}, paper);
    double height = addText(card, waiting.front().title, titleSize, ink, margin);
    for (const auto& paragraph : waiting.front().paragraphs)
        height = addText(card, paragraph, bodySize, softInk, height);
    addButtons(card, height + margin / 2 + buttonHeight / 2);
    height += margin / 2 + buttonHeight + margin;

    sheet->size.y = height;
    // Boxes are placed by their middle, so this puts the sheet's top edge at 0, where the text
    // began. The pivot below then centres the whole card on the screen.
    sheet->y = height / 2;
    sheet->cornerRadius = margin;
    card->pivot.y = height / 2;
    // The screen's stretch is undone by shrinking alone, so that the card always fits.
    card->setScale(std::min(engine.contentScaleX(), 1.0), std::min(1 / engine.contentScaleX(), 1.0));
}

// Answers where the next text begins.
double Dialogs::addText(const Ref<Group>& card, const std::string& text, double size, Colour colour, double top) {
    for (const auto& line : wrap(engine.pictures, text, size)) {
        // Labels are placed by their middle too: a body line is 21 * 1.6 = 33.6 high, so its label
        // sits 16.8 below top.
        const auto label = card->add<Label>(line, size, Vec2{0, top + size * lineHeight / 2});
        label->tint = colour;
        label->setScale(std::min(innerWidth / label->width(), 1.0));
        top += size * lineHeight;
    }
    return top + margin / 2;
}

void Dialogs::addButtons(const Ref<Group>& card, double middle) {
    const auto& buttons = waiting.front().buttons;
    // The extra margin stands for the gap after the last button. Two buttons give (464 + 28) / 2 =
    // 246: each is 218 wide, with middles at -123 and 123, and the outer edges meet the text's at
    // -232 and 232.
    const double pitch = (innerWidth + margin) / static_cast<double>(buttons.size());
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Vec2 at{(static_cast<double>(index) + 0.5) * pitch - (innerWidth + margin) / 2, middle};
        const Colour colour = index + 1 == buttons.size() ? mainButton : plainButton;
        const auto face = card->add<Box>(Vec2{pitch - margin, buttonHeight}, colour, at);
        face->cornerRadius = buttonHeight / 2;
        card->add<Label>(buttons[index].label, bodySize, at - labelSag);
        const auto onTouch = [this, index](const Touch& touch) {
            if (touch.phase == TouchPhase::ended) press(index);
            return true;
        };
        scope.onTouch(face, onTouch).detach();
    }
}

void Dialogs::press(std::size_t button) {
    // Taken out first, because pop_front() destroys the button that holds it. It runs last, when
    // queue and view agree again, so it may call show() itself.
    const Callback action = std::move(waiting.front().buttons.at(button).action);
    waiting.pop_front();
    view = {};
    if (open()) build();
    if (action) action();
}

} // namespace inkaroo
