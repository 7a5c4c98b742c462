// The ranked-mode popup in the real hub scene, opened by the hub from the mode's information answer:
// its texts per mode, the rank label, the top list's placeholders and the player's own row, presses
// during its animations, and the answer sent only once the card has closed.
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "gameplay/PopupModeInfo.h"
#include "menus/MenuWorld.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/UiPointer.h"

namespace quiz::test {
namespace {

// Opens the ranked-mode popup the way the game does and checks what it shows and when it reacts.
// SetUp loads one hub per test and keeps its popup; openWith scripts the server's answer, starts
// the launch on the hub and waits for the popup to become active. That moment is the start of the
// opening animation, so a test that wants to press something first lets it finish, as openSettled
// does. Loops reuse the same popup, which means each case has to close it before the next one
// opens it.
class PopupModeInfoTest : public GameMenuFixture {
protected:
    // The popup is looked up only after load(), since it belongs to the hub that load() creates.
    void SetUp() override {
        GameMenuFixture::SetUp();
        load();
        popup = hub->popupModeInfo.get();
        ASSERT_NE(popup, nullptr);
        runFor(0.1f); // the world's start and the lobby message's answer
    }
    // The mode's information answered with `info`, then the launch as the world's button starts it.
    void openWith(int mode, const char* query, const std::string& info) {
        // The answer is scripted before the click, because the click sends the request that leads
        // to the popup. The limit on the wait turns a popup that never opens into a failure.
        answer(query, success(json(info)));
        hub->onReceiveMenuWorldClick(mode);
        ASSERT_TRUE(e().runUntil([&] { return popup->object().activeSelf(); }, 120));
    }
    void openSettled(const std::string& info) {
        openWith(GameMenu::MODE_CHALLENGE, Networking::ACTION_CHALLENGE_INFO, info);
        // Long enough for the opening to end; animating() confirms it, so presses made after this
        // helper count.
        runFor(0.6f);
        ASSERT_FALSE(popup->animating());
    }
    void tap(const eng::Ref<eng::Object>& button) { UiPointer(e()).tap(*button); }
    static std::string text(const eng::Ref<ui::Label>& label) { return label->text(); }
    static bool shown(const eng::Object& o) { return o.activeInHierarchy(); }
    // Exact comparison is meant: the label must carry the very colour the popup names, not a close
    // one.
    static bool colorIs(const ui::Label& label, eng::Color c) {
        const eng::Color l = label.color();
        return l.r == c.r && l.g == c.g && l.b == c.b && l.a == c.a;
    }

