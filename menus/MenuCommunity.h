// The hub's ranking sub menu. Its first page lists the ten ranking categories with their periods; a
// category's server query (at most the top 100) leads to its detail page: one row per entry with
// place, name, score and face, and a bar with the player's own place. Leaving the detail page frees
// every downloaded avatar. Every step of its animations is a method reached by name on its own object.
#pragma once

#include "core/AnswerRecords.h"
#include "menus/MenuPagedBehaviour.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class Panel;
} // namespace ui

class MenuCommunity : public MenuPagedBehaviour {
    ENG_COMPONENT(MenuCommunity, MenuPagedBehaviour)
public:
    static constexpr int STATE_RANK = 1;
    static constexpr int STATE_RANK_DETAIL = 2;
    static constexpr float SELF_MOVE_TIME = 0.5f;
    static constexpr eng::Vec3 SELF_SHADOW_SLIDE{0, 300, 0};
    static constexpr eng::Vec3 SELF_ITEM_SLIDE{720, 0, 0};

    // The text keys of the categories, by category index.
    static constexpr std::array<const char*, AnswerRecords::RANKING_KEYS.size()> RANKING = [] {
        std::array<const char*, AnswerRecords::RANKING_KEYS.size()> keys{};
        for (size_t i = 0; i < keys.size(); ++i) keys[i] = AnswerRecords::RANKING_KEYS[i].second;
        return keys;
    }();

    MenuCommunity();

    // ---- set in the scene (besides the title bar's) ----
    eng::Ref<eng::Object> rankingObj;
    eng::Ref<WidgetScrollView> rankingScrollView;
    eng::Ref<eng::Object> rankingDetailObj;
    eng::Ref<WidgetScrollView> rankingDetailScrollView;
    eng::Ref<eng::Object> rankingSelfObj, rankingSelfShadowObj, rankingSelfItemObj;
    eng::Ref<eng::Object> rankingSelfNoRankObj, rankingSelfNoRankZHTWObj, rankingSelfNoRankENUSObj;
    eng::Ref<eng::Object> btnRankingSelfObj;
    eng::Ref<ui::Label> rankingSelfRankLabel, rankingSelfValueLabel, rankingSelfMyRankLabel;

    void refreshValue() override;

    void onBackClicked(eng::Object* btnObj) override;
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
    void pageItemOut(const std::string& next) override;
    void exitCommunity();
    void exitCommunityToAnother();

    int detailIndex() const { return rankDetailIndexStamp; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;
    void lateUpdate() override;

private:
    void showPages(bool categories, bool detail);
    void showSelfRank();
    void selfBarIn();

    eng::Vec3 rankingSelfShadowOrigin{0, 0, 0};
    eng::Vec3 rankingSelfItemOrigin{0, 0, 0};
    int rankDetailIndexStamp = 0;
    eng::Ref<ui::Panel> rankingDetailPanel;
};
