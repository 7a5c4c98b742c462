// The loader: its states and views across the two scene loads, the music and looping effects it stops,
// the texts of its views, the login and the hub's queries on the way, second loads, and a failed query
// answered from the popup in the intermediate scene.
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "tests/core/StartUpFixture.h"
#include "tests/support/PopupDriver.h"
#include "toolkit/GAudio.h"

#include <algorithm>

namespace quiz::test {
namespace {

using eng::FakeTransport;

// Listed in the order in which the loader sends them; the tests compare whole sequences, so the
// order counts as much as the names.
const std::vector<std::string> kHubQueries{"mission_info", "achievement_info", "game_rank_info"};

class GameLoadingTest : public StartUpTest {
protected:
    // The hub's queries succeed, once the answers a test scripts before startIn are used.
    void answerHubQueries() {
        answerAlways("mission_info", success());
        answerAlways("achievement_info", success());
        answerAlways("game_rank_info", success(json(R"({"rank_info":[]})")));
    }

    void mark() { marked_ = web().requests().size(); }
    // The actions of the requests sent since the last mark.
    std::vector<std::string> actionsSinceMark() const {
        const std::vector<std::string> all = web().actions();
        // The lower bound keeps the range valid when the list holds fewer requests than were
        // marked; the result is then empty.
        return {all.begin() + static_cast<long>(std::min(marked_, all.size())), all.end()};
    }

    // In a stand-in scene, logged in or not; the requests sent so far are marked.
    void startIn(const char* scene, bool loggedIn = true) {
        // The login comes first and the mark last, so the login's requests do not appear in
        // actionsSinceMark(). With loggedIn false, a login made later by the loader does appear
        // there. A failed ASSERT in here leaves this helper but not the calling test.
        if (loggedIn) {
            eng::Object* caller = e().createObject("LoginCaller");
            Networking::Login(caller, "onAnything");
            e().runFor(1);
            ASSERT_TRUE(Networking::IsLogin());
        }
        answerHubQueries();
        e().loadScene(scene);
        // The first frame ends with the load, the second runs the start hooks of the new scene.
        frames(2);
        ASSERT_EQ(e().sceneName(), scene);
        mark();
    }

    size_t marked_ = 0;

    // One sample per frame of what the loader is doing.
    struct Sample {
        int state;
        std::string scene;
        StructLoading* view;
    };
    // A sample is taken after each frame, so whatever LoadLevel did before the first frame has to
    // be checked separately.
    std::vector<Sample> trace(float seconds) {
        std::vector<Sample> out;
        for (float t = 0; t < seconds; t += kFrame) {
            frame();
            out.push_back({loader().loadState, e().sceneName(), view()});
        }
        return out;
    }
    // The scenes loaded, in order, as seen in a trace.
    static std::vector<std::string> scenesOf(const std::vector<Sample>& samples) {
        // Repeats in a row are folded into one entry, but a scene that comes back later is listed
        // again.
        std::vector<std::string> out;
        for (const Sample& s : samples)
            if (out.empty() || out.back() != s.scene) out.push_back(s.scene);
        return out;
    }
};

TEST_F(GameLoadingTest, PassesItsStatesAndMakesANewViewInEachFrameAfterASceneLoad) {
    startIn(CONST::SCENE_GAME);
    GameLoading::LoadLevel(CONST::SCENE_HOME);
    // State and view are there as soon as LoadLevel returns, before a frame has passed. The view
    // starts with its picture hidden and its mask clear.
    EXPECT_EQ(loader().loadState, GameLoading::STATE_FADE_IN);
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->imageObj->activeSelf());
    EXPECT_FLOAT_EQ(view()->maskSprite->alpha(), 0);