    PopupModeInfo* popup = nullptr;
};

TEST_F(PopupModeInfoTest, TheTextsOfEachMode) {
    struct Case {
        int mode;
        const char* query;
        const char* title;
        const char* rules;
        // Null where the shown text is not the answer's own string; the expected text is then
        // sys().gameBestResult.
        const char* best; // as the answer gives it
    };
    const Case cases[] = {
        {GameMenu::MODE_CHALLENGE, Networking::ACTION_CHALLENGE_INFO, CONST::TEXT_MODE_CHELLANGE,
         CONST::TEXT_INFO_CHALLENGE, "900"},
        {GameMenu::MODE_TIME_ATTACK, Networking::ACTION_TIME_ATK_INFO, CONST::TEXT_MODE_TIME,
         CONST::TEXT_INFO_TIME_ATTACK, nullptr},
        {GameMenu::MODE_SURVIVAL, Networking::ACTION_SURVIVAL_INFO, CONST::TEXT_MODE_SURVIVAL,
         CONST::TEXT_INFO_SURVIVAL, "900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // One answer serves all modes: it holds both a best score and a best time, so each mode
        // has to pick its own.
        openWith(c.mode, c.query,
                 R"({"cost":35,"prize":1200,"rank":4,"best_score":"900","best_time":80,"top_three_rank":[]})");
        EXPECT_EQ(text(popup->titleLabel), sys().getText(c.title));
        EXPECT_EQ(text(popup->playInfoLabel), sys().getText(c.rules));
        EXPECT_EQ(text(popup->weekPrizeLabel), sys().getText(CONST::TEXT_INFO_WEEK_PRIZE));
        EXPECT_EQ(text(popup->weekPrizeValueLabel), "1200");
        EXPECT_EQ(text(popup->costLabel), sys().getText(CONST::TEXT_INFO_TICKET));
        EXPECT_EQ(text(popup->costValueLabel), "35");
        EXPECT_EQ(text(popup->btnOKLabel), sys().getText(CONST::TEXT_BTN_BACK));
        EXPECT_EQ(text(popup->prizeInfo01Label), sys().getText(CONST::TEXT_INFO_PRIZE_INFO_01));
        EXPECT_EQ(text(popup->prizeInfo02Label), sys().getText(CONST::TEXT_INFO_PRIZE_INFO_02));
        EXPECT_EQ(text(popup->playerNameLabel), Networking::GetPlayerName());
        EXPECT_EQ(text(popup->playerScoreLabel), c.best ? std::string(c.best) : sys().gameBestResult);
        // Needed for time attack, where an empty label would otherwise equal an empty
        // gameBestResult and pass.
        EXPECT_FALSE(text(popup->playerScoreLabel).empty());
        EXPECT_TRUE(shown(popup->playerRankLabel->object()));
        EXPECT_EQ(text(popup->playerRankLabel), "NO.4");
        // The opening must end first, or the close tap would be ignored.
        runFor(0.6f);
        tap(popup->btnCloseObj);
        runFor(0.6f);
        // If the popup were still active, the next openWith would return at once and the checks
        // would read the previous mode's texts.
        ASSERT_FALSE(popup->object().activeSelf());
    }
    // A mode without rules of its own leaves the title and rules as they were.
    popup->open(GameMenu::MODE_SYLA, nullptr, "");
    // Compares with survival because it is the last row of the table; reordering the cases changes
    // what must be left here.
    EXPECT_EQ(text(popup->titleLabel), sys().getText(CONST::TEXT_MODE_SURVIVAL));
    EXPECT_EQ(text(popup->playInfoLabel), sys().getText(CONST::TEXT_INFO_SURVIVAL));
}

TEST_F(PopupModeInfoTest, APlayerWithoutARankSeesNoRankLabel) {
    // Rank 0 stands for no rank: the label is hidden instead of reading "NO.0".
    openSettled(R"({"cost":35,"prize":1200,"rank":0,"best_score":"900","top_three_rank":[]})");
    EXPECT_FALSE(shown(popup->playerRankLabel->object()));
}

TEST_F(PopupModeInfoTest, TheTopListRowByRow) {
    // The player's id is read at run time and spliced into the second case's list, so that exactly
    // one entry matches it.
    const std::string me = Networking::GetPlayerUID().value_or("?");
    struct Case {
        const char* name;
        std::string tops;
        std::vector<int> mine; // rows of the player's own entry; every other filled row is not
        size_t filled;
    };
    // The order matters for the reused rows: the second case fills three of them, and the empty
    // list after it must turn them back into placeholders.
    const Case cases[] = {
        {"a short list shows placeholders", R"([{"uid":"u-9","name":"Ann","value":"1500"}])", {}, 1},
        {"the player's own entry in the focus colour",
         R"([{"uid":"u-9","name":"Ann","value":"1500"},{"uid":")" + me +
             R"(","name":"Me","value":"1400"},{"uid":"u-8","name":"Bo","value":"1300"}])",
         {1},
         3},
        {"an empty list: placeholders only", "[]", {}, 0},
    };
    // The longest list has three entries, and the checks index that many rows.
    ASSERT_GE(popup->rankLineObj.size(), 3u);
    ASSERT_FALSE(colorIs(*popup->rankNameLabel[0], popup->focusColor()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSettled(R"({"cost":35,"prize":1200,"rank":2,"best_score":"1400","top_three_rank":)" + c.tops + "}");
        // Runs over the popup's rows, not the list's entries, so rows beyond the list are checked
        // too: with one entry, row 0 shows a name and score and the others a placeholder.
        for (size_t i = 0; i < popup->rankLineObj.size(); ++i) {
            SCOPED_TRACE(i);
            const bool filled = i < c.filled;
            EXPECT_EQ(shown(*popup->rankLineObj[i]), !filled);
            const ui::Label& name = *popup->rankNameLabel[i];
            const ui::Label& score = *popup->rankScoreLabel[i];
            EXPECT_EQ(shown(name.object()), filled);
            EXPECT_EQ(shown(score.object()), filled);
            if (!filled) continue;
            // Expected texts come from the lists the game keeps after reading the answer, which
            // have to line up with the rows by index.
            EXPECT_EQ(name.text(), sys().gameTopsName[i]);
            EXPECT_EQ(score.text(), sys().gameTopsResult[i]);
            const bool mine = std::ranges::count(c.mine, static_cast<int>(i)) > 0;
            // Rows that are not the player's are checked for the plain colour as well, so
            // colouring the whole list would fail.
            const eng::Color expected = mine ? popup->focusColor() : popup->notFocusColor();
            EXPECT_TRUE(colorIs(name, expected));
            EXPECT_TRUE(colorIs(score, expected));
        }
        tap(popup->btnCloseObj);
        runFor(0.6f);
    }
}

