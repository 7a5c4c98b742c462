/*
 * Turns a text into coloured, wrapped lines and draws them through a font, at once or one
 * character at a time. setDialogueText splits the text at the break tag, cuts each piece into
 * colour runs, finds the wrap positions on the joined runs and stores the lines in editTexts.
 * updateText lays out the stored lines and redraws them from the start each time. While typing,
 * update moves typingLineIndex and typingTextIndex and calls updateText; a line index equal to the
 * line count means that typing is over. Positions within lines count characters, not UTF-8 bytes;
 * the tag search works on bytes.
 */
#include "scenekit/GDialogue.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#include <algorithm>

namespace {

// A character from 256 up may end a line by itself, so scripts written without spaces wrap between
// characters; below 256 only the listed signs divide words.
bool isBreakCandidate(char32_t c) {
    static constexpr std::u32string_view kPunctuation = U" !,-.:;?";
    return c >= 256 || kPunctuation.find(c) != std::u32string_view::npos;
}

int charCount(const std::string& text) { return static_cast<int>(eng::Utf8::decode(text).size()); }

} // namespace

void GDialogue::EditLineText::append(const std::string& clipText, eng::Color clipColor) {
    if (!clipTextTemp) clipTextTemp.emplace();
    if (!clipColorTemp) clipColorTemp.emplace();
    clipTextTemp->push_back(clipText);
    clipColorTemp->push_back(clipColor);
}

// Until this call the appended runs stay aside and the old line remains in use. Without a
// preceding append the line becomes empty, with textLength 0.
void GDialogue::EditLineText::apply() {
    texts = clipTextTemp ? std::move(*clipTextTemp) : std::vector<std::string>{};
    textColors = clipColorTemp ? std::move(*clipColorTemp) : std::vector<eng::Color>{};
    textLength = 0;
    for (const std::string& t : texts) textLength += charCount(t);
    clipTextTemp.reset();
    clipColorTemp.reset();
}

std::string GDialogue::EditLineText::getString() const {
    std::string out;
    for (const std::string& t : texts) out += t;
    return out;
}