    const std::vector<Sample> samples = trace(3);
    EXPECT_EQ(scenesOf(samples), (std::vector<std::string>{"GamePlay", "GameLoading", "GameHome"}));
    std::vector<int> states;
    for (const Sample& s : samples)
        if (states.empty() || states.back() != s.state) states.push_back(s.state);
    // In the loader's terms: fade-in, loading, fade-out, then none.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 0}));

    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        SCOPED_TRACE("frame " + std::to_string(i) + " in " + s.scene);
        // The intermediate scene is current from the load that onFadeInEnd asked for to the target's.
        EXPECT_EQ(s.scene == "GameLoading", s.state == GameLoading::STATE_LOADING);
        // A scene change shows up as a frame without a view, followed by one with a new view. Code
        // that uses the view during a load must therefore be ready for null.
        if (i > 0 && samples[i - 1].scene != s.scene) {
            EXPECT_EQ(s.view, nullptr) << "the view went with its scene";
            // Guards the look at the next sample, in case the change fell on the last one.
            ASSERT_LT(i + 1, samples.size());
            EXPECT_NE(samples[i + 1].view, nullptr) << "a new view in the next frame";
        } else if (s.state != GameLoading::STATE_NONE) {
            EXPECT_NE(s.view, nullptr) << "a load under way always shows its view";
        }
    }
    EXPECT_EQ(view(), nullptr); // the fade-out destroyed the last view
    EXPECT_TRUE(views().empty());
}

