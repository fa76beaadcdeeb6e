/*
 * Scrolls the credits upwards as one group and starts them over at the end. restart sets up a
 * round; then scroll, run each frame, lowers the group's y, feeds in the next page and sets off
 * the events whose marks are passed. Three rows serve all the pages, because placeNextPage moves
 * the oldest one to the bottom with new text. The marks are values of the group's y, and a child's
 * height on the screen is its own y plus the group's.
 */
#include "screens/credits_roll.h"

#include "effects/toasty.h"
#include "frame/constants.h"
#include "screens/credits_pages.h"
#include "services/sound_engine.h"
#include "text/fonts.h"

namespace inkaroo {
namespace {

constexpr double pageHeight = 480;
constexpr double largeTextDrop = 35;
// The lists of testers go by faster.
constexpr int firstTesterPage = 14;

// Units per frame: a page of 480 takes 400 frames at 1.2 and 320 at 1.5.
constexpr double startSpeed = 1.2;
constexpr double testerSpeed = 1.5;
constexpr double closingSpeed = 1;

// What happens once the roll's y has fallen below these.
constexpr double crewGoneMark = -1060;
constexpr double musicMark = -4800;
constexpr double makersLogoMark = -7300;
constexpr double closingMark = -8300;
constexpr double endMark = -10460;

constexpr double logoGoneY = -260;
constexpr Timing backdropFade{1500ms};

} // namespace

CreditsRoll::CreditsRoll(const Context& context, Toasty& diver, Ref<Node> fadingBackdrop)
    : GameObject(context), toasty(diver), backdrop(std::move(fadingBackdrop)), roll(engine.stage()->make<Group>()),
      logo(engine.stage()->make<Image>("logo.png")) {
    for (Row& row : rows) {
        row = {.small = fonts.addSmallCreditFont(), .large = fonts.addCreditFont()};
        roll->insert(row.small);
        roll->insert(row.large);
    }
    makersLogo = roll->add<Image>("vmologo.png", Vec2{screenHalfW, 0});
    crewPicture = roll->add<Image>("inko_team.jpg", Vec2{screenHalfW, 820});
    const double fullWidth = screenW / (crewPicture->width() * engine.contentScaleX());
    crewPicture->ratioScale(fullWidth, fullWidth);
    // Comes to screenH + 480 + 8300, so when the roll reaches -8300 the picture is at screenH +
    // 480 on the screen, ready to rise.
    closingPicture = roll->add<Image>("credits_picture.jpg", Vec2{screenHalfW, screenH + pageHeight - closingMark});

    restart();
    scope.eachFrame([this] { scroll(); }).detach();
}

// Undoes what the last round changed, so whatever scroll alters has to be set again here.
void CreditsRoll::restart() {
    sound_engine.playMusic("music_credits");
    roll->y = screenH;
    speed = startSpeed;
    makersLogo->y = 235;
    crewPicture->visible = true;
    closingPicture->visible = false;

    pagesPlaced = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) placeNextPage();
    dropLogo();
    fade = scope.tween(backdrop, {.alpha = 1}, backdropFade);
}

void CreditsRoll::dropLogo() {
    // Keeps scroll from moving the logo while the tween brings it down; land lets it join the
    // roll.
    logoMoves = false;
    Pose{.position = screenCentre + Vec2{-5, -550}, .scale = 0.01, .rotation = 720, .alpha = 0}.applyTo(*logo);
    sound_engine.playSound("cinemaSwoosh");
    const auto land = [this] {
        sound_engine.playSound("hit2");
        logoMoves = true;
    };
    const Pose landed{.y = screenHalfH, .scale = 1.3, .rotation = 0, .alpha = 1};
    scope.tween(logo, landed, {2000ms, Ease::easeIn, 2500ms}, land).detach();
}

void CreditsRoll::placeNextPage() {
    // Page 4 is placed with pagesPlaced at 3, so it takes row 0 again and goes to y 1440.
    const Row& row = rows[static_cast<std::size_t>(pagesPlaced) % rows.size()];
    row.small->y = pageHeight * pagesPlaced;
    row.large->y = row.small->y + largeTextDrop;

    const CreditsPage page = creditsPage(++pagesPlaced);
    row.small->setText(page.small);
    row.large->setText(page.large);
    if (pagesPlaced == firstTesterPage) speed = testerSpeed;
}

void CreditsRoll::scroll() {
    if (logoMoves && logo->y >= logoGoneY) logo->y -= speed;
    const double before = roll->y;
    roll->y -= speed;
    // True in the frame that crosses the mark. The y moves in fractions and may skip the exact
    // value, so a test for equality could miss it.
    const auto passed = [&](double mark) { return before >= mark && roll->y < mark; };

    // A page is placed just as its top reaches the bottom of the screen.
    if (roll->y + pageHeight * pagesPlaced <= screenH) placeNextPage();

    if (passed(crewGoneMark)) crewPicture->visible = false;
    if (passed(musicMark)) changeMusic();
    // The same image serves twice: long gone from the top, it is put 200 below the screen's bottom
    // edge to scroll by again.
    if (passed(makersLogoMark)) makersLogo->y = screenH + 200 - makersLogoMark;
    if (passed(closingMark)) {
        closingPicture->visible = true;
        speed = closingSpeed;
        toasty.showRandomToasty();
    }
    if (passed(endMark)) restart();
}

void CreditsRoll::changeMusic() {
    sound_engine.stopMusic();
    sound_engine.playSound("newRecord2");
    scope.after(1800ms, [this] { sound_engine.playMusic("music_8bitbeat"); }).detach();
    fade = scope.tween(backdrop, {.alpha = 0}, backdropFade);
}

} // namespace inkaroo
