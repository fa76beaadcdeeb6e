#include "platform/desktop/refusal_window.h"

#include "platform/desktop/dialogs.h"
#include "platform/desktop/picture_files.h"

#include <SDL.h>

#include <thread>

namespace inkaroo {
namespace {

constexpr Ms frameTime = 16ms;

enum class Answer { waiting, quit, mend };

// The dialog's touches and its back key; closing the window quits.
void handle(const SDL_Event& event, const Window& window, Dialogs& dialogs, Answer& answer) {
    switch (event.type) {
    case SDL_QUIT: answer = Answer::quit; break;
    case SDL_KEYUP:
        if (keyOf(event.key.keysym.sym) == Key::back) dialogs.back();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        dialogs.touch({event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                       window.toContent(event.button.x, event.button.y)});
        break;
    default: break;
    }
}

Answer waitForAnswer(const Display& display, const Options& options, Vec2 windowSize, const Refusal& refusal) {
    const AssetFolder assets = AssetFolder::find();
    PictureFiles pictures{assets, densityFor(densityRoom(options))};
    const Vec2 screen = *options.screen;
    Window window{display, screen, windowSize, pictures};
    Dialogs dialogs{pictures, screen};

    Answer answer = Answer::waiting;
    Dialog dialog{.title = refusal.title,
                  .paragraphs = {refusal.path, refusal.detail, refusal.advice},
                  .buttons = {{"Quit", [&] { answer = Answer::quit; }}}};
    if (refusal.mend) dialog.buttons.push_back({refusal.mend->label, [&] { answer = Answer::mend; }});
    dialogs.show(std::move(dialog));

    while (answer == Answer::waiting) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, window, dialogs, answer);
        dialogs.step();
        window.draw([&](SdlCanvas& canvas) { dialogs.draw(canvas); });
        window.present();
        std::this_thread::sleep_for(frameTime);
    }
    return answer;
}

} // namespace

bool askToMend(const Display& display, const Options& options, Vec2 windowSize, const Refusal& refusal) {
    try {
        return waitForAnswer(display, options, windowSize, refusal) == Answer::mend;
    } catch (const std::runtime_error&) {
        // Without its pictures there is no window, and standard error is all there is.
        return false;
    }
}

} // namespace inkaroo