TEST_F(GameLoadingTest, TheTimingsOfTheFadeInThePictureAndTheFadeOut) {
    startIn(CONST::SCENE_GAME);
    GameLoading::LoadLevel(CONST::SCENE_HOME);
    StructLoading* first = view();
    e().runFor(0.2f);
    // The mask takes 0.4 s and the first frame does not advance it: (0.2 - 0.016) / 0.4 = 0.46.
    EXPECT_NEAR(first->maskSprite->alpha(), (0.2f - 0.016f) / 0.4f, 0.06f);

    // The wait is counted from here, so the 0.2 s already run is added back. The total is one
    // frame plus the 0.4 s fade.
    const float toLoading =
        secondsUntil([this] { return loader().loadState == GameLoading::STATE_LOADING; }) + 0.2f;
    EXPECT_NEAR(toLoading, 0.416f, 0.04f);
    // secondsUntil gives a negative figure when its limit runs out, so a result of 0 or more means
    // the condition was met.
    ASSERT_GE(secondsUntil([this] { return view() != nullptr; }), 0);
    StructLoading* middle = view();
    EXPECT_EQ(e().sceneName(), "GameLoading");
    // In the intermediate scene the mask is opaque from the start and the picture is switched on
    // at scale 0, ready to grow.
    EXPECT_FLOAT_EQ(middle->imageObj->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(middle->maskSprite->alpha(), 1);
    EXPECT_TRUE(middle->imageObj->activeSelf());
    // The picture pops in over 0.5 s with an overshoot, then the target is loaded.
    float largest = 0;
    // The condition is evaluated as the frames go by, so it also serves to record the largest
    // scale. The null check covers frames in which no view exists.
    const float popIn = secondsUntil([&] {
        largest = std::max(largest, view() ? view()->imageObj->transform().localScale().x : 0.0f);
        return loader().loadState == GameLoading::STATE_FADE_OUT;
    });
    EXPECT_NEAR(popIn, 0.516f, 0.05f);
    EXPECT_GT(largest, 1.02f);

    ASSERT_GE(secondsUntil([this] { return view() != nullptr; }), 0);
    StructLoading* last = view();
    EXPECT_EQ(e().sceneName(), "GameHome");
    // The loader is already done when the last view appears; the fade-out runs on without it.
    // Waiting for STATE_NONE alone is thus not enough to know that the view is gone.
    EXPECT_EQ(loader().loadState, GameLoading::STATE_NONE);
    EXPECT_FLOAT_EQ(last->maskSprite->alpha(), 1);
    largest = 0;
    const float fadeOut = secondsUntil([&] {
        if (view()) largest = std::max(largest, view()->imageObj->transform().localScale().x);
        return view() == nullptr;
    });
    // One frame, 0.5 s for the picture to shrink, another frame, and 0.4 s for the mask: about
    // 0.93 s in all.
    EXPECT_NEAR(fadeOut, 0.016f + 0.5f + 0.016f + 0.4f, 0.06f);
    EXPECT_GT(largest, 1.02f); // the back-in ease swells before it shrinks
}

TEST_F(GameLoadingTest, EveryLoadFadesTheMusicOutOverAShortMomentAndStopsTheLoopingEffects) {
    startIn(CONST::SCENE_GAME);
    for (const char* target : {CONST::SCENE_HOME, CONST::SCENE_GAME}) {
        SCOPED_TRACE(target);
        // Started anew for each target, because the load of the round before has stopped the
        // music.
        GAudio::playBGM("Sound/bgm_menu");
        GAudio::playSFX("Sound/space1", true);
        frame();
        ASSERT_TRUE(GAudio::isBGMPlaying());
        GameLoading::LoadLevel(target);
        // The looping effect is gone as soon as LoadLevel returns, whereas the music is still
        // playing and fades. At 0.2 s it is at half volume, which fits a fade of 0.4 s, and at
        // 0.45 s it has stopped.
        EXPECT_EQ(GAudio::manager()->loopSource("Sound/space1"), nullptr);
        e().runFor(0.2f);
        EXPECT_NEAR(GAudio::manager()->musicSource()->volume(), 0.5f, 0.06f);
        EXPECT_TRUE(GAudio::isBGMPlaying());
        e().runFor(0.25f);
        EXPECT_FALSE(GAudio::isBGMPlaying());
        ASSERT_TRUE(settleIn(target));
    }
}

TEST_F(GameLoadingTest, EveryViewShowsNowLoadingInTheCurrentLanguage) {
    startIn(CONST::SCENE_GAME);
    std::vector<std::string> seen;
    for (int language : {0, 1}) {
        GameSystem::Sys()->language(language);
        // Read after the language is set, so it is the text of that language.
        const std::string expected = text("TEXT_NOW_LOADING");
        seen.push_back(expected);
        GameLoading::LoadLevel(CONST::SCENE_HOME);
        // Each view is gone for a frame before the next: one is new where the last frame had none.
        int made = 0;
        // Both conditions are needed: the state returns to none while the last view is still
        // fading, and in between there are frames with a load under way but no view.
        for (bool hadView = false; loader().loadState != GameLoading::STATE_NONE || view(); frame()) {
            if (view() && !hadView) {
                EXPECT_EQ(view()->loadTextLabel->text(), expected) << "view " << made;
                ++made;
            }
            hadView = view() != nullptr;
        }
        // One view in the scene being left, one in the intermediate scene and one in the target.
        EXPECT_EQ(made, 3);
    }
    // Without a difference between the two languages the checks above would also pass for a fixed
    // text.
    EXPECT_NE(seen[0], seen[1]);
}

// ---- the login and the hub's queries on the way ----

TEST_F(GameLoadingTest, OnlyTheHubRunsItsThreeQueriesAndAlwaysAllThree) {
    struct Case {
        const char* target;
        std::vector<std::string> queries;
    } cases[] = {{CONST::SCENE_MENU, kHubQueries}, {CONST::SCENE_HOME, {}}, {CONST::SCENE_GAME, {}}};
    startIn(CONST::SCENE_GAME);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        mark();
        GameLoading::LoadLevel(c.target);
        ASSERT_TRUE(settleIn(c.target));
        // Compares the full list since the mark, so a query too many fails just as a missing one
        // does.
        EXPECT_EQ(actionsSinceMark(), c.queries);
    }
    // The ranking periods are asked again on every visit of the hub, though they are asked once.
    mark();
    GameLoading::LoadLevel(CONST::SCENE_MENU);
    ASSERT_TRUE(settleIn(CONST::SCENE_MENU));
    EXPECT_EQ(actionsSinceMark(), kHubQueries);
}

TEST_F(GameLoadingTest, EachQuerySetsOffAfterThePreviousReplyWhileTheTargetWaits) {
    // Each stalled answer holds its query open until the test completes it by hand. They are
    // scripted before startIn, which sets the standing answers.
    for (const std::string& action : kHubQueries) answer(action, FakeTransport::Answer::stalled());
    startIn(CONST::SCENE_GAME);
    GameLoading::LoadLevel(CONST::SCENE_MENU);
    for (size_t i = 0; i < kHubQueries.size(); ++i) {
        SCOPED_TRACE(kHubQueries[i]);
        ASSERT_GE(secondsUntil([&] { return count(kHubQueries[i]) == 1; }), 0);
        e().runFor(2); // no time-out of the loader's own: it waits
        // The first i + 1 queries: in the second round, for example, mission_info and
        // achievement_info but not yet game_rank_info.
        EXPECT_EQ(actionsSinceMark(),
                  std::vector<std::string>(kHubQueries.begin(), kHubQueries.begin() + i + 1));
        EXPECT_EQ(e().sceneName(), "GameLoading");
        EXPECT_EQ(loader().loadState, GameLoading::STATE_LOADING);
        // Just one request is open at a time, so the front one is the query of this round.
        // Completing it lets the next one go out.
        web().complete(web().stalledRequests().front(), FakeTransport::Answer::ok(success()));
    }
    ASSERT_TRUE(settleIn(CONST::SCENE_MENU));
}

