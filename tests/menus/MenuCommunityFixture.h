// The ranking menu through the real "GameMenu" scene, logged in as "u-1" over the scripted server, with
// a test menu in the shop slot (the other menu of the bar). Ranking answers are canned by the server
// script; avatars are served by the same fake transport under "http://127.0.0.1:8099/avatar/".
#pragma once

#include "core/RankingDetailItemData.h"
#include "engine/json/Json.h"
#include "menus/MenuCommunity.h"
#include "menus/StructRankingDetailItem.h"
#include "menus/StructRankingItem.h"
#include "tests/menus/GameMenuFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {

class MenuCommunityFixture : public GameMenuFixture {
protected:
    static constexpr const char* kPlayer = "u-1";
    static constexpr int kOwnRank = 4; // the player's heroine rank

    // One entry of a "game_rank_list" answer.
    struct Entry {
        std::string uid;
        std::string name;
        double value = 0;
        int sylaRank = 0;
        bool network = false;
        std::string avatar;
    };
    // The avatar address of player `id` on the loopback picture server.
    static std::string avatarOf(int id);
    // An entry of an avatar at avatarOf(id).
    static Entry withAvatar(int id);
    // The answer placing `entries` at 1, 2, ...
    static std::string rankList(const std::vector<Entry>& entries);
    // The colour of player `id`'s picture, one of its own for each id below 64.
    static eng::Color colourOf(int id);

    // The hub, with the periods already known, then the menu opened from the bar and settled.
    void open();
    void settle(int state);
    void tap(const eng::Object& o);
    void tap(const eng::Ref<eng::Object>& o) { tap(*o); }
    // The category row of `index`, the list scrolled until it is fully inside its clip; null if none.
    StructRankingItem* categoryRow(int index);
    // Taps the category with this answer waiting and lets the detail page come in.
    void openDetail(int index, const std::string& answer);
    void back() {
        tap(menu->btnBackObj);
        settle(MenuCommunity::STATE_RANK);
    }
    // Drags the list `dy` screen units (positive: towards its end) and lets it settle.
    void dragList(WidgetScrollView& list, float dy);

    // The entry rows shown, top to bottom.
    std::vector<StructRankingDetailItem*> entryRows() const;
    StructRankingDetailItem* entryRowOf(int index) const;
    // The entry a row is bound to: the one its place names in the current list.
    std::shared_ptr<RankingDetailItemData> entryOf(const StructRankingDetailItem& row) const;

    // What a row's face shows.
    enum class Face { Picture, Loading, RankSprite, Nothing };
    static Face faceOf(const StructRankingDetailItem& row);
    // The heroine rank of the one head sprite shown; 0 when none is.
    static int shownRank(const StructRankingDetailItem& row);
    // The picture on the row's quad, when it shows one.
    static const eng::Texture* pictureOf(const StructRankingDetailItem& row);

    // Answers the held downloads one by one with their player's pictures, `afterEach` run once each
    // answer has landed; those that start meanwhile are answered too.
    void answerAvatars(const std::function<void()>& afterEach = {});
    // The avatar downloads sent for this address so far.
    size_t avatarRequests(const std::string& address) const;

    std::map<std::string, std::string> periods; // known as the hub starts
    int language = 0;                           // of the next open()
    bool heldAvatars = false;                   // of the next open(): downloads wait for answerAvatars()
    MenuCommunity* menu = nullptr;
    TestSubMenu* shop = nullptr;
};

} // namespace quiz::test
