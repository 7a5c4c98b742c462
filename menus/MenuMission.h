// The hub's mission sub menu. Its main page offers daily missions and achievements, each a list page
// of progress rows shown once its server query has succeeded, and more games, which opens the offer
// wall. Every step of its animations is a method reached by name on its own object.
#pragma once

#include "menus/MenuPagedBehaviour.h"

#include <string>
#include <vector>

class MenuMission : public MenuPagedBehaviour {
    ENG_COMPONENT(MenuMission, MenuPagedBehaviour)
public:
    static constexpr int STATE_MAIN = 1;
    static constexpr int STATE_MISSION = 2;
    static constexpr int STATE_ACHIEVE = 3;
    static constexpr float MORE_GAME_LOCK_TIME = 1.0f;

    MenuMission();

    // ---- set in the scene (besides the title bar's) ----
    eng::Ref<eng::Object> mainPageObj, dailyItemObj, achieveItemObj, moreGameItemObj;
    eng::Ref<ui::Label> dailyItemNameLabel, achieveItemNameLabel, moreGameItemNameLabel;
    eng::Ref<eng::Object> dailyNumberObj;
    eng::Ref<ui::Label> dailyNumberLabel;
    eng::Ref<eng::Object> dailyPageObj;
    eng::Ref<WidgetScrollView> dailyScrollView;
    eng::Ref<eng::Object> achievePageObj;
    eng::Ref<WidgetScrollView> achieveScrollView;

    void refreshValue() override;

    void onBackClicked(eng::Object* btnObj) override;
    void onMainItemClicked(eng::Object* btnObj);

    // ---- steps reached by name ----
    void mainItemMoveIn();
    void mainItemMoveOut(bool isTitleMoveOut, const std::string& next);
    void onMainItemMoveOut(const std::string& next);
    void pageItemOut(const std::string& next) override;
    void onMainItemMoveIn();
    void onDailyInfoReceive(bool success);
    void onAchieveInfoReceive(bool success);
    void onMoreGameDelay();
    void onMainToDaily();
    void onMainToDailyEnd();
    void onMainToAchieve();
    void onMainToAchieveEnd();
    void onDailyBackMain();
    void onAchieveBackMain();
    void exitMission();
    void exitMissionToAnother();

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;

private:
    std::vector<eng::Object*> mainItems() const;
    WidgetScrollView* pageList(int state) const;
    void showPage(eng::Object* page, WidgetScrollView* list, const char* titleKey, const std::string& end);
    void backToMain(eng::Object* page);
    void endPageIn(WidgetScrollView* list, int state);

    float mainItemX = 0;
};
