/*
 * Slides a star with a speech balloon into view and makes it talk. `init` leaves the text in
 * `speech`, and `say` takes it out, at once if the star is shown, otherwise when it arrives. The
 * voice, mouth and wobble all run in the scope `talk`, so cancelling that silences the star
 * without touching its slide or a waiting text.
 */
#include "widgets/help_star.h"

#include "frame/holders.h"
#include "services/sound_engine.h"
#include "text/fonts.h"
#include "util/library.h"

namespace inkaroo {
namespace {

constexpr double shownY = 117;
constexpr Vec2 hiddenPlace{screenHalfW - 190, -100};
constexpr double belowScreenY = screenH + 200;
constexpr Timing slideIn{800ms, Ease::easeOutElastic, 100ms};
constexpr Timing slideOut{300ms, Ease::inQuad, 100ms};

constexpr Vec2 balloonLeft{8, 0};
constexpr Vec2 starPlace{-40, 0};
constexpr Vec2 mouthPlace{1, 16};
constexpr double textWidth = 300;
// The inside of the balloon.
constexpr Vec2 textRoom{396, 140};

// A hero above this line could be behind the balloon.
constexpr double heroLine = 170;
constexpr double translucency = 0.4;

// The talk lasts this long for each character of the text.
constexpr Ms paceOnArrival = 100ms;
constexpr Ms paceInPlace = 110ms;
constexpr Ms talkDelay = 300ms;
constexpr int voiceCount = 19;
constexpr int restFrame = 1;
constexpr int lastMouthFrame = 3;
constexpr double rotAccel = 1.2;

int burstSize(Random& random) {
    return random.integer(3, 10);
}

} // namespace

void HelpStar::init(std::string text, const HelpOptions& options) {
    changeTextTimer = {};
    if (options.delay) {
        // The copy leaves out the delay, or the second call would wait again instead of speaking.
        const HelpOptions undelayed{.scale = options.scale, .yOffset = options.yOffset};
        changeTextTimer = scope.after(*options.delay, [this, text, undelayed] { init(text, undelayed); });
        return;
    }
    if (!image) build();
    image->visible = true;
    image->alpha = 1;
    // If the star is still on its way, this text takes the place of the one that it was bringing.
    speech = {std::move(text), options.scale};
    if (shown) return say(paceInPlace);
    show(options.yOffset);
}

void HelpStar::init() {
    if (!image) build();
    hide(false);
}

void HelpStar::stop(bool now) {
    changeTextTimer = {};
    // Before `build` there is no mouth to put at rest and nothing to hide.
    if (!image) return;
    stopTalking();
    hide(now);
}

void HelpStar::build() {
    image = holders.helpStarHolder->make<Group>(hiddenPlace);
    image->visible = false;
    const auto balloon = image->add<Image>("help_balloon.png", balloonLeft);
    balloon->setAnchor(anchor::left);
    star = image->add<Group>(starPlace);
    star->add<Image>("help_star.png");
    mouth = star->add<Sprite>(library.get(SpriteSetName::starMouth), mouthPlace);

    const auto& text = fonts.getFont(FontName::helpStar);
    image->insert(text);
    text->x = balloon->width() / 2;
}

void HelpStar::show(double yOffset) {
    shown = true;
    // Checked each frame because the hero moves. Without a hero the star stays opaque.
    alphaRule = scope.eachFrame([this] { image->alpha = hero && hero->y < heroLine ? translucency : 1; });
    fonts.setText(FontName::helpStar, "");
    // Drops a slide out that is still running, whose end would hide the star again.
    slide = {};

    const double targetY = shownY + yOffset;
    // By default the target is 117 - 35 = 82. The star may still stand there, since hiding at once
    // only makes it invisible and a slide out waits 100ms before it moves.
    if (image->y == targetY) return say(paceOnArrival);
    if (yOffset > screenHalfH) image->y = belowScreenY;
    slide = scope.tween(image, {.y = targetY}, slideIn, [this] {
        // A text that came during the slide was said straight away and has emptied `speech`.
        if (speech) say(paceOnArrival);
    });
}

void HelpStar::hide(bool now) {
    shown = false;
    changeTextTimer = {};
    slide = {};
    alphaRule = {};

    const auto vanish = [this] {
        fonts.setText(FontName::helpStar, "");
        image->visible = false;
    };
    if (now) return vanish();
    // The words stay in the balloon until it has left the screen, and are cleared then.
    slide = scope.tween(image, {.y = hiddenPlace.y}, slideOut, vanish);
}

void HelpStar::write(const std::string& words, double scale) {
    const auto& text = fonts.getFont(FontName::helpStar);
    text->setScale(scale);
    // A text with too many lines takes the balloon's full width. The credits leave the letters larger.
    for (const double width : {textWidth, textRoom.x}) {
        text->setWrapWidth(width / scale);
        fonts.setText(FontName::helpStar, words);
        if (text->height() * scale <= textRoom.y) return;
    }
}

void HelpStar::say(Ms perCharacter) {
    // `speech` must be set here. Taking it out keeps the end of the slide from saying it twice.
    const auto [words, scale] = *std::exchange(speech, std::nullopt);
    write(words, scale);

    // Ends the steps of an earlier speech, which would otherwise run on beside the new ones.
    stopTalking();
    voicesLeft = burstSize(decoration);
    rot = 0;
    endRot = decoration.integer(-8, 8);
    const auto startTalking = [this] {
        voiceStep();
        talk.eachFrame([this] { wobble(); }).detach();
    };
    talk.after(talkDelay, startTalking).detach();
    // On arrival, 40 characters talk until 300 + 40 * 100 = 4300ms from now.
    talk.after(talkDelay + perCharacter * words.size(), [this] { stopTalking(); }).detach();
}

// Plays a burst of 3 to 10 voices, then rests for 200 to 300ms with the mouth at its rest frame,
// and draws the next burst. Each step books the next one, so it goes on until `talk` is cancelled.
void HelpStar::voiceStep() {
    Ms wait{};
    if (voicesLeft > 0) {
        --voicesLeft;
        wait = sound_engine.playOneOf("voice", voiceCount);
        moveMouth();
    } else {
        voicesLeft = burstSize(decoration);
        wait = Ms{decoration.between(200, 300)};
        mouth->setFrame(restFrame);
    }
    talk.after(wait, [this] { voiceStep(); }).detach();
}

// Never to the frame that it shows already.
void HelpStar::moveMouth() {
    int frame = decoration.integer(restFrame, lastMouthFrame);
    // A repeated 3 becomes 2, a repeated 1 or 2 goes up by one, so the frame stays within 1 to 3.
    if (frame == mouth->frame()) frame += frame == lastMouthFrame ? -1 : 1;
    mouth->setFrame(frame);
}

void HelpStar::wobble() {
    // From 0 to 5 it goes 1.2, 2.4, 3.6, 4.8, then lands on 5 exactly and draws the next angle.
    if (std::abs(endRot - rot) > rotAccel) {
        rot += std::copysign(rotAccel, endRot - rot);
    } else {
        rot = std::exchange(endRot, decoration.integer(-12, 12));
    }
    star->rotation = rot;
}

void HelpStar::stopTalking() {
    talk.cancelAll();
    mouth->setFrame(restFrame);
}

} // namespace inkaroo