// With runs "ab" and "cde", index 1 gives 0, index 2 gives 1 and index 5 gives -1. An empty run is
// never the answer.
int GDialogue::EditLineText::findClip(int textIndex) const {
    if (textIndex < 0) return -1;
    int start = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        start += charCount(texts[i]);
        if (textIndex < start) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> GDialogue::EditLineText::findClipText(int textIndex, bool front) const {
    const int clip = findClip(textIndex);
    if (clip < 0) return std::nullopt;
    int start = 0;
    for (int i = 0; i < clip; ++i) start += charCount(texts[static_cast<size_t>(i)]);
    const std::u32string run = eng::Utf8::decode(texts[static_cast<size_t>(clip)]);
    // The character at textIndex belongs to the front part: index 3 in "ab", "cde" cuts the second
    // run after 2 characters, into "cd" and "e".
    const auto cut = static_cast<size_t>(textIndex - start + 1);
    return eng::Utf8::encode(front ? std::u32string_view(run).substr(0, cut)
                                  : std::u32string_view(run).substr(cut));
}

void GDialogue::setDialogueFont(Font* font) {
    if (!font) return;
    dialogueFont = font;
    font->initFont(&object());
    isInitFont = true;
}

void GDialogue::setDialogueText(const std::string& text) {
    Font* font = dialogueFont.get();
    if (!font) return;
    if (!isInitFont) setDialogueFont(font);
    reportConfigErrors();
    font->prepareText(text);
    std::vector<EditLineText> lines;
    for (const std::string& piece : splitAtBreakTag(text)) {
        const std::vector<Run> runs = colourRuns(piece);
        // Wrapping sees the piece without tags and across colour borders, so a word in two colours
        // stays one word.
        std::string joined;
        for (const Run& r : runs) joined += r.text;
        cutIntoLines(runs, wrapBreaks(eng::Utf8::decode(joined)), lines);
    }
    editTexts = std::move(lines);
    resetTyping();
    updateText();
}

// Draws the stored lines anew without wrapping them again; a changed dialogueSize affects the
// breaks only through setDialogueText.
void GDialogue::refresh() {
    resetTyping();
    updateText();
}

void GDialogue::setDialogueOpacity(float alpha) {
    textAlpha = alpha;
    if (Font* font = dialogueFont.get()) font->setDrawTextOpacity(alpha);
}

bool GDialogue::isTypeWriting() const { return useTyping && editTexts && typingLineIndex < getLineCount(); }

// Shows the whole text at once; the listener is not told, since only update sends the callback.
void GDialogue::endTypeWriting() {
    if (!useTyping || !editTexts) return;
    typingTextIndex = 0;
    typingLineIndex = getLineCount();
    updateText();
}

int GDialogue::getLineCount() const { return editTexts ? static_cast<int>(editTexts->size()) : 0; }

void GDialogue::start() {
    if (Font* font = dialogueFont.get(); font && !isInitFont) setDialogueFont(font);
    if (autoSetContentText) setDialogueText(contentText);
}

void GDialogue::update() {
    if (!dialogueFont || !editTexts || !useTyping) return;
    typingTimeCout += engine().clock().deltaTime;
    if (typingTimeCout < typeTimePerWord) return;
    // The excess time is dropped, so at most one character appears per update: with 0.1 s per
    // character and 0.04 s frames, one comes every 0.12 s.
    typingTimeCout = 0;
    const int count = getLineCount();
    if (typingLineIndex >= count) return;
    // typingTextIndex is the last character shown, so the first one is visible from the start. A
    // line of 3 characters shows indexes 0, 1 and 2, and the next step opens the following line;
    // an empty line takes one step.
    typingTextIndex += 1;
    if (typingTextIndex >= (*editTexts)[static_cast<size_t>(typingLineIndex)].textLength) {
        typingTextIndex = 0;
        typingLineIndex += 1;
        if (typingLineIndex >= count) {
            typingLineIndex = count;
            if (eng::Object* listener = typeEndListener.get()) listener->sendMessage(typeEndCallback);
        }
    }
    if (typingLineIndex < count) updateText();
}

void GDialogue::reportConfigErrors() {
    if (configErrorLogged) return;
    const bool emptyHeader = std::any_of(keyWordDefines.begin(), keyWordDefines.end(),
                                         [](const KeyWordDefine& d) { return d.tagHeader.empty(); });
    if (!breakTag.empty() && !emptyHeader) return;
    configErrorLogged = true;
    eng::Log::write(
        "GDialogue on " + object().name() +
        (breakTag.empty() ? ": empty break tag, text is not split" : ": key word with empty header ignored"));
}

// With the tag "|", "a||b" gives "a", an empty piece and "b", so a blank line can be written; "a|"
// gives only "a".
std::vector<std::string> GDialogue::splitAtBreakTag(const std::string& text) const {
    std::vector<std::string> pieces;
    size_t pos = 0;
    // An empty tag would match everywhere and never advance.
    if (!breakTag.empty()) {
        for (size_t at = text.find(breakTag); at != std::string::npos; at = text.find(breakTag, pos)) {
            pieces.push_back(text.substr(pos, at - pos));
            pos = at + breakTag.size();
        }
    }
    if (pos < text.size()) pieces.push_back(text.substr(pos));
    return pieces;
}

GDialogue::KeyWordHit GDialogue::findKeyWord(const std::string& piece, size_t from) const {
    KeyWordHit hit;
    for (size_t i = 0; i < keyWordDefines.size(); ++i) {
        const std::string& header = keyWordDefines[i].tagHeader;
        if (header.empty()) continue; // would match everywhere
        const size_t at = piece.find(header, from);
        if (at == std::string::npos) continue;
        // At the same place, the later define wins.
        if (hit.position < 0 || static_cast<int>(at) <= hit.position)
            hit = {static_cast<int>(at), static_cast<int>(i)};
    }
    return hit;
}

// With header "[r]" and footer "[/r]", "x[r]y[/r]z" becomes x, y and z, with y in the key word's
// colour. Headers inside a coloured word stay in its text. The last run is added even when empty,
// so a piece has at least one run.
std::vector<GDialogue::Run> GDialogue::colourRuns(const std::string& piece) const {
    std::vector<Run> runs;
    size_t plainStart = 0; // start of the default-colour text not yet emitted
    size_t from = 0;
    for (;;) {
        const KeyWordHit hit = findKeyWord(piece, from);
        if (hit.position < 0) break;
        const KeyWordDefine& define = keyWordDefines[static_cast<size_t>(hit.define)];
        const size_t wordStart = static_cast<size_t>(hit.position) + define.tagHeader.size();
        const size_t footer = piece.find(define.tagFooter, wordStart);
        if (footer == std::string::npos) {
            from = wordStart; // a lone header stays as plain text
            continue;
        }
        if (static_cast<size_t>(hit.position) > plainStart)
            runs.push_back(
                {piece.substr(plainStart, static_cast<size_t>(hit.position) - plainStart), defaultTextColor});
        runs.push_back({piece.substr(wordStart, footer - wordStart), define.keyWordColor});
        plainStart = from = footer + define.tagFooter.size();
    }
    runs.push_back({piece.substr(plainStart), defaultTextColor});
    return runs;
}

float GDialogue::width(std::u32string_view s) const {
    return dialogueFont->getStringWidth(eng::Utf8::encode(s));
}

// Returns the index of the last character of each line but the last, in rising order, as
// cutIntoLines expects. A word is measured together with the character that closes it. In a box 10
// wide with characters 1 wide, "hello world!" breaks after index 5, the space. In a box 11 wide
// "world" would fit but "!" would not, and both move down, so the sign does not start a line. A
// word wider than the box is not divided and sticks out.
std::vector<int> GDialogue::wrapBreaks(const std::u32string& s) const {
    std::vector<int> breaks;
    const float boxWidth = dialogueSize.x;
    float lineWidth = 0;
    size_t wordStart = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char32_t c = s[i];
        if (!isBreakCandidate(c) && i + 1 != s.size()) continue;
        const float ww = width(std::u32string_view(s).substr(wordStart, i - wordStart));
        const float wc = width(std::u32string_view(s).substr(i, 1));
        long at = -1; // the last character of the finished line
        if (lineWidth + ww > boxWidth) {
            at = static_cast<long>(wordStart) - 1;
            lineWidth = ww + wc;
        } else if (lineWidth + ww + wc <= boxWidth) {
            lineWidth += ww + wc;
        } else if (c >= 256) {
            at = static_cast<long>(i) - 1;
            lineWidth = wc;
        } else {
            at = static_cast<long>(wordStart) - 1;
            lineWidth = ww + wc;
        }
        // A break before the very first character would only add an empty line.
        if (at >= 0) breaks.push_back(static_cast<int>(at));
        wordStart = i + 1;
    }
    return breaks;
}

