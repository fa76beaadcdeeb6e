/*
 * Plays sequences of picture frames by adding up time. While a sprite plays, the scheduler calls
 * `advance`, which adds one tick to `elapsed`, derives the due frame from it and emits an event
 * when a pass is over. Dropping the `animation` handle is what pauses it.
 */
#include "engine/sprite.h"

#include "engine/engine.h"

#include <algorithm>

namespace inkaroo {
namespace {

// Durations are written in ticks of 16.67 ms. A hair more, so that rounding never holds a frame for one step too long.
constexpr Ms tick{16.670001};

} // namespace

void SpriteSet::addFrames(Pictures& pictures, const Sheet& sheet, const std::vector<int>& numbers) {
    const PictureRef picture = pictures.file(sheet.file);
    const auto add = [&](int number) { frames.push_back({picture, sheet.frame(number), number}); };
    for (const int number : numbers) add(number);
    if (!numbers.empty()) return;
    for (int number = 1; number <= std::ssize(sheet.frames); ++number) add(number);
}

Sprite::Sprite(Engine& owner, SpriteSetRef spriteSet, Vec2 at) : Image(owner, {}, {}, at), set(std::move(spriteSet)) {
    current.count = static_cast<int>(set->frames.size());
    current.duration = tick * current.count;
    showFrame(1);
}

// An unknown name throws before anything changes, so the sprite carries on as it was.
void Sprite::prepare(std::string_view name) {
    const auto found = std::ranges::find(set->sequences, name, &Sequence::name);
    if (found == set->sequences.end()) throw std::logic_error(file() + " has no sequence " + std::string{name});
    pause();
    current = *found;
    passes = 0;
    setFrame(1);
}

void Sprite::play() {
    if (playing()) return;
    if (ended) setFrame(1);
    animation = engine.scheduler.add(
        Phase::sprites, [this] { advance(); }, lifetime());
}

void Sprite::play(std::string_view name) {
    prepare(name);
    play();
}

void Sprite::setFrame(int number) {
    showFrame(number);
    // Moves the clock to the start of the clamped frame: frame 3 at 100 ms each gives 200 ms.
    elapsed = frameTime() * (frameNumber - 1);
    ended = false;
}

int Sprite::sheetFrame() const {
    return shownFrame().sheetFrame;
}

void Sprite::onRemove() {
    events.clear();
}

void Sprite::advance() {
    elapsed += tick;
    const bool wrapped = elapsed >= current.duration;
    if (wrapped && current.loops > 0 && ++passes >= current.loops) {
        // All state is settled before the event goes out, so a handler can call `play` or
        // `prepare` and have it last.
        pause();
        showFrame(current.count);
        passes = 0;
        ended = true;
        events.emit(SpriteEvent::end);
        return;
    }
    // Keeps the overshoot, so that repeated passes don't drift.
    if (wrapped) elapsed = Ms{std::fmod(elapsed.count(), current.duration.count())};
    const int due = static_cast<int>(elapsed / frameTime()) + 1;
    if (due != frameNumber) showFrame(due);
    if (wrapped) events.emit(SpriteEvent::loop);
}

void Sprite::showFrame(int number) {
    frameNumber = std::clamp(number, 1, current.count);
    show(shownFrame().picture, shownFrame().area);
}

const SpriteSet::Frame& Sprite::shownFrame() const {
    // Both numbers count from 1: `first` 5 and frame 3 give index 6.
    return set->frames.at(static_cast<std::size_t>(current.first + frameNumber - 2));
}

} // namespace inkaroo
