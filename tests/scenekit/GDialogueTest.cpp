// The dialogue box through a fake font (one unit per Latin character, two per CJK one, every line two
// units tall): break tags, key-word runs, wrapping, line placement, typing and its end callback.
#include "scenekit/GDialogue.h"

#include "engine/core/Utf8.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using eng::Color;
// Black is the colour expected for text outside key-word tags, since the fixture sets no other
// default.
const Color kBlack{0, 0, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

// One recorded updateDrawText call. x is the left edge of the run and y the top edge of its line,
// with y growing upwards.
struct Draw {
    int line;
    std::string text;
    float x, y;
    Color color;
};

// Stands in for a real back-end: its metrics are simple enough to work out positions by hand, and
// it records what the dialogue asks for instead of drawing.
class FakeFont : public GDialogue::Font {
    ENG_COMPONENT(FakeFont, GDialogue::Font)
public:
    int inits = 0;
    eng::Object* initObject = nullptr;
    std::vector<std::string> prepared;
    // The starting value -1, here and in opacity, marks a call that has not happened, because real
    // line counts and alphas are not negative.
    int begunWith = -1;
    bool ended = false;
    std::vector<Draw> draws; // of the latest begin-draw
    float opacity = -1;

    void initFont(eng::Object* o) override {
        ++inits;
        initObject = o;
    }
    void prepareText(const std::string& text) override { prepared.push_back(text); }
    float getStringWidth(const std::string& text) override {
        float w = 0;
        // Width is counted over decoded characters, not bytes: a CJK character takes three bytes
        // in UTF-8 but must count as 2 units.
        for (char32_t c : eng::Utf8::decode(text)) w += c >= 256 ? 2 : 1;
        return w;
    }
    // Height ignores the text, so an empty line takes up as much room as a full one.
    float getStringHeight(const std::string&) override { return 2; }
    void setDrawTextOpacity(float alpha) override { opacity = alpha; }
    // Clearing here keeps the record to a single pass, and resetting the flag means a true value
    // later proves that this pass, not an earlier one, was finished.
    void beginDrawText(int n) override {
        begunWith = n;
        ended = false;
        draws.clear();
    }
    void updateDrawText(int line, const std::string& text, float x, float y, Color c) override {
        draws.push_back({line, text, x, y, c});
    }
    void endDrawText() override { ended = true; }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Draw& d : draws) out.push_back(d.text);
        return out;
    }
};

// Receives the typing callback. The dialogue knows it by object and method name, so the method
// must be bound under the same string that typeEndCallback holds.
class TypeEndRecorder : public eng::Component {
    ENG_COMPONENT(TypeEndRecorder, eng::Component)
public:
    int calls = 0;
    void onTypeEnd() { ++calls; }
    static void bindMethods(eng::ClassInfo& c) { c.bind("onTypeEnd", &TypeEndRecorder::onTypeEnd); }
};

class GDialogueTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Object* o = e().createObject("Dialogue");
        font = o->addComponent<FakeFont>();
        dialogue = o->addComponent<GDialogue>();
        // The font is assigned as a field, as a loaded scene would do, and not through
        // setDialogueFont. Initialising it is therefore left to the dialogue, which the tests
        // check through the init count.
        dialogue->dialogueFont = font;
        dialogue->dialogueSize = {100, 20};
        // The box is 100 wide, far more than the short texts need, so lines break just at tags
        // unless a test narrows it.
        dialogue->keyWordDefines.push_back({"<r>", "</r>", kRed});
    }

    std::vector<std::string> lineStrings() const {
        std::vector<std::string> out;
        // The optional is dereferenced unchecked, so call this after a text has been laid out with
        // a font; without a font it holds no value.
        for (const auto& l : *dialogue->editTexts) out.push_back(l.getString());
        return out;
    }
    // The index is not checked, so assert the line count before reading a line.
    const GDialogue::EditLineText& line(int k) const {
        return (*dialogue->editTexts)[static_cast<size_t>(k)];
    }

    FakeFont* font = nullptr;
    GDialogue* dialogue = nullptr;
};

