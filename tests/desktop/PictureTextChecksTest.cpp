// The picture's text checks on the title drawn headless, its exit popup open over it: every label the
// frame draws at full alpha, and not under the popup's panel, holds its ink at any window scale, and the
// Chinese and the English pictures each show their own language. A label whose text is cleared before
// drawing, and a screen left with one label in the other language, each fail on exactly that label.
#include "apps/game/DrawnTextCheck.h"
#include "apps/game/LanguageCheck.h"

#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "engine/json/Json.h"
#include "engine/ui/Label.h"
#include "tests/desktop/TitleOnScreen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quiz::test {
namespace {

class PictureTextChecksTest : public TitleOnScreen {
protected:
    // The title in the language with the back key's exit popup open and settled.
    void openExitPopup(eng::SystemLanguage language) {
        ASSERT_TRUE(openTitle(language, true));
        ASSERT_TRUE(pictures->hasFont()) << "no font with traditional Chinese found (fonts-wqy-microhei)";
        e().input().pressEscape();
        e().step(1.0f / 60);
        popup = MenuPopup::Current();
        ASSERT_TRUE(popup && popup->isOpening()) << "the back key opened no popup on the title";
        e().runFor(0.5f);
    }
    static std::vector<std::string> problems(const eng::Screenshot& picture,
                                             const std::vector<PictureCheck::Area>& labels) {
        std::vector<std::string> out;
        for (const PictureCheck::Area& a : labels)
            if (std::string p = PictureCheck::areaProblem(picture, a); !p.empty()) out.push_back(p);
        return out;
    }
    // The pixels of the area within the check's tolerance of its colour.
    static int pixelsInColour(const eng::Screenshot& picture, const PictureCheck::Area& a) {
        int n = 0;
        for (int y = std::max(a.y0, 0); y < std::min(a.y1, picture.height); ++y)
            for (int x = std::max(a.x0, 0); x < std::min(a.x1, picture.width); ++x) {
                const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
                n += std::max({std::fabs(p[0] / 255.0f - a.color.r), std::fabs(p[1] / 255.0f - a.color.g),
                               std::fabs(p[2] / 255.0f - a.color.b)}) <= PictureCheck::kInkTolerance;
            }
        return n;
    }
    static bool has(const std::vector<PictureCheck::Area>& labels, const ui::Label& label) {
        const std::string path = DrawnTextCheck::pathOf(label.object());
        return std::any_of(labels.begin(), labels.end(), [&](const auto& a) { return a.name == path; });
    }
    static eng::Json textSheet() {
        std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/assets/Table.json");
        std::stringstream text;
        text << in.rdbuf();
        const eng::Json table = eng::Json::parse(text.str()).value;
        const eng::Json* sheet = table.find(CONST::SHEET_TEXT);
        return sheet ? *sheet : eng::Json();
    }

