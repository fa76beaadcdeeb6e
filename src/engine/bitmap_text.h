#pragma once

#include "engine/group.h"
#include "engine/scope.h"
#include "engine/text_layout.h"

namespace inkaroo {

// Each character sways about its place, a little after its neighbour.
struct TextWobble {
    // Milliseconds a radian.
    double frequency = 300;
    double rotationRange = 0;
    Vec2 scaleRange;
    Vec2 positionRange;
    Ms delay{};
    bool restartOnChange = true;
};

// How a text comes in whenever it changes. What waits for its turn is hidden.
struct TextTransition {
    // The whole text starts from values in its parent's coordinates, a character from values in the text's.
    Pose from;
    Ms time{};
    Ease curve = Ease::linear;
    // With one, the characters come from left to right; without, the text comes as a whole.
    std::optional<Ms> charDelay;
};

// A text drawn in a Charset. Its colour is its `tint`.
class BitmapText : public Group {
public:
    BitmapText(Engine& owner, Charset& font, const TextStyle& textStyle, Vec2 at = {});

    // An equal text changes nothing. "" and " " hide the text; any other shows it.
    void setText(std::string_view newText);
    const std::string& text() const { return words; }
    void setFlow(Flow flow);
    // Takes effect at the next redraw.
    void setWrapWidth(double wrapWidth) { style.wrapWidth = wrapWidth; }

    // Stops a running wobble and starts none.
    void setWobble(const TextWobble& settings);
    void startWobble();
    void stopWobble();

    // Plays from the next change of text on.
    void setTransition(const TextTransition& settings);
    void stopTransition();

    // The block of lines at rest, whatever its characters are doing.
    std::optional<Rect> localBounds() const override { return layout.block; }

protected:
    void drawContent(Canvas& canvas, const Transform& toContent, const Paint& paint) const override;
    void onRemove() override;

private:
    void redraw();
    void restCharacters();
    void wobbleStep();
    void startTransition();

    Charset& charset;
    TextStyle style;
    std::string words;
    TextLayout layout;
    // Holds the characters, so that a transition of the whole leaves the text's own values alone.
    Ref<Group> block;
    std::optional<TextWobble> wobble;
    std::optional<TextTransition> transition;
    Scope wobbling;
    Scope entering;
    Subscription rescaled;
};

} // namespace inkaroo