TEST_F(GameLoadingTest, AFailedQueryCancelledFromItsPopupStillLetsTheChainGoOn) {
    // The failure is used up by the first achievement_info; a further one would get the standing
    // success.
    answer("achievement_info", FakeTransport::Answer::httpStatus(500));
    startIn(CONST::SCENE_GAME);
    GameLoading::LoadLevel(CONST::SCENE_MENU);
    PopupDriver popup(e());
    ASSERT_GE(secondsUntil([&] { return popup.open(); }), 0);
    EXPECT_EQ(popup.buttons(), (std::vector<std::string>{text("TEXT_BTN_RETRY"), text("TEXT_BTN_CANCEL")}));
    // Index 1 is Cancel in the button list checked above.
    ASSERT_TRUE(popup.press(1));
    ASSERT_TRUE(settleIn(CONST::SCENE_MENU));
    // The cancelled query is not sent again, and game_rank_info still follows it.
    EXPECT_EQ(actionsSinceMark(), kHubQueries);
}

TEST_F(GameLoadingTest, ARetriedQueryContinuesTheChainFromThePopupAboveTheLoadingView) {
    answer("mission_info", FakeTransport::Answer::httpStatus(500));
    startIn(CONST::SCENE_GAME);
    GameLoading::LoadLevel(CONST::SCENE_MENU);
    PopupDriver popup(e());
    ASSERT_GE(secondsUntil([&] { return popup.open(); }), 0);
    EXPECT_EQ(e().sceneName(), "GameLoading");
    ASSERT_NE(view(), nullptr);
    // Both under the intermediate scene's UI root, the popup drawn over the view.
    const std::vector<ui::Widget*> drawn = ui::UIRoot::first()->drawList();
    const auto at = [&](const eng::Object& o) {
        return std::find_if(drawn.begin(), drawn.end(), [&](ui::Widget* w) { return &w->object() == &o; });
    };
    // Both must be found before their places are compared; an end iterator for the popup would
    // make the comparison below pass without a popup.
    ASSERT_NE(at(view()->maskSprite->object()), drawn.end());
    ASSERT_NE(at(*MenuPopup::Current()->messageWindowObj), drawn.end());
    EXPECT_LT(at(view()->maskSprite->object()), at(*MenuPopup::Current()->messageWindowObj));

    ASSERT_TRUE(popup.press(0)); // Retry, tapped through the UI camera
    ASSERT_TRUE(settleIn(CONST::SCENE_MENU));
    // mission_info appears twice, once failed and once retried, and the other two follow only
    // after the retry.
    EXPECT_EQ(actionsSinceMark(), (std::vector<std::string>{"mission_info", "mission_info",
                                                            "achievement_info", "game_rank_info"}));
}

TEST_F(GameLoadingTest, WithoutALoginTheLoaderLogsInFirst) {
    struct Case {
        const char* target;
        std::vector<std::string> queries;
    } cases[] = {{CONST::SCENE_GAME, {}}, {CONST::SCENE_MENU, kHubQueries}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Repeats the fixture's set-up for each case, so that the login made in the first does not
        // carry over to the second.
        SetUp();
        startIn(CONST::SCENE_HOME, false);
        GameLoading::LoadLevel(c.target);
        ASSERT_TRUE(settleIn(c.target));
        EXPECT_TRUE(Networking::IsLogin());
        const std::vector<std::string> all = actionsSinceMark();
        ASSERT_FALSE(all.empty());
        // The loader's own login has to come before any query, so its first request leads the
        // list.
        EXPECT_EQ(all.front(), "user_register");
        EXPECT_EQ(count("user_bind"), 1u);
        EXPECT_EQ(gameActions(), c.queries); // after the login's own requests
    }
}

