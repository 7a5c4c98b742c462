// The card shown before a ranked game (challenge, time attack, survival): the mode's title and rules,
// this week's prize, the ticket cost, the player's best result and rank, and the top list, on two pages
// (the card and the prize information). The player plays (answer 0) or closes (answer 1); the answer
// goes by name to the listener once the card has closed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace ui {
class Label;
class Widget;
} // namespace ui

class PopupModeInfo : public eng::Component {
    ENG_COMPONENT(PopupModeInfo, eng::Component)
public:
    static constexpr int ANSWER_PLAY = 0;
    static constexpr int ANSWER_CLOSE = 1;

    // ---- set in the scene ----
    eng::Ref<eng::Object> btnCloseObj, btnPlayObj, btnInfoObj, btnOKObj;
    eng::Ref<ui::Label> titleLabel, playInfoLabel, weekPrizeLabel, weekPrizeValueLabel, costLabel,
        costValueLabel, btnOKLabel, prizeInfo01Label, prizeInfo02Label, playerNameLabel, playerScoreLabel,
        playerRankLabel;
    std::vector<eng::Ref<eng::Object>> rankLineObj; // the placeholder of each row
    std::vector<eng::Ref<ui::Label>> rankNameLabel, rankScoreLabel;
    eng::Ref<ui::Widget> maskWidget, infoObj, page01Widget, page02Widget;

    PopupModeInfo() = default;

    void open(int mode, eng::Object* listener, const std::string& callback);
    void onButtonClicked(eng::Object* btnObj);
    void onOpenEnd();
    void onPageChanged();
    void onCloseEnd(int selection);

    bool animating() const { return isAnimating; }
    eng::Color focusColor() const { return rankFocusColor; }
    eng::Color notFocusColor() const { return rankNotFocusColor; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;

private:
    void init();
    void fillTexts(int mode);
    void fillTopList();
    void close(int selection);
    void turnPage(ui::Widget* from, ui::Widget* to);

    bool isInit = false;
    bool isAnimating = false;
    eng::Ref<eng::Object> listener;
    std::string callback;
    eng::Color rankFocusColor{1, 1, 1, 1};
    eng::Color rankNotFocusColor{1, 1, 1, 1};
};