struct SplitCase {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};
// GoogleTest finds this overload by the argument's type and prints the case name on failure in
// place of the raw bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class DialogueSplit : public GDialogueTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(DialogueSplit, BreakTagsMakeLines) {
    dialogue->setDialogueText(GetParam().text);
    EXPECT_EQ(lineStrings(), GetParam().lines);
    EXPECT_EQ(dialogue->getLineCount(), static_cast<int>(GetParam().lines.size()));
}

// A tag ends the line before it, so a leading tag gives an empty first line, while a trailing one
// opens no further line. An empty text gives a laid-out list with no lines, which differs from no
// layout at all.
INSTANTIATE_TEST_SUITE_P(Texts, DialogueSplit,
                         ::testing::Values(SplitCase{"TwoTagsInARow", "a[/br][/br]b", {"a", "", "b"}},
                                           SplitCase{"TrailingTag", "ab[/br]", {"ab"}},
                                           SplitCase{"LeadingTag", "[/br]ab", {"", "ab"}},
                                           SplitCase{"NoTag", "ab", {"ab"}}, SplitCase{"Empty", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two lists run in parallel: runs[i] is drawn in colors[i], so they must have the same length.
struct RunCase {
    const char* name;
    const char* text;
    std::vector<std::string> runs;
    std::vector<Color> colors;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class DialogueKeyWords : public GDialogueTest, public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override {
        GDialogueTest::SetUp();
        dialogue->keyWordDefines.push_back({"<b>", "</b>", kBlue});
        // Same header as the next one: the later define wins.
        dialogue->keyWordDefines.push_back({"[", "]", kBlue});
        // The two defines share a header but not a footer, so the text "[x}y]" reveals which was
        // chosen: green ends the word at "}", while blue would have run on to "]".
        dialogue->keyWordDefines.push_back({"[", "}", kGreen});
    }
};

TEST_P(DialogueKeyWords, TagsBecomeColouredRuns) {
    const RunCase& c = GetParam();
    dialogue->setDialogueText(c.text);
    ASSERT_EQ(dialogue->getLineCount(), 1);
    EXPECT_EQ(line(0).texts, c.runs);
    EXPECT_EQ(line(0).textColors, c.colors);
}

// A header counts if its footer follows, and it takes the nearest one: in "x<r>y <r>z</r>w" the
// first header pairs with the footer, so the second stays as plain text inside the red run. After
// a key word the rest of the line becomes a black run even when it is empty, which is why
// "<r>hi</r>" gives two runs.
INSTANTIATE_TEST_SUITE_P(
    Texts, DialogueKeyWords,
    ::testing::Values(
        RunCase{"WordInsideSentence", "say <r>hi</r> now", {"say ", "hi", " now"}, {kBlack, kRed, kBlack}},
        RunCase{"LoneHeaderIsPlain", "a <r>b", {"a <r>b"}, {kBlack}},
        RunCase{"LoneHeaderThenPair", "x<b>y <r>z</r>w", {"x<b>y ", "z", "w"}, {kBlack, kRed, kBlack}},
        RunCase{
            "HeaderPairsWithTheNextFooter", "x<r>y <r>z</r>w", {"x", "y <r>z", "w"}, {kBlack, kRed, kBlack}},
        RunCase{"PairAtStartLeavesEmptyTail", "<r>hi</r>", {"hi", ""}, {kRed, kBlack}},
        RunCase{"EmptyKeyWordKept", "a<r></r>b", {"a", "", "b"}, {kBlack, kRed, kBlack}},
        RunCase{"EarliestHeaderFirst", "<b>1</b><r>2</r>", {"1", "2", ""}, {kBlue, kRed, kBlack}},
        RunCase{"LaterDefineWinsSamePlace", "[x}y]", {"x", "y]"}, {kGreen, kBlack}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    float width;
    const char* text;
    std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class DialogueWrap : public GDialogueTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(DialogueWrap, LinesFitTheBox) {
    // The width has to be set before the text, because setDialogueText wraps at once.
    dialogue->dialogueSize = {GetParam().width, 20};
    dialogue->setDialogueText(GetParam().text);
    EXPECT_EQ(lineStrings(), GetParam().lines);
}

// A Latin word is measured with the comma and space after it: "hello, " is 7 and "big " is 4, so
// 11 exceeds 10 and "big" moves down although "hello, big" alone would fit. CJK text may break
// between characters: at width 5 two of them take 4 and a third would make 6. A word wider than
// the box stays on the line it starts, without an empty line before it.
INSTANTIATE_TEST_SUITE_P(
    Texts, DialogueWrap,
    ::testing::Values(
        WrapCase{"LatinBetweenWordsKeepingComma", 10, "hello, big world", {"hello, ", "big world"}},
        WrapCase{"LatinFitsExactly", 9, "big world", {"big world"}},
        WrapCase{"LatinWordMovesWhole", 4, "x ab.", {"x ", "ab."}},
        WrapCase{"CjkAnyTwoCharacters", 5, "一二三四五", {"一二", "三四", "五"}},
        WrapCase{"CjkThatDoesNotFitStartsLine", 3, "ab一", {"ab", "一"}},
        WrapCase{"OverWideLeadingWordNoEmptyLine", 5, "abcdefgh ij", {"abcdefgh ", "ij"}}),
    [](const auto& info) { return std::string(info.param.name); });

// "aa " takes 3 units and "bbb " 4, which fills the width of 7 exactly, so "cc" wraps. The break
// falls inside the key word, so both halves must carry red, and the empty black tail goes with the
// second line.
TEST_F(GDialogueTest, RunSpanningBreakIsCutIntoTwoRunsOfItsColour) {
    dialogue->dialogueSize = {7, 20};
    dialogue->setDialogueText("aa <r>bbb cc</r>");
    ASSERT_EQ(dialogue->getLineCount(), 2);
    EXPECT_EQ(line(0).texts, (std::vector<std::string>{"aa ", "bbb "}));
    EXPECT_EQ(line(0).textColors, (std::vector<Color>{kBlack, kRed}));
    EXPECT_EQ(line(1).texts, (std::vector<std::string>{"cc", ""}));
    EXPECT_EQ(line(1).textColors, (std::vector<Color>{kRed, kBlack}));
    // The length counts characters across the runs of the line: 3 + 4.
    EXPECT_EQ(line(0).textLength, 7);

    // Draws come line by line and run by run: "aa ", "bbb ", "cc", then the empty tail. Each x is
    // the line start plus the widths before it, so the tail is at -3.5 + 2 = -1.5.
    ASSERT_EQ(font->draws.size(), 4u);
    const Draw& cc = font->draws[2];
    EXPECT_EQ(cc.line, 1);
    EXPECT_EQ(cc.text, "cc");
    EXPECT_EQ(cc.color, kRed);
    EXPECT_FLOAT_EQ(cc.x, -3.5f);             // box left edge, centre anchor
    EXPECT_FLOAT_EQ(font->draws[3].x, -1.5f); // after "cc"
    EXPECT_FLOAT_EQ(font->draws[1].x, -0.5f); // after "aa "
}

// The pairs x0, y0 and x1, y1 are the expected left and top edges of the first and the second
// line.
struct PlaceCase {
    const char* name;
    GDialogue::Anchor anchor;
    GDialogue::Align align;
    GDialogue::Adjust adjust;
    float x0, y0, x1, y1;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class DialoguePlacement : public GDialogueTest, public ::testing::WithParamInterface<PlaceCase> {};

// Box 10 x 8 at (100, 50), lines "abcd" and "ab" two units tall, one unit apart: a block 5 tall.
TEST_P(DialoguePlacement, LinesSitByAnchorAlignAndAdjust) {
    const PlaceCase& c = GetParam();
    // The box, spacing and placement are set first because setDialogueText lays out and draws
    // immediately; changing these fields later would not move what has been drawn.
    dialogue->dialogueSize = {10, 8};
    dialogue->dialogueCenter = {100, 50};
    dialogue->lineSpacing = 1;
    dialogue->dialogueAnchor = c.anchor;
    dialogue->dialogueAlign = c.align;
    dialogue->dialogueAdjust = c.adjust;
    dialogue->setDialogueText("abcd[/br]ab");
    EXPECT_EQ(font->begunWith, 2);
    EXPECT_TRUE(font->ended);
    ASSERT_EQ(font->draws.size(), 2u);
    EXPECT_FLOAT_EQ(font->draws[0].x, c.x0);
    EXPECT_FLOAT_EQ(font->draws[0].y, c.y0);
    EXPECT_FLOAT_EQ(font->draws[1].x, c.x1);
    EXPECT_FLOAT_EQ(font->draws[1].y, c.y1);
}

using A = GDialogue::Anchor;
using V = GDialogue::Align;
using H = GDialogue::Adjust;
// The anchor names the point of the box that lies on the centre. For BottomRight the box spans x
// 90 to 100 and y 50 to 58: the block's top is 50 + 5 = 55 and the next line's 55 - 2 - 1 = 52,
// while right alignment gives 100 - 4 = 96 and 100 - 2 = 98. An anchor outside the enum leaves the
// box centred, so its left edge is 95 and its top 54.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DialoguePlacement,
    ::testing::Values(PlaceCase{"CentredBlock", A::MidCenter, V::Middle, H::Center, 98, 52.5f, 99, 49.5f},
                      PlaceCase{"TopLeftStartsAtCentre", A::TopLeft, V::Top, H::Left, 100, 50, 100, 47},
                      PlaceCase{"BottomRight", A::BotRight, V::Bottom, H::Right, 96, 55, 98, 52},
                      PlaceCase{"TopCenterTopLeft", A::TopCenter, V::Top, H::Left, 95, 50, 95, 47},
                      PlaceCase{"MidRightBottomCenter", A::MidRight, V::Bottom, H::Center, 93, 51, 94, 48},
                      PlaceCase{"UnknownAnchorNoOffset", static_cast<A>(42), V::Top, H::Left, 95, 54, 95,
                                51}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GDialogueTest, DrawnAlphaIsTheDialoguesNotTheRunColours) {
    // The run colour has its own alpha of 0.2 so that it can be told from the dialogue's 0.5,
    // which must replace it while the red stays.
    dialogue->keyWordDefines[0].keyWordColor = {1, 0, 0, 0.2f};
    dialogue->setDialogueText("a<r>b</r>");
    dialogue->setDialogueOpacity(0.5f);
    // The opacity goes straight to the font without a redraw; the refresh below then checks that
    // new draws use the same alpha.
    EXPECT_FLOAT_EQ(font->opacity, 0.5f);
    dialogue->refresh();
    ASSERT_EQ(font->draws.size(), 3u);
    for (const Draw& d : font->draws) EXPECT_FLOAT_EQ(d.color.a, 0.5f) << d.text;
    EXPECT_FLOAT_EQ(font->draws[1].color.r, 1);
}

TEST_F(GDialogueTest, TextIsPreparedWholeBeforeMeasuring) {
    dialogue->setDialogueText("a<r>b</r>[/br]c");
    // The raw text goes to the font in one call, tags included, so the glyphs of every run are
    // ready before a width is asked for.
    EXPECT_EQ(font->prepared, (std::vector<std::string>{"a<r>b</r>[/br]c"}));
    EXPECT_EQ(font->inits, 1);
    EXPECT_EQ(font->initObject, &dialogue->object());
    dialogue->setDialogueText("d");
    // A second text prepares again but must not initialise the font again.
    EXPECT_EQ(font->inits, 1);
}

class DialogueTyping : public GDialogueTest {
protected:
    void SetUp() override {
        GDialogueTest::SetUp();
        eng::Object* listener = e().createObject("Listener");
        recorder = listener->addComponent<TypeEndRecorder>();
        // Typing is switched on before any text is set, because setDialogueText decides whether
        // the text starts typing or shows whole.
        dialogue->useTyping = true;
        dialogue->typeEndListener = listener;
        dialogue->typeEndCallback = "onTypeEnd";
    }
    // One frame long enough for one character.
    void tick() { frame(0.04f); }

    TypeEndRecorder* recorder = nullptr;
};

TEST_F(DialogueTyping, LinesOfFourZeroAndTwoCallBackOnceAfterTheLast) {
    dialogue->setDialogueText("abcd[/br][/br]ef");
    EXPECT_TRUE(dialogue->isTypeWriting());
    // The first character is visible as soon as the text is set, before any frame has passed.
    EXPECT_EQ(font->texts(), (std::vector<std::string>{"a"}));
    // The empty line shows nothing while it is typed; once passed, its one empty run is drawn.
    const std::vector<std::vector<std::string>> shown = {{"ab"},   {"abc"},           {"abcd"},
                                                         {"abcd"}, {"abcd", "", "e"}, {"abcd", "", "ef"}};
    // Six ticks follow the first character: three finish "abcd", one is spent on the empty line,
    // and two type "ef". No callback may come yet, not even when the last character appears.
    for (size_t t = 0; t < shown.size(); ++t) {
        tick();
        EXPECT_EQ(font->texts(), shown[t]) << "tick " << t + 1;
        EXPECT_EQ(recorder->calls, 0) << "tick " << t + 1;
    }
    // The callback needs one more tick, the one that moves past the last line. The line index then
    // equals the line count, 3, which marks the end.
    tick();
    EXPECT_EQ(recorder->calls, 1);
    EXPECT_FALSE(dialogue->isTypeWriting());
    EXPECT_EQ(dialogue->typingLineIndex, 3);
    // Further frames must not repeat the callback.
    frames(20, 0.04f);
    EXPECT_EQ(recorder->calls, 1);
}

TEST_F(DialogueTyping, AtMostOneCharacterPerFrameAndNoneBelowTheTickTime) {
    dialogue->setDialogueText("abcd");
    // The index names the last character shown, so 0 already means "a". One frame of 0.02 is too
    // short, but the time adds up and the second frame reaches the tick.
    frame(0.02f);
    EXPECT_EQ(dialogue->typingTextIndex, 0);
    frame(0.02f);
    EXPECT_EQ(dialogue->typingTextIndex, 1);
    // A very long frame does not catch up: even 5 seconds move the text on by a single character.
    frame(5.0f);
    EXPECT_EQ(dialogue->typingTextIndex, 2);
    EXPECT_EQ(font->texts(), (std::vector<std::string>{"abc"}));
}

// After two ticks the index is 2, the "c" inside the red run. That run is cut after the character
// but keeps its colour and its place, 2 units right of "ab".
TEST_F(DialogueTyping, TypingLineShowsKeyWordRunUpToTheCharacter) {
    dialogue->setDialogueText("ab<r>cd</r>");
    tick();
    tick();
    ASSERT_EQ(font->draws.size(), 2u);
    EXPECT_EQ(font->draws[1].text, "c");
    EXPECT_EQ(font->draws[1].color.r, 1);
    EXPECT_FLOAT_EQ(font->draws[1].x, font->draws[0].x + 2);
}

TEST_F(DialogueTyping, EndTypeWritingShowsAllWithoutCallbackAndRefreshRestarts) {
    dialogue->setDialogueText("abcd[/br]ef");
    tick();
    // Ending early draws the full text at once. It counts as a skip, not as a finished typing, so
    // the listener hears nothing even after many more frames.
    dialogue->endTypeWriting();
    EXPECT_FALSE(dialogue->isTypeWriting());
    EXPECT_EQ(font->texts(), (std::vector<std::string>{"abcd", "ef"}));
    frames(10, 0.04f);
    EXPECT_EQ(recorder->calls, 0);

    // Refreshing lays the same text out again and starts typing from its first character.
    dialogue->refresh();
    EXPECT_TRUE(dialogue->isTypeWriting());
    EXPECT_EQ(font->texts(), (std::vector<std::string>{"a"}));
}

// With typing off the time counter must stay at 0, so frames cannot advance anything or trigger
// the end.
TEST_F(DialogueTyping, WithoutTypingEverythingShowsAndTheClockStands) {
    dialogue->useTyping = false;
    dialogue->setDialogueText("abcd[/br]ef");
    frames(5, 0.04f);
    EXPECT_EQ(font->texts(), (std::vector<std::string>{"abcd", "ef"}));
    EXPECT_FALSE(dialogue->isTypeWriting());
    EXPECT_EQ(dialogue->typingTimeCout, 0);
}

TEST_F(GDialogueTest, WithoutFontNothingIsLaidOutAndTheClockStands) {
    // Nothing can be measured without a font, so the lines stay unset, not empty, and typing does
    // not start although it is enabled.
    dialogue->dialogueFont = nullptr;
    dialogue->useTyping = true;
    dialogue->setDialogueText("abc");
    frames(3, 0.04f);
    EXPECT_EQ(dialogue->getLineCount(), 0);
    EXPECT_FALSE(dialogue->editTexts.has_value());
    EXPECT_EQ(dialogue->typingTimeCout, 0);
    EXPECT_FALSE(dialogue->isTypeWriting());
    // Passing null is allowed and leaves the dialogue without a font.
    dialogue->setDialogueFont(nullptr);
    EXPECT_EQ(dialogue->dialogueFont.get(), nullptr);
}

// No method is called here: the fields are filled as a scene would fill them, and the first frame
// must initialise the font, lay out the content and draw it.
TEST_F(GDialogueTest, SceneSetFontAndContentShowBeforeTheFirstFrame) {
    dialogue->autoSetContentText = true;
    dialogue->contentText = "hi[/br]there";
    frame();
    EXPECT_EQ(font->inits, 1);
    EXPECT_TRUE(dialogue->isInitFont);
    EXPECT_EQ(lineStrings(), (std::vector<std::string>{"hi", "there"}));
    EXPECT_EQ(font->texts(), (std::vector<std::string>{"hi", "there"}));
}

TEST_F(GDialogueTest, TextReachesTheDialogueByMessage) {
    // The object is found by name and the method by its bound string, so renaming either breaks
    // callers that the compiler does not check. The frame gives the posted message time to arrive.
    e().postToNamed("Dialogue", "setDialogueText", std::string("x[/br]y"));
    frame();
    EXPECT_EQ(dialogue->getLineCount(), 2);
}

TEST_F(GDialogueTest, EmptyTagsAreReportedInsteadOfLoopingForever) {
    // An empty tag matches at every position without consuming text, so a search for it would make
    // no progress. Both kinds are ignored: "[/br]" stays in the line as plain text, and the valid
    // "<r>" define after the empty one still works.
    dialogue->breakTag = "";
    dialogue->keyWordDefines.insert(dialogue->keyWordDefines.begin(), {"", "x", kBlue});
    dialogue->setDialogueText("a[/br]b<r>c</r>");
    EXPECT_EQ(lineStrings(), (std::vector<std::string>{"a[/br]bc"}));
    EXPECT_EQ(line(0).textColors, (std::vector<Color>{kBlack, kRed, kBlack}));
    EXPECT_TRUE(e().log().contains("empty break tag"));
}

// front is the run up to and including the character at index, and back is the remainder of that
// run.
struct ClipCase {
    int index;
    int clip;
    const char* front; // null past the end
    const char* back;
};

// Indices count characters, not bytes, across all runs. The empty red run holds no character, so
// index 2 goes to run 2 and splits it into "中" and "文x". Index 5 is the length and -1 lies before
// the start; neither has a run, so the result is -1 and no text.
TEST(GDialogueEditLineText, FindsTheRunAndSplitsItAtACharacter) {
    GDialogue::EditLineText line;
    line.append("ab", kBlack);
    line.append("", kRed);
    line.append("中文x", kBlue);
    line.apply();
    EXPECT_EQ(line.textLength, 5);
    EXPECT_EQ(line.getString(), "ab中文x");
    EXPECT_FALSE(line.clipTextTemp.has_value());
    const ClipCase cases[] = {{0, 0, "a", "b"},          {1, 0, "ab", ""},    {2, 2, "中", "文x"},
                              {3, 2, "中文", "x"},       {4, 2, "中文x", ""}, {5, -1, nullptr, nullptr},
                              {-1, -1, nullptr, nullptr}};
    for (const ClipCase& c : cases) {
        EXPECT_EQ(line.findClip(c.index), c.clip) << c.index;
        const auto front = line.findClipText(c.index, true);
        const auto back = line.findClipText(c.index, false);
        // This has to be an assert, because the lines below dereference the optionals.
        ASSERT_EQ(front.has_value(), c.front != nullptr) << c.index;
        if (c.front) {
            EXPECT_EQ(*front, c.front) << c.index;
            EXPECT_EQ(*back, c.back) << c.index;
        }
    }
}

// A line nothing was appended to must not gain an empty run from apply(); it has length 0, and
// looking up its first character finds nothing.
TEST(GDialogueEditLineText, ApplyWithNothingAppendedGivesAnEmptyLine) {
    GDialogue::EditLineText line;
    line.apply();
    EXPECT_TRUE(line.texts.empty());
    EXPECT_TRUE(line.textColors.empty());
    EXPECT_EQ(line.textLength, 0);
    EXPECT_EQ(line.findClip(0), -1);
}

} // namespace
} // namespace quiz::test