TEST_F(PopupModeInfoTest, PressesDuringItsAnimationsAreIgnoredAndTheAnswerComesAfterTheClose) {
    // Uses openWith rather than openSettled so that the opening is still running at the first tap.
    openWith(GameMenu::MODE_CHALLENGE, Networking::ACTION_CHALLENGE_INFO,
             R"({"cost":0,"prize":1200,"rank":2,"best_score":"1400","top_three_rank":[]})");
    ui::Widget& page1 = *popup->page01Widget;
    ui::Widget& page2 = *popup->page02Widget;
    EXPECT_TRUE(shown(page1.object()));
    EXPECT_FALSE(shown(page2.object()));
    runFor(0.1f);
    // Clears sounds made so far; the counts further down include only presses from here on.
    sounds->plays.clear();
    tap(popup->btnCloseObj); // during the opening
    EXPECT_TRUE(sounds->plays.empty());
    // With the earlier 0.1 s this passes the opening. Still being active shows that the ignored
    // close was dropped, not kept for later.
    runFor(0.5f);
    EXPECT_TRUE(popup->object().activeSelf());

    tap(popup->btnInfoObj);
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
    // Ignored like the close above: once the page has turned, no new challenge has been requested.
    tap(popup->btnPlayObj); // during the page turn
    runFor(0.6f);
    EXPECT_FALSE(shown(page1.object()));
    EXPECT_TRUE(shown(page2.object()));
    EXPECT_FLOAT_EQ(page2.alpha(), 1);
    EXPECT_EQ(count(Networking::ACTION_NEW_CHALLENGE), 0u);

    tap(popup->btnOKObj);
    runFor(0.6f);
    EXPECT_TRUE(shown(page1.object()));
    EXPECT_FALSE(shown(page2.object()));

    // Scripted only now, just before the one play press that should lead to a request.
    answer(Networking::ACTION_NEW_CHALLENGE, success(json(R"({"game_id":3})")));
    tap(popup->btnPlayObj);
    tap(popup->btnCloseObj); // during the close
    // The three sounds are info, OK and play; the close tapped right after play adds none.
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 3);
    // The close is bracketed: after 0.3 s the card is still active and nothing has been sent, and
    // after 0.7 s it is gone and the request is out.
    runFor(0.3f);
    EXPECT_TRUE(popup->object().activeSelf());
    EXPECT_EQ(count(Networking::ACTION_NEW_CHALLENGE), 0u) << "no answer before the close ends";
    runFor(0.4f);
    EXPECT_FALSE(popup->object().activeSelf());
    EXPECT_EQ(count(Networking::ACTION_NEW_CHALLENGE), 1u) << "the play answer, not the close";
}

} // namespace
} // namespace quiz::test