// Spreads runs over lines: "ab" and "cde" with a break at 2 give "ab" and "c" on one line and "de"
// on the next, each part keeping its colour.
void GDialogue::cutIntoLines(const std::vector<Run>& runs, const std::vector<int>& breaks,
                             std::vector<EditLineText>& out) const {
    const size_t first = out.size();
    out.resize(first + breaks.size() + 1);
    auto lineEnd = [&](size_t line) { // one past the line's last character
        return line < breaks.size() ? static_cast<size_t>(breaks[line]) + 1 : std::u32string::npos;
    };
    size_t line = 0, pos = 0;
    for (const Run& run : runs) {
        const std::u32string chars = eng::Utf8::decode(run.text);
        size_t done = 0;
        // Runs once even for an empty run, so an empty piece still yields a line with one empty
        // text.
        do {
            while (pos >= lineEnd(line)) ++line;
            const size_t take = std::min(chars.size() - done, lineEnd(line) - pos);
            out[first + line].append(eng::Utf8::encode(std::u32string_view(chars).substr(done, take)),
                                     run.color);
            done += take;
            pos += take;
        } while (done < chars.size());
    }
    for (size_t i = first; i < out.size(); ++i) out[i].apply();
}

void GDialogue::resetTyping() {
    typingTimeCout = 0;
    typingLineIndex = 0;
    typingTextIndex = 0;
}

// Subtracting this puts the anchor point of the box on dialogueCenter: for anchor 0 and a 200 by
// 100 box it is (-100, 50). An anchor outside 0 to 8 keeps the box centred.
eng::Vec2 GDialogue::anchorOffset() const {
    static constexpr float kOffsets[9][2] = {{-0.5f, 0.5f},  {0, 0.5f},  {0.5f, 0.5f},
                                             {-0.5f, 0},     {0, 0},     {0.5f, 0},
                                             {-0.5f, -0.5f}, {0, -0.5f}, {0.5f, -0.5f}};
    const int a = static_cast<int>(dialogueAnchor);
    if (a < 0 || a > 8) return {0, 0};
    return {kOffsets[a][0] * dialogueSize.x, kOffsets[a][1] * dialogueSize.y};
}

