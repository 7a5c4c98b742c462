// The scripted player on a small screen of its own: it taps what a step names through the UI camera, one
// step at a time, and a step that does not come, or whose picture is wrong, fails the road under its
// name with the last log lines and the text of the popup left open.
#include "apps/game/ScriptedPlayer.h"

#include "apps/game/ScreenPointer.h"
#include "core/MenuPopup.h"
#include "engine/ui/Builder.h"
#include "engine/ui/ClickListener.h"
#include "tests/support/EngineFixture.h"

#include <array>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class ScriptedPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().beginBatch();
        ui::UIRoot* root = ui::Builder::root(e());
        button = &ui::Builder::button(&root->object(), "Go", "go", {0, -300}, {200, 100})->object();
        e().endBatch();
        ui::ClickListener::get(*button).setOnClick([this](eng::Object*) { ++clicks; });
    }
    // Runs the road to its end or failure, a frame and a look at a time.
    void walk(ScriptedPlayer& player, int frameLimit = 2000) {
        for (int i = 0; i < frameLimit && player.running(); ++i) {
            frame();
            player.afterFrame();
        }
    }
    RoadStep tapGo(std::string name, std::function<bool()> until) {
        RoadStep step;
        step.name = std::move(name);
        step.until = std::move(until);
        step.then = [this] { ScreenPointer(e()).tap(*button); };
        return step;
    }
    ScriptedPlayer player(std::vector<RoadStep> road, ScriptedPlayer::PictureTaker pictures = {}) {
        return ScriptedPlayer(e(), std::move(road), std::move(pictures),
                              eng::Letterbox(720, 1280, 720, 1280));
    }

    eng::Object* button = nullptr;
    int clicks = 0;
};

TEST_F(ScriptedPlayerTest, TapsEachStepOnceItsConditionHolds) {
    std::vector<RoadStep> road;
    road.push_back(tapGo("first tap", [] { return true; }));
    road.push_back(tapGo("second tap, after the first counted", [this] { return clicks == 1; }));
    RoadStep done;
    done.name = "both counted";
    done.until = [this] { return clicks == 2; };
    road.push_back(std::move(done));
    ScriptedPlayer p = player(std::move(road));
    walk(p);
    EXPECT_TRUE(p.finished()) << p.failure();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(p.stepsDone(), 3u);
}

TEST_F(ScriptedPlayerTest, AStepThatDoesNotComeFailsUnderItsNameWithTheLogAndThePopup) {
    std::vector<RoadStep> road;
    RoadStep never;
    never.name = "the door opens";
    never.until = [] { return false; };
    never.maxFrames = 30;
    never.detail = [] { return "the door is locked"; };
    road.push_back(std::move(never));
    ScriptedPlayer p = player(std::move(road));
    e().log().add("the last thing the game said");
    MenuPopup::Menu()->open("Server is away", {"OK"}, nullptr, "");
    walk(p);
    ASSERT_TRUE(p.failed());
    for (const char* part : {"step \"the door opens\" failed", "within 30 frames", "the door is locked",
                             "open popup: Server is away", "the last thing the game said"})
        EXPECT_NE(p.failure().find(part), std::string::npos) << part << " in\n" << p.failure();
}

TEST_F(ScriptedPlayerTest, APictureThatIsWrongFailsItsStepAndTheActionIsNotTaken) {
    std::vector<RoadStep> road;
    RoadStep shot = tapGo("the button pictured", [] { return true; });
    shot.picture =
        RoadStep::Picture{"the button screen", [this] {
                              return std::vector<const ui::Widget*>{button->getComponent<ui::Widget>()};
                          }};
    road.push_back(std::move(shot));
    std::vector<PictureCheck::Area> seen;
    ScriptedPlayer p =
        player(std::move(road), [&](const std::string&, const std::vector<PictureCheck::Area>& areas) {
            seen = areas;
            return std::string("the button is grey");
        });
    walk(p);
    ASSERT_TRUE(p.failed());
    EXPECT_NE(p.failure().find("its picture of the button screen is wrong: the button is grey"),
              std::string::npos)
        << p.failure();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "Go");
    // The button's window rectangle: 200 x 100 around design (360, 340), y from the top.
    EXPECT_EQ((std::array{seen[0].x0, seen[0].y0, seen[0].x1, seen[0].y1}), (std::array{260, 890, 460, 990}));
    frames(5);
    EXPECT_EQ(clicks, 0);
}

// A picture waits until its step's condition has held for half a second; a condition that lapses on the
// way starts the wait again.
TEST_F(ScriptedPlayerTest, APictureIsTakenHalfASecondAfterItsConditionHoldsWithoutALapse) {
    int frameNo = 0;
    std::vector<int> takenAt;
    RoadStep shot;
    shot.name = "the screen settled";
    shot.until = [&frameNo] { return frameNo >= 10 && frameNo != 30; }; // a lapse at frame 30
    shot.picture = RoadStep::Picture{"settled", [] { return std::vector<const ui::Widget*>{}; }, ""};
    std::vector<RoadStep> road;
    road.push_back(std::move(shot));
    ScriptedPlayer p =
        player(std::move(road), [&](const std::string&, const std::vector<PictureCheck::Area>&) {
            takenAt.push_back(frameNo);
            return std::string();
        });
    for (; frameNo < 200 && p.running(); ++frameNo) {
        frame();
        p.afterFrame();
    }
    ASSERT_TRUE(p.finished()) << p.failure();
    // Held from frame 31 on: 30 frames of 1/60 s later.
    EXPECT_EQ(takenAt, std::vector<int>{61});
}

} // namespace
} // namespace quiz::test
