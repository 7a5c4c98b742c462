// A text box for scenes: splits its text into lines at a break tag, colours key words between header
// and footer tags, wraps word by word (Latin) or character by character (CJK) to the box width, places
// the lines by adjustment, alignment and anchor, and can type the text out one character at a time.
// Measuring and drawing go through a font back-end component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldVisitor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GDialogue : public eng::Component {
    ENG_COMPONENT(GDialogue, eng::Component)
public:
    enum class Adjust { Left = 0, Center = 1, Right = 2 };
    enum class Align { Top = 0, Middle = 1, Bottom = 2 };
    enum class Anchor {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MidLeft = 3,
        MidCenter = 4,
        MidRight = 5,
        BotLeft = 6,
        BotCenter = 7,
        BotRight = 8
    };

    struct KeyWordDefine {
        std::string tagHeader; // must not be empty
        std::string tagFooter;
        eng::Color keyWordColor{0, 0, 0, 1};

        void visitFields(eng::FieldVisitor& v) {
            v("tagHeader", tagHeader);
            v("tagFooter", tagFooter);
            v("keyWordColor", keyWordColor);
        }
    };

    // One laid-out line: its coloured runs in order. Indices count characters (code points).
    struct EditLineText {
        std::vector<std::string> texts;
        int textLength = 0;
        std::vector<eng::Color> textColors;
        std::optional<std::vector<std::string>> clipTextTemp;
        std::optional<std::vector<eng::Color>> clipColorTemp;

        void append(const std::string& clipText, eng::Color clipColor);
        void apply();
        std::string getString() const;
        // The run holding character textIndex of the line; -1 past the end.
        int findClip(int textIndex) const;
        // Of that run, the part up to and including the character (front) or the part after it.
        std::optional<std::string> findClipText(int textIndex, bool front) const;
    };

    // Measures and draws the runs; (x, y) are in the dialogue's local space.
    class Font : public eng::Component {
        ENG_COMPONENT(Font, eng::Component)
    public:
        virtual void initFont(eng::Object* dialogueObject) = 0;
        virtual void prepareText(const std::string& text) = 0;
        virtual float getStringWidth(const std::string& text) = 0;
        virtual float getStringHeight(const std::string& text) = 0;
        virtual void setDrawTextOpacity(float alpha) = 0;
        virtual void beginDrawText(int totalLineCount) = 0;
        virtual void updateDrawText(int lineIndex, const std::string& text, float x, float y,
                                    eng::Color textColor) = 0;
        virtual void endDrawText() = 0;
    };

    eng::Ref<Font> dialogueFont;
    bool isInitFont = false;
    bool autoSetContentText = false;
    std::string contentText;
    Anchor dialogueAnchor = Anchor::MidCenter;
    eng::Vec2 dialogueCenter{0, 0};
    eng::Vec2 dialogueSize{0, 0};
    Adjust dialogueAdjust = Adjust::Left;
    Align dialogueAlign = Align::Top;
    float lineSpacing = 0;
    std::string breakTag = "[/br]"; // must not be empty
    eng::Color defaultTextColor{0, 0, 0, 1};
    std::vector<KeyWordDefine> keyWordDefines;
    bool useTyping = false;
    eng::Ref<eng::Object> typeEndListener;
    std::string typeEndCallback;
    float typeTimePerWord = 0.033f;

    std::optional<std::vector<EditLineText>> editTexts;
    int typingLineIndex = 0;
    int typingTextIndex = 0;
    float typingTimeCout = 0;
    float textAlpha = 1;

    void setDialogueFont(Font* font);
    void setDialogueText(const std::string& text);
    void refresh();
    void setDialogueOpacity(float alpha);
    bool isTypeWriting() const;
    void endTypeWriting();
    int getLineCount() const;

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    struct Run {
        std::string text;
        eng::Color color;
    };
    // Where the earliest key-word header lies: its byte position and define, or -1s when none.
    struct KeyWordHit {
        int position = -1;
        int define = -1;
    };

    std::vector<std::string> splitAtBreakTag(const std::string& text) const;
    std::vector<Run> colourRuns(const std::string& piece) const;
    KeyWordHit findKeyWord(const std::string& piece, size_t from) const;
    std::vector<int> wrapBreaks(const std::u32string& s) const;
    void cutIntoLines(const std::vector<Run>& runs, const std::vector<int>& breaks,
                      std::vector<EditLineText>& out) const;
    float width(std::u32string_view s) const;
    void reportConfigErrors();
    void resetTyping();
    void updateText();
    // Draws a line's runs from x; typedTo >= 0 shows only up to that character.
    void drawLine(int lineIndex, const EditLineText& line, float x, float y, int typedTo);
    eng::Vec2 anchorOffset() const;
    float blockTop(float blockHeight) const;
    float lineStart(float lineWidth) const;

    bool configErrorLogged = false;
};
