#include "platform/desktop/refusal_window.h"

#include "platform/desktop/dialogs.h"
#include "platform/desktop/picture_files.h"

#include <SDL.h>

#include <utility>

namespace inkaroo {
namespace {

enum class Answer { waiting, quit, mend, otherMend };

// The dialog's touches and its back key; closing the window quits. Answers whether the window may look different.
bool handle(const SDL_Event& event, const Window& window, Dialogs& dialogs, Answer& answer) {
    switch (event.type) {
    case SDL_QUIT: answer = Answer::quit; return false;
    // Shown, uncovered or resized.
    case SDL_WINDOWEVENT: return true;
    case SDL_KEYUP:
        if (keyOf(event.key.keysym.sym) == Key::back) dialogs.back();
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return false;
        dialogs.touch({event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                       window.toContent(event.button.x, event.button.y)});
        return true;
    default: return false;
    }
}

Answer waitForAnswer(const Display& display, const Options& options, Vec2 windowSize, const Refusal& refusal) {
    const AssetFolder assets = AssetFolder::find();
    PictureFiles pictures{assets, options.density.value_or(bakedDensities.front())};
    const Vec2 screen = *options.screen;
    Window window{display, screen, windowSize, pictures};
    Dialogs dialogs{pictures, screen};

    Answer answer = Answer::waiting;
    Dialog dialog{.title = refusal.title,
                  .paragraphs = {refusal.path, refusal.detail, refusal.advice},
                  .buttons = {{"Quit", [&] { answer = Answer::quit; }}}};
    if (refusal.otherMend) dialog.buttons.push_back({refusal.otherMend->label, [&] { answer = Answer::otherMend; }});
    if (refusal.mend) dialog.buttons.push_back({refusal.mend->label, [&] { answer = Answer::mend; }});
    dialogs.show(std::move(dialog));

    // The card stands still, so the window sleeps until an event and draws only what it may have changed.
    for (bool changed = true; answer == Answer::waiting;) {
        if (std::exchange(changed, false)) {
            dialogs.step();
            window.draw([&](SdlCanvas& canvas) { dialogs.draw(canvas); });
            window.present();
        }
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) return Answer::quit;
        do changed = handle(event, window, dialogs, answer) || changed;
        while (answer == Answer::waiting && SDL_PollEvent(&event) != 0);
    }
    return answer;
}

} // namespace

std::optional<Refusal::Mend> askToMend(const Display& display, const Options& options, Vec2 windowSize,
                                       const Refusal& refusal) {
    try {
        switch (waitForAnswer(display, options, windowSize, refusal)) {
        case Answer::mend: return refusal.mend;
        case Answer::otherMend: return refusal.otherMend;
        default: return std::nullopt;
        }
    } catch (const std::runtime_error&) {
        // Without its pictures there is no window, and standard error is all there is.
        return std::nullopt;
    }
}

} // namespace inkaroo
