// The hub's ranking sub menu. Its first page lists the ten ranking categories with their periods; a
// category's server query (at most the top 100) leads to its detail page: one row per entry with
// place, name, score and face, and a bar with the player's own place. Leaving the detail page frees
// every downloaded avatar. Every step of its animations is a method reached by name on its own object.
#pragma once

#include "core/AnswerRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/MenuBehaviour.h"
#include "toolkit/GMenuList.h"

#include <array>
#include <string>
#include <vector>

class WidgetScrollView;
namespace ui {
class Label;
class Panel;
class Widget;
} // namespace ui

class MenuCommunity : public MenuBehaviour {
    ENG_COMPONENT(MenuCommunity, MenuBehaviour)
public:
    static constexpr int STATE_ANIMATING = 0;
    static constexpr int STATE_RANK = 1;
    static constexpr int STATE_RANK_DETAIL = 2;
    static constexpr float ROW_MOVE_DELAY = 0.1f;
    static constexpr int ROW_MOVE_CAP = 7;
    static constexpr float SELF_MOVE_TIME = 0.5f;
    static constexpr eng::Vec3 SELF_SHADOW_SLIDE{0, 300, 0};
    static constexpr eng::Vec3 SELF_ITEM_SLIDE{720, 0, 0};

    // The text keys of the categories, by category index.
    static constexpr std::array<const char*, AnswerRecords::RANKING_KEYS.size()> RANKING = [] {
        std::array<const char*, AnswerRecords::RANKING_KEYS.size()> keys{};
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = AnswerRecords::RANKING_KEYS[i].second;
        return keys;
    }();

    // ---- set in the scene ----
    eng::Ref<ui::Label> titleLabel;
    eng::Ref<ui::Widget> bgSprite;
    eng::Ref<eng::Object> titleBGObj, titleItemObj, titleGearObj, btnBackObj;
    eng::Ref<eng::Object> rankingObj;
    eng::Ref<WidgetScrollView> rankingScrollView;
    eng::Ref<eng::Object> rankingDetailObj;
    eng::Ref<WidgetScrollView> rankingDetailScrollView;
    eng::Ref<eng::Object> rankingSelfObj, rankingSelfShadowObj, rankingSelfItemObj;
    eng::Ref<eng::Object> rankingSelfNoRankObj, rankingSelfNoRankZHTWObj, rankingSelfNoRankENUSObj;
    eng::Ref<eng::Object> btnRankingSelfObj;
    eng::Ref<ui::Label> rankingSelfRankLabel, rankingSelfValueLabel, rankingSelfMyRankLabel;

    bool isMenuOperable() override;
    void backMenuHome() override;
    void gotoAnotherMenu(MenuBehaviour* another) override;
    void onComeFromAnotherMenu(MenuBehaviour* another) override;
    void refreshValue() override;
    void onSelfMenuPressed() override;
    void onAndroidBackKeyPressed();

    void onBackClicked(eng::Object* btnObj);
    void onRankingItemClicked(eng::Object* btnObj);
    // The own bar's button and the detail list's scroll position: nothing happens on either.
    void onRankingSelfClicked(eng::Object* btnObj);
    void rankingDetailScroll(float value);

    // ---- steps reached by name ----
    void onRankMenuIn();
    void onRankMenuInEnd();
    void onQueryRankingInfo(bool success);
    void onRankingDetailReadyIn();
    void onRankingDetailIn();
    void exitRankingDetail(const std::string& next);
    void exitRankingDetail02(const std::string& next);
    void exitRankingDetail03(const std::string& next);
    void pageItemOut(const std::string& next);
    void exitCommunity();
    void onExitCommunity01();
    void onExitCommunity02();
    void exitCommunityToAnother();
    void onExitCommunityToAnother01();

    int state() const { return animateState; }
    int detailIndex() const { return rankDetailIndexStamp; }
    const std::string& titleKey() const { return titleKeyStamp; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;
    void lateUpdate() override;

private:
    void setTitle(std::string key);
    void showPages(bool categories, bool detail);
    void showSelfRank();
    void selfBarIn();
    void rowsIn(WidgetScrollView& list, GMenuList::DataList datas, const std::string& next);
    void rowsOut(WidgetScrollView* list, const std::string& next);

    int animateState = STATE_ANIMATING;
    bool isComeFromAnotherMenu = false;
    eng::Vec3 bgSpriteOrigin{0, 0, 0};
    eng::Vec3 titleBGOrigin{0, 0, 0};
    eng::Vec3 titleItemOrigin{0, 0, 0};
    eng::Vec3 rankingSelfShadowOrigin{0, 0, 0};
    eng::Vec3 rankingSelfItemOrigin{0, 0, 0};
    int rankDetailIndexStamp = 0;
    eng::Ref<ui::Panel> rankingDetailPanel;
    std::string titleKeyStamp;
    MenuBehaviour* anotherMenuStamp = nullptr;
};
