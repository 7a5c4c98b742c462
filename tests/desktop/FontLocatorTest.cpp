/*
 * Tests the order in which FontLocator picks a font file: a setting, then fontconfig's match, then
 * a known path. The fixture writes real files into a temporary folder, because a choice counts
 * only if its file can be read, and a fake command runner stands in for fontconfig. parseMatch()
 * is tested apart, on output strings without files.
 */
#include "engine/desktop/FontLocator.h"

#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FontLocatorTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("quiz-font-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setting = file("setting.ttf");
        matched = file("matched.ttc");
        known = file("known.ttc");
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    std::string file(const char* name) {
        const fs::path p = dir / name;
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(p) << "font";
        return p.string();
    }
    // The runner holds its own copy of the output and ignores the command it is given.
    static eng::FontLocator::CommandRunner answer(std::string output) {
        return [output](const std::string&) { return output; };
    }

    fs::path dir;
    std::string setting, matched, known;
};

TEST_F(FontLocatorTest, TakesTheFirstUsableChoiceInOrder) {
    const std::string missing = (dir / "absent.ttf").string();
    const std::string chinese = matched + "\taa|en|zh-cn|zh-tw|zu";
    struct Case {
        const char* name;
        std::string setting, fcMatch, known, expected;
    } cases[] = {
        {"SettingFirst", setting, chinese, known, setting},
        {"UnreadableSettingFallsThroughToFontconfig", missing, chinese, known, matched},
        {"NoSettingUsesFontconfig", "", chinese, known, matched},
        {"FontconfigSubstituteWithoutTraditionalChineseIsRefused", "", matched + "\taa|en|zh-cn", known,
         known},
        {"FontconfigFileThatIsGoneIsRefused", "", missing + "\ten|zh-tw", known, known},
        {"NoFontconfigUsesTheKnownPath", "", "", known, known},
        {"NothingAtAll", "", "", missing, ""},
    };
    for (const Case& c : cases) {
        const eng::FontLocator locator(c.setting, answer(c.fcMatch), c.known);
        EXPECT_EQ(locator.locate(), c.expected) << c.name;
    }
}

TEST_F(FontLocatorTest, LogsWhyTheSettingOrEveryChoiceWasRefused) {
    // The known path is readable here, so the refused setting must be logged even though a font is
    // found.
    eng::FontLocator(setting + ".gone", answer(""), known).locate();
    EXPECT_TRUE(e().log().contains("cannot read QUIZ_FONT=" + setting + ".gone"));
    eng::FontLocator("", answer(""), known + ".gone").locate();
    EXPECT_TRUE(e().log().contains("no font with traditional Chinese found"));
}

// The language must match a whole entry between the bars: "zh-twx" is refused although it begins
// with "zh-tw". An empty path or a missing tab gives an empty result too.
TEST(FontLocatorMatch, ReadsTheFileOfAFontThatCoversTraditionalChinese) {
    struct Case {
        std::string output, expected;
    } cases[] = {
        {"/f/wqy.ttc\taa|zh-tw|zu", "/f/wqy.ttc"},
        {"/f/wqy.ttc\tzh-tw", "/f/wqy.ttc"},
        {"/f/wqy.ttc\tzh-twx|en", ""},
        {"/f/dejavu.ttf\ten|fr", ""},
        {"/f/no-langs.ttf", ""},
        {"\tzh-tw", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::FontLocator::parseMatch(c.output), c.expected) << c.output;
}

} // namespace