// y grows upward and the result is the block's top. For a 100 high box centred at 0 and a 40 high
// block: 20 for Middle, -10 for Bottom, 50 otherwise.
float GDialogue::blockTop(float blockHeight) const {
    switch (dialogueAlign) {
    case Align::Middle:
        return dialogueCenter.y + blockHeight / 2;
    case Align::Bottom:
        return dialogueCenter.y - dialogueSize.y / 2 + blockHeight;
    default:
        return dialogueCenter.y + dialogueSize.y / 2;
    }
}

float GDialogue::lineStart(float lineWidth) const {
    switch (dialogueAdjust) {
    case Adjust::Center:
        return dialogueCenter.x - lineWidth / 2;
    case Adjust::Right:
        return dialogueCenter.x + dialogueSize.x / 2 - lineWidth;
    default:
        return dialogueCenter.x - dialogueSize.x / 2;
    }
}

void GDialogue::updateText() {
    Font* font = dialogueFont.get();
    if (!font || !editTexts) return;
    const std::vector<EditLineText>& lines = *editTexts;
    const int count = getLineCount();
    font->beginDrawText(count);
    std::vector<float> heights;
    // Spacing counts only between lines: three lines of 20 with spacing 5 make 70. Lines not yet
    // typed count too, so the block does not move as lines appear.
    float blockHeight = lineSpacing * static_cast<float>(std::max(0, count - 1));
    for (const EditLineText& l : lines) {
        heights.push_back(font->getStringHeight(l.getString()));
        blockHeight += heights.back();
    }
    const eng::Vec2 offset = anchorOffset();
    const bool typing = isTypeWriting();
    const int shown = typing ? typingLineIndex + 1 : count;
    float y = blockTop(blockHeight) - offset.y;
    for (int k = 0; k < shown; ++k) {
        const EditLineText& line = lines[static_cast<size_t>(k)];
        // Measured on the whole line, so centred or right-aligned text does not slide while it is
        // typed.
        const float x = lineStart(font->getStringWidth(line.getString())) - offset.x;
        drawLine(k, line, x, y, typing && k == typingLineIndex ? typingTextIndex : -1);
        y -= heights[static_cast<size_t>(k)] + lineSpacing;
    }
    font->endDrawText();
}

void GDialogue::drawLine(int lineIndex, const EditLineText& line, float x, float y, int typedTo) {
    Font& font = *dialogueFont;
    int lastRun = static_cast<int>(line.texts.size()) - 1;
    if (typedTo >= 0) {
        lastRun = line.findClip(typedTo);
        if (lastRun < 0) return; // a line without characters shows nothing while typed
    }
    for (int i = 0; i <= lastRun; ++i) {
        const std::string& run = line.texts[static_cast<size_t>(i)];
        eng::Color color = line.textColors[static_cast<size_t>(i)];
        // The run's own alpha is ignored; textAlpha applies to every run.
        color.a = textAlpha;
        const bool partial = typedTo >= 0 && i == lastRun;
        font.updateDrawText(lineIndex, partial ? *line.findClipText(typedTo, true) : run, x, y, color);
        x += font.getStringWidth(run);
    }
}

void GDialogue::bindMethods(eng::ClassInfo& c) {
    c.bind("setDialogueText", &GDialogue::setDialogueText);
    c.bind("setDialogueOpacity", &GDialogue::setDialogueOpacity);
    c.bind("refresh", &GDialogue::refresh);
    c.bind("endTypeWriting", &GDialogue::endTypeWriting);
}

void GDialogue::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("dialogueFont", dialogueFont);
    v("autoSetContentText", autoSetContentText);
    v("contentText", contentText);
    v("dialogueAnchor", dialogueAnchor);
    v("dialogueCenter", dialogueCenter);
    v("dialogueSize", dialogueSize);
    v("dialogueAdjust", dialogueAdjust);
    v("dialogueAlign", dialogueAlign);
    v("lineSpacing", lineSpacing);
    v("breakTag", breakTag);
    v("defaultTextColor", defaultTextColor);
    v("keyWordDefines", keyWordDefines);
    v("useTyping", useTyping);
    v("typeEndListener", typeEndListener);
    v("typeEndCallback", typeEndCallback);
    v("typeTimePerWord", typeTimePerWord);
}