// ---- second loads ----

TEST_F(GameLoadingTest, ASecondLoadDuringTheFadeInOrTheIntermediateSceneOnlyChangesTheTarget) {
    struct Case {
        const char* when;
        std::function<bool()> reached;
    } cases[] = {
        {"fade-in", [this] { return loader().loadState == GameLoading::STATE_FADE_IN; }},
        {"intermediate scene", [this] { return e().sceneName() == "GameLoading"; }},
    };
    // Each round interrupts a load to the game at another point, one before the intermediate scene
    // and one inside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        SetUp();
        startIn(CONST::SCENE_HOME);
        GameLoading::LoadLevel(CONST::SCENE_GAME);
        ASSERT_GE(secondsUntil(c.reached), 0);
        frame();
        // Two calls in a row: the later one wins, and the target in between must leave neither a
        // scene nor a request behind.
        GameLoading::LoadLevel(CONST::SCENE_HOME);
        GameLoading::LoadLevel(CONST::SCENE_MENU);
        const std::vector<std::string> scenes = scenesOf(trace(4));
        EXPECT_EQ(scenes.back(), CONST::SCENE_MENU);
        // One visit to the intermediate scene shows that the running load was redirected and not
        // started over.
        EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "GameLoading"), 1);
        // The hub became the target halfway, even after the intermediate scene was current in the
        // second case, and its queries must still be run.
        EXPECT_EQ(actionsSinceMark(), kHubQueries);
        EXPECT_EQ(SceneProbe::starts, 1); // the hub's, once
        EXPECT_EQ(loader().loadState, GameLoading::STATE_NONE);
    }
}

TEST_F(GameLoadingTest, ALoadFromTheStartHookOfTheSceneJustLoadedStartsANewLoad) {
    startIn(CONST::SCENE_HOME);
    // The check on the count limits the extra load to the first start; without it each arriving
    // scene would ask for another load and the trace would not come to rest.
    SceneProbe::onStart = [] {
        if (SceneProbe::starts == 1) GameLoading::LoadLevel(CONST::SCENE_HOME);
    };
    GameLoading::LoadLevel(CONST::SCENE_GAME);
    const std::vector<Sample> samples = trace(6);
    // The intermediate scene appears twice: by the time the start hook runs, the first load no
    // longer takes a new target, so the call begins a full load of its own.
    EXPECT_EQ(scenesOf(samples),
              (std::vector<std::string>{"GameHome", "GameLoading", "GamePlay", "GameLoading", "GameHome"}));
    EXPECT_EQ(loader().loadState, GameLoading::STATE_NONE);
    EXPECT_TRUE(views().empty());
}

TEST_F(GameLoadingTest, ALoadDuringTheLastFadeOutKeepsItsViewToTheEnd) {
    startIn(CONST::SCENE_GAME);
    GameLoading::LoadLevel(CONST::SCENE_HOME);
    ASSERT_GE(secondsUntil([this] { return e().sceneName() == "GameHome" && view(); }), 0);
    e().runFor(0.6f); // the picture is gone; the mask fades
    StructLoading* fading = view();
    ASSERT_NE(fading, nullptr);
    // At this point the picture has shrunk and the mask has begun to fade, about 0.07 s into its
    // 0.4 s. The new fade-in takes over the same view, so the old fade-out must no longer destroy
    // it when it would have ended.
    GameLoading::LoadLevel(CONST::SCENE_GAME);
    // The old fade-out would end about 0.93 s after its view appeared, and 0.6 + 0.38 = 0.98 s is
    // past that. The new fade-in needs about 0.416 s, so it is still running.
    e().runFor(0.38f); // past the end of the old fade-out, before that of the new fade-in
    ASSERT_EQ(view(), fading) << "the old fade-out destroyed the view";
    // A 0.4 s fade-in from clear would be at about (0.38 - 0.016) / 0.4 = 0.91 here, while the old
    // fade-out would have left the mask near 0.
    EXPECT_GT(fading->maskSprite->alpha(), 0.85f);
    ASSERT_TRUE(settleIn(CONST::SCENE_GAME));
}

} // namespace
} // namespace quiz::test
