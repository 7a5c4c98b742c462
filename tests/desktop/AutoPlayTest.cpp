// The desktop's autoplay on a small screen of its own, its frames drawn headless at the window's size:
// each picture is checked as it is taken and written as "<id>-<language>.png" with its JSON (the id,
// the caption, its place in the road, the step's widgets and the drawn labels) beside it; a wrong
// picture, or the game quitting before the road's end, ends the run with kRoadFailed and names the
// step and the picture.
#include "apps/game/AutoPlay.h"

#include "apps/game/Roads.h"
#include "engine/json/Json.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Label.h"
#include "tests/desktop/RoadPicture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPicture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

// The label the test roads picture; it lives as long as the fixture's screen.
ui::Label* shownLabel = nullptr;

RoadStep pictureOf(std::string id, std::string caption, std::function<void()> then = {}) {
    RoadStep step;
    step.name = "the picture " + id;
    step.picture = RoadStep::Picture{std::move(id), [] { return RoadKit::Widgets{shownLabel}; }, std::move(caption)};
    step.then = std::move(then);
    step.maxSeconds = 5;
    return step;
}

// Two pictures, the label's text changed between them.
const Roads::Entry kTwoPictures("autoplay-test-two", [](RoadKit&) {
    std::vector<RoadStep> road;
    road.push_back(pictureOf("first", "The label as it starts", [] { shownLabel->setText("Changed"); }));
    road.push_back(pictureOf("second", "The label changed"));
    return road;
});
// The label's text cleared before the second picture: no glyph where the label stands.
const Roads::Entry kCleared("autoplay-test-cleared", [](RoadKit&) {
    std::vector<RoadStep> road;
    road.push_back(pictureOf("shown", "The label", [] { shownLabel->setText(""); }));
    road.push_back(pictureOf("cleared", "The label without its text"));
    return road;
});
// A picture, then a wait for something that never comes.
const Roads::Entry kWaiting("autoplay-test-waiting", [](RoadKit&) {
    std::vector<RoadStep> road;
    road.push_back(pictureOf("shown", "The label"));
    RoadStep wait;
    wait.name = "a door that never opens";
    wait.until = [] { return false; };
    road.push_back(std::move(wait));
    return road;
});
// Two pictures of one id: the second file would overwrite the first.
const Roads::Entry kRepeated("autoplay-test-repeated", [](RoadKit&) {
    std::vector<RoadStep> road;
    road.push_back(pictureOf("same", "One"));
    road.push_back(pictureOf("same", "Two"));
    return road;
});

class AutoPlayTest : public EngineFixture {
protected:
    static constexpr int kWidth = 405, kHeight = 720;

    void SetUp() override {
        EngineFixture::SetUp();
        folder = fs::temp_directory_path() / ("quiz-autoplay-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        shownLabel = nullptr;
        pictures.reset();
        EngineFixture::TearDown();
        fs::remove_all(folder);
    }
    // A new engine in the system language, its screen a label on a panel, drawn at the window's size.
    void open(eng::SystemLanguage language) {
        pictures.reset();
        engine = std::make_unique<eng::Engine>(headlessConfig());
        e().platform().systemLanguage = language;
        pictures = std::make_unique<HeadlessPicture>(e(), kWidth, kHeight);
        ASSERT_TRUE(pictures->hasFont()) << "no font found (fonts-wqy-microhei)";
        e().beginBatch();
        ui::UIRoot* root = ui::Builder::root(e());
        ui::Builder::sprite(&root->object(), "Panel", "panel", {0, 0}, {600, 400});
        shownLabel =
            ui::Builder::label(&root->object(), "Text", {0, 0}, {400, 80}, {1, 1, 1, 1}, "Quiz 123", 48);
        shownLabel->setDepth(1);
        e().endBatch();
    }
    // Runs the road until autoplay ends it; its exit code and what it wrote on stderr.
    std::pair<int, std::string> play(const std::string& road) {
        AutoPlay autoplay(folder.string(), road);
        std::string error;
        EXPECT_TRUE(autoplay.ready(error)) << error;
        const eng::Letterbox box = pictures->box();
        testing::internal::CaptureStderr();
        std::optional<int> exit;
        for (int i = 0; i < 2000 && !exit; ++i) {
            frame();
            exit = autoplay.afterFrame({e(), box, [this] { return pictures->take(); }});
            if (i == 600) e().platform().quit(); // long after every finite test road
        }
        const std::string said = testing::internal::GetCapturedStderr();
        return {exit.value_or(-1), said};
    }

    fs::path folder;
    std::unique_ptr<HeadlessPicture> pictures;
};

TEST_F(AutoPlayTest, EachPictureIsWrittenByIdAndLanguageWithItsJsonBeside) {
    struct Case {
        eng::SystemLanguage system;
        const char* tag;
    };
    for (const Case c : {Case{eng::SystemLanguage::ChineseTraditional, "zh"}, Case{eng::SystemLanguage::English, "en"},
                         Case{eng::SystemLanguage::Other, "en"}}) {
        SCOPED_TRACE(c.tag);
        fs::remove_all(folder);
        open(c.system);
        const auto [exit, said] = play("autoplay-test-two");
        ASSERT_EQ(exit, 0) << said;
        int index = 0;
        for (const auto& [id, caption] : {std::pair{"first", "The label as it starts"}, {"second", "The label changed"}}) {
            SCOPED_TRACE(id);
            std::string error;
            const auto picture = RoadPicture::read(folder / AutoPlay::fileStem(id, c.tag), error);
            ASSERT_TRUE(picture) << error;
            EXPECT_EQ(picture->id, id);
            EXPECT_EQ(picture->caption, caption);
            EXPECT_EQ(picture->shot.width, kWidth);
            ASSERT_EQ(picture->areas.size(), 1u);
            EXPECT_EQ(picture->areas[0].name, "Text");
            // The drawn labels: the one label, by its path.
            ASSERT_EQ(picture->labels.size(), 1u);
            EXPECT_NE(picture->labels[0].name.find("/Text"), std::string::npos) << picture->labels[0].name;
            std::ifstream in((folder / AutoPlay::fileStem(id, c.tag)).string() + ".json");
            const eng::Json json = eng::Json::parse(std::string(std::istreambuf_iterator<char>(in), {})).value;
            ASSERT_NE(json.find("index"), nullptr);
            EXPECT_EQ(json.find("index")->asInt(), ++index);
        }
    }
}

TEST_F(AutoPlayTest, AWrongPictureOrAnEarlyQuitEndsTheRunNamingTheStepAndPicture) {
    struct Case {
        const char* road;
        std::vector<std::string> named;
    };
    for (const Case& c :
         {Case{"autoplay-test-cleared", {"step \"the picture cleared\"", "picture of cleared is wrong", "Text"}},
          Case{"autoplay-test-waiting", {"quit at step \"a door that never opens\"", "before the road's end"}},
          Case{"autoplay-test-repeated", {"two of its pictures have the id same"}}}) {
        SCOPED_TRACE(c.road);
        open(eng::SystemLanguage::English);
        const auto [exit, said] = play(c.road);
        EXPECT_EQ(exit, AutoPlay::kRoadFailed) << said;
        for (const std::string& part : c.named) EXPECT_NE(said.find(part), std::string::npos) << said;
    }
    // The wrong picture is kept for a look.
    EXPECT_TRUE(fs::exists(folder / (AutoPlay::fileStem("cleared", "en") + ".png")));
}

} // namespace
} // namespace quiz::test
