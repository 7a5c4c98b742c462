// The picture check itself, on the title screen drawn headless: with every widget shown it passes; with
// one checked widget hidden before drawing it fails on that widget alone. A blank picture, or one the
// same as the picture before, fails as a whole.
#include "apps/game/PictureCheck.h"

#include "engine/ui/Label.h"
#include "tests/desktop/TitleOnScreen.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// The fixture holds three widgets of the open title and measures where each should appear. Areas
// are measured while everything is shown, so a widget hidden afterwards is still expected in the
// picture.
class PictureCheckTest : public TitleOnScreen {
protected:
    void SetUp() override {
        ASSERT_TRUE(openTitle(eng::SystemLanguage::ChineseTraditional, true));
        // The pointers are borrowed from the open title, and their order matters: the sprite comes
        // last, and a test pairs widgets[i] with shown[i].
        widgets = {prompt(), title(), widget(home->numberObjs.front())};
    }
    static const ui::Widget* widget(const eng::Ref<eng::Object>& o) { return o->getComponent<ui::Widget>(); }
    std::vector<PictureCheck::Area> areas() const {
        std::vector<PictureCheck::Area> out;
        for (const ui::Widget* w : widgets) {
            // A widget without an area is reported and skipped, which would shift the later
            // indexes, so the test that pairs them checks the count first. EXPECT is used because
            // ASSERT cannot return from a function with a result.
            const auto area = PictureCheck::areaOf(*w, HeadlessPicture::letterbox());
            EXPECT_TRUE(area.has_value()) << w->object().name();
            if (area) out.push_back(*area);
        }
        return out;
    }

    std::vector<const ui::Widget*> widgets;
};

TEST_F(PictureCheckTest, PassesOnTheDrawnTitleAndFailsOnTheOneWidgetHiddenBeforeDrawing) {
    ASSERT_TRUE(pictures->hasFont()) << "no font with traditional Chinese found (fonts-wqy-microhei)";
    const std::vector<PictureCheck::Area> shown = areas();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].kind, PictureCheck::Kind::Sprite);
    const eng::Screenshot whole = pictures->take();
    // The empty second argument stands for no picture before this one.
    EXPECT_EQ(PictureCheck::check(whole, {}, shown), std::vector<std::string>{});

    for (size_t hidden = 0; hidden < widgets.size(); ++hidden) {
        SCOPED_TRACE(widgets[hidden]->object().name());
        eng::Object& object = const_cast<eng::Object&>(widgets[hidden]->object());
        object.setActive(false);
        const eng::Screenshot missing = pictures->take();
        // Shown again right after the picture is taken, so each round lacks exactly one widget.
        object.setActive(true);
        // The whole picture serves as the one before; it differs from this one by the hidden
        // widget, so only that widget's area is left to fail.
        const std::vector<std::string> problems = PictureCheck::check(missing, whole, shown);
        ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        // The spaces around the name keep it from matching inside a longer name.
        EXPECT_NE(problems[0].find(" " + shown[hidden].name + " "), std::string::npos) << problems[0];
        for (size_t other = 0; other < shown.size(); ++other)
            if (other != hidden) {
                EXPECT_EQ(PictureCheck::areaProblem(missing, shown[other]), "") << shown[other].name;
            }
    }
}

TEST_F(PictureCheckTest, ABlankPictureOrTheSameOneAgainFailsAsAWhole) {
    const eng::Screenshot whole = pictures->take();
    eng::Screenshot blank = whole;
    // Every byte gets the same value, so all pixels are equal while the size stays that of a real
    // picture.
    std::fill(blank.rgba.begin(), blank.rgba.end(), uint8_t{40});
    // With no areas passed, only the checks on the picture as a whole can report a problem.
    const std::vector<std::string> blankProblems = PictureCheck::check(blank, whole, {});
    ASSERT_EQ(blankProblems.size(), 1u);
    EXPECT_NE(blankProblems[0].find("blank"), std::string::npos);
    const std::vector<std::string> again = PictureCheck::check(whole, whole, {});
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0].find("same as the one before"), std::string::npos);
}

TEST(PictureCheckJson, AreasComeBackAsWrittenAndAWrongFileIsRefused) {
    const std::vector<PictureCheck::Area> areas{
        {"Title", PictureCheck::Kind::Label, "算數測驗", {0.2f, 0.4f, 0.6f, 1}, 10, 20, 300, 90},
        {"Back", PictureCheck::Kind::Sprite, "", {1, 0, 0.5f, 1}, 0, 0, 405, 720}};
    std::string error;
    // The areas go through text and back, so the Chinese label and the empty string must survive
    // writing and parsing too.
    const auto back =
        PictureCheck::fromJson(eng::Json::parse(PictureCheck::toJson(areas).dump()).value, error);
    ASSERT_TRUE(back.has_value()) << error;
    ASSERT_EQ(back->size(), 2u);
    for (size_t i = 0; i < areas.size(); ++i) {
        const PictureCheck::Area& a = areas[i];
        const PictureCheck::Area& b = (*back)[i];
        EXPECT_EQ(std::tie(a.name, a.kind, a.text, a.x0, a.y0, a.x1, a.y1),
                  std::tie(b.name, b.kind, b.text, b.x0, b.y0, b.x1, b.y1));
        // The colour may move by one step of an 8-bit channel, about 0.004.
        EXPECT_NEAR(a.color.g, b.color.g, 1 / 255.0f);
    }
    // In turn: an array where an object with widgets belongs, an unknown kind, and a rectangle of
    // three numbers instead of four.
    for (const char* wrong :
         {R"([])", R"({"widgets": [{"name": "x", "kind": "mesh", "rect": [0,0,1,1], "color": [0,0,0]}]})",
          R"({"widgets": [{"name": "x", "kind": "label", "rect": [0,0,1], "color": [0,0,0]}]})"}) {
        EXPECT_FALSE(PictureCheck::fromJson(eng::Json::parse(wrong).value, error).has_value()) << wrong;
    }
}

} // namespace
} // namespace quiz::test
