// The demonstration scene, headless: what it holds, and that it answers the window's mouse and keys.
#include "apps/game/ToolkitDemo.h"

#include "apps/game/DemoCounter.h"
#include "engine/desktop/EventFeeder.h"
#include "engine/scene/RequiredFields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiPointer.h"

#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Loads the demonstration scene anew for each test, so clicks and scrolling do not carry over from
// one to the next.
class ToolkitDemoTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().loadScene(quiz::ToolkitDemo::kSceneName);
        frame();
    }
    // Gives null when the object or its label is missing; the tests use the result unchecked, so
    // their paths must exist.
    ui::Label* label(const char* path) {
        eng::Object* o = find(path);
        return o ? o->getComponent<ui::Label>() : nullptr;
    }
    // Paths are relative to the root object, as in "QuestionList/Row1".
    eng::Object* find(const char* path) { return e().find("UI Root")->find(path); }
    // Looks for the widget itself in the root's draw list, so a row that exists but is clipped
    // away counts as not drawn. The path must name an existing object.
    bool drawn(const char* path) {
        const auto list = ui::UIRoot::first()->drawList();
        const auto* w = find(path)->getComponent<ui::Widget>();
        return std::find(list.begin(), list.end(), w) != list.end();
    }
    // Clicks like the window does: SDL button events at the window point over the object.
    void clickInWindow(const eng::Object& target) {
        // The 405 x 720 window has the design screen's proportions, so there are no bars and the
        // scale is 405 / 720 = 0.5625: the design centre (360, 640) falls on (202.5, 360) in the
        // window.
        const eng::Letterbox box(720, 1280, 405, 720);
        const eng::Vec2 at = box.toWindow(quiz::test::UiPointer::screenPointOf(target));
        eng::EventFeeder feeder(e(), box);
        // Press and release each get a frame of their own, so the interface sees the button down
        // before it comes up.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
            feeder.feed(event);
            frame();
        }
    }
};

TEST_F(ToolkitDemoTest, ShowsChineseAndEnglishLabelsFilledSpritesAndAClippedList) {
    EXPECT_EQ(e().sceneName(), "ToolkitDemo");
    EXPECT_EQ(label("Title")->text(), "算術測驗");
    EXPECT_NE(label("Subtitle")->text().find("Arithmetic quiz"), std::string::npos);
    int filled = 0;
    // Each comparison adds 0 or 1, which makes the sum the number of filled sprites.
    for (const ui::Sprite* s : e().findAll<ui::Sprite>()) filled += s->type() == ui::Sprite::Type::Filled;
    EXPECT_GE(filled, 4);
    EXPECT_TRUE(drawn("QuestionList/Row1"));
    EXPECT_FALSE(drawn("QuestionList/Row8")); // below the list's clip region
    EXPECT_TRUE(eng::RequiredFields::missing(e()).empty());
}

TEST_F(ToolkitDemoTest, TheButtonCountsMouseClicksFromTheWindow) {
    clickInWindow(*find("BtnTap"));
    EXPECT_EQ(label("Clicks")->text(), "點擊 Clicks: 1");
    clickInWindow(*find("BtnTap"));
    EXPECT_EQ(label("Clicks")->text(), "點擊 Clicks: 2");
    // A click on the list is not a click on the button.
    clickInWindow(*find("QuestionList/Row2"));
    // Asks the counter itself, still 2 after the third click, so the check does not hang on the
    // label's text.
    EXPECT_EQ(e().find("UI Root")->getComponent<quiz::DemoCounter>()->taps(), 2);
}

TEST_F(ToolkitDemoTest, EscapeIsReportedAsTheBackKey) {
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    // This feeder lasts for one statement only, so the key must have reached the engine before the
    // frame below runs.
    eng::EventFeeder(e(), eng::Letterbox(720, 1280, 405, 720)).feed(esc);
    frame();
    EXPECT_NE(label("Status")->text().find("Back key (Escape)"), std::string::npos);
}

TEST_F(ToolkitDemoTest, DraggingARowScrollsTheListUnderItsFixedClip) {
    eng::Object* first = find("QuestionList/Row1");
    // Taken before the drag, since the check below measures how far the row moved and not where it
    // ends.
    const float before = quiz::test::UiPointer::screenPointOf(*first).y;
    quiz::test::UiPointer pointer(e());
    pointer.press(*find("QuestionList/Row2"));
    // Ten moves make up the 300 units; upward is positive here, so the rows rise and later ones
    // come into the clip.
    pointer.dragBy({0, 300}, 10);
    pointer.release();
    // Lets the list come to rest after the release before its position is read.
    frames(30);
    // Asks for more than 250 of the 300 units dragged, which leaves room for a list that does not
    // follow the pointer exactly.
    EXPECT_GT(quiz::test::UiPointer::screenPointOf(*first).y - before, 250);
    EXPECT_TRUE(drawn("QuestionList/Row8"));
    EXPECT_FALSE(drawn("QuestionList/Row1")); // scrolled out at the top
}

} // namespace