    MenuPopup* popup = nullptr;
};

TEST_F(PictureTextChecksTest, TheCheckedLabelsAreThoseDrawnAtFullAlphaAndNotUnderThePopupsPanel) {
    openExitPopup(eng::SystemLanguage::ChineseTraditional);
    const std::vector<PictureCheck::Area> labels = DrawnTextCheck::labels(HeadlessPicture::letterbox());
    // The popup's message and buttons are drawn; the prompt under its panel is not checked.
    EXPECT_TRUE(has(labels, *popup->messageLabelM));
    EXPECT_TRUE(has(labels, *popup->btnYesLabelM));
    EXPECT_TRUE(has(labels, *popup->btnNoLabelM));
    EXPECT_FALSE(has(labels, *prompt())) << "a label under the popup's panel is checked";
    // A label half faded is drawn blended with what lies under it: it is not checked.
    popup->btnYesLabelM->setAlpha(0.7f);
    EXPECT_FALSE(has(DrawnTextCheck::labels(HeadlessPicture::letterbox()), *popup->btnYesLabelM));
    popup->btnYesLabelM->setAlpha(1);
}

// The design screen, the program's window, and a window so small that the buttons' thin strokes are
// softened below their colour (no pixel of it left): the labels hold their ink at each scale, and a label
// whose text is cleared before drawing fails alone.
TEST_F(PictureTextChecksTest, AtEveryWindowScaleTheLabelsHoldTheirInkAndAClearedOneFailsAlone) {
    struct Size {
        int width, height;
        bool softened;
    };
    openExitPopup(eng::SystemLanguage::ChineseTraditional);
    for (const Size size : {Size{720, 1280, false}, Size{405, 720, false}, Size{150, 267, true}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        HeadlessPicture window(e(), size.width, size.height);
        const std::vector<PictureCheck::Area> labels = DrawnTextCheck::labels(window.box());
        ASSERT_EQ(labels.size(), 3u);
        const eng::Screenshot whole = window.take();
        ASSERT_EQ(whole.width, size.width);
        EXPECT_EQ(problems(whole, labels), std::vector<std::string>{});
        if (size.softened) {
            const auto yes = std::find_if(labels.begin(), labels.end(), [&](const PictureCheck::Area& a) {
                return a.name == DrawnTextCheck::pathOf(popup->btnYesLabelM->object());
            });
            ASSERT_NE(yes, labels.end());
            EXPECT_EQ(pixelsInColour(whole, *yes), 0) << "the small window does not soften the button's text";
        }
        for (ui::Label* cleared : {popup->messageLabelM.get(), popup->btnYesLabelM.get(), popup->btnNoLabelM.get()}) {
            const std::string path = DrawnTextCheck::pathOf(cleared->object());
            SCOPED_TRACE(path);
            const std::string text = cleared->text();
            cleared->setText("");
            const eng::Screenshot missing = window.take();
            cleared->setText(text);
            const std::vector<std::string> found = problems(missing, labels);
            ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
            EXPECT_NE(found[0].find("label " + path + " "), std::string::npos) << found[0];
        }
    }
}

TEST_F(PictureTextChecksTest, EachLanguageShowsItsOwnAndALabelLeftInTheOtherFailsAlone) {
    const LanguageCheck languages(textSheet());
    openExitPopup(eng::SystemLanguage::English);
    const eng::Screenshot englishPicture = pictures->take();
    const std::vector<PictureCheck::Area> english = DrawnTextCheck::labels(HeadlessPicture::letterbox());
    const std::string englishNo = popup->btnNoLabelM->text();

    openExitPopup(eng::SystemLanguage::ChineseTraditional);
    ASSERT_EQ(GameSystem::Sys()->language(), 0);
    const eng::Screenshot chinesePicture = pictures->take();
    const std::vector<PictureCheck::Area> chinese = DrawnTextCheck::labels(HeadlessPicture::letterbox());
    EXPECT_EQ(languages.check({chinesePicture, chinese}, {englishPicture, english}), std::vector<std::string>{});

    // The No button kept its English text in the Chinese run.
    ui::Label& kept = *popup->btnNoLabelM;
    ASSERT_EQ(kept.text(), GameSystem::Sys()->getText(CONST::TEXT_BTN_NO));
    kept.setText(englishNo);
    e().runFor(0.1f);
    const eng::Screenshot leftPicture = pictures->take();
    const std::vector<PictureCheck::Area> left = DrawnTextCheck::labels(HeadlessPicture::letterbox());
    const std::vector<std::string> found = languages.check({leftPicture, left}, {englishPicture, english});
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
    EXPECT_NE(found[0].find("label " + DrawnTextCheck::pathOf(kept.object()) + " "), std::string::npos) << found[0];
    EXPECT_NE(found[0].find(CONST::TEXT_BTN_NO), std::string::npos) << found[0];
}

TEST_F(PictureTextChecksTest, ALabelWhoseTextsDifferButWhosePixelsDoNotFails) {
    openExitPopup(eng::SystemLanguage::ChineseTraditional);
    const eng::Screenshot picture = pictures->take();
    std::vector<PictureCheck::Area> chinese = DrawnTextCheck::labels(HeadlessPicture::letterbox());
    // One picture claimed for both languages, one label's two texts (none of the table) differing.
    const std::string path = DrawnTextCheck::pathOf(popup->btnNoLabelM->object());
    std::erase_if(chinese, [&](const PictureCheck::Area& a) { return a.name != path; });
    ASSERT_EQ(chinese.size(), 1u);
    std::vector<PictureCheck::Area> english = chinese;
    chinese[0].text = "甲乙";
    english[0].text = "Abc";
    const LanguageCheck languages(textSheet());
    const std::vector<std::string> found = languages.check({picture, chinese}, {picture, english});
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
    EXPECT_EQ(found[0], "label " + path + " looks the same in the Chinese and the English picture");
}

} // namespace
} // namespace quiz::test
