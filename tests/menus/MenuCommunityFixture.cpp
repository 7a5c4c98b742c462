/*
 * Drives the ranking menu through taps and drags on its real widgets and reads back what its rows
 * show. Most instance methods need `menu` set first, which open() does; open() also decides
 * whether avatar downloads get pictures or are held for answerAvatars(). The id inside an avatar
 * address ties the helpers together: avatarOf() writes it, idOf() reads it back and colourOf()
 * turns it into a picture colour, so a test can tell whose picture a row shows.
 */
#include "tests/menus/MenuCommunityFixture.h"

#include "engine/net/FakeTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "tests/support/PngFile.h"
#include "tests/support/UiPointer.h"
#include "toolkit/WidgetScrollView.h"

namespace quiz::test {

namespace {

constexpr const char* kAvatarRoot = "http://127.0.0.1:8099/avatar/";
// Matches the 8 x 8 colours of colourOf(): id 64 would get the colour of id 0 again.
constexpr int kPlayers = 64;
constexpr int kPictureSize = 32;

bool shown(const eng::Object* o) { return o && o->activeInHierarchy(); }

// The player id in an avatar address; -1 for another address.
int idOf(const std::string& url) {
    if (!url.starts_with(kAvatarRoot)) return -1;
    // atoi stops at the dot, so ".../avatar/12.png" gives 12.
    return std::atoi(url.c_str() + std::string(kAvatarRoot).size());
}

} // namespace

std::string MenuCommunityFixture::avatarOf(int id) { return kAvatarRoot + std::to_string(id) + ".png"; }

MenuCommunityFixture::Entry MenuCommunityFixture::withAvatar(int id) {
    // The offset of 100 keeps these uids apart from the player's own "u-1": id 3 gives "u-103",
    // "P3" and the value 1003.
    return {
        "u-" + std::to_string(id + 100), "P" + std::to_string(id), double(1000 + id), 2, true, avatarOf(id)};
}

eng::Color MenuCommunityFixture::colourOf(int id) {
    // The id is split into two base-8 digits, the low one for red and the next for green: id 10
    // gives red 2/7 and green 1/7.
    return {float(id % 8) / 7.0f, float((id / 8) % 8) / 7.0f, 0.5f, 1};
}

std::string MenuCommunityFixture::rankList(const std::vector<Entry>& entries) {
    eng::Json rank = eng::Json::object();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        eng::Json entry = eng::Json::object();
        entry.set("uid", e.uid);
        entry.set("name", e.name);
        entry.set("value", e.value);
        entry.set("magic_tree_base", e.sylaRank);
        entry.set("display_avatar_type", e.network ? "network" : "default");
        entry.set("avatar_url", e.avatar);
        // The place is the key, counted from 1, so the order of `entries` alone decides the
        // ranking; no entries give an empty "rank" object.
        rank.set(std::to_string(i + 1), entry);
    }
    eng::Json payload = eng::Json::object();
    payload.set("rank", rank);
    return success(payload);
}

void MenuCommunityFixture::open() {
    load([this](GameMenu& h) {
        h.menuShop = shop = slotMenu(h, "MenuShop");
        sys().rankingDurationTable = {periods.begin(), periods.end()};
        sys().language(language);
    });
    sys().gameSylaRank = kOwnRank;
    menu = dynamic_cast<MenuCommunity*>(hub->menuCommunity.get());
    ASSERT_NE(menu, nullptr);
    if (heldAvatars) {
        // One rule holds every avatar address, whatever its id.
        web().answerAlways(eng::FakeTransport::urlContains(kAvatarRoot),
                           eng::FakeTransport::Answer::stalled());
    } else {
        // Each id needs its own rule because the pictures differ. The slash before the id keeps
        // "/1.png" from matching "/11.png". Like the stalled rule, these are in place before the
        // tap that opens the menu.
        for (int id = 0; id < kPlayers; ++id)
            web().answerAlways(
                eng::FakeTransport::urlContains(avatarOf(id)),
                eng::FakeTransport::Answer::ok(PngFile::solid(kPictureSize, kPictureSize, colourOf(id))));
    }
    tap(hub->btnMenuCommunityObj);
    settle(MenuCommunity::STATE_RANK);
}

void MenuCommunityFixture::settle(int state) {
    // A timeout ends only this method: the caller goes on, and the recorded sounds and journal are
    // kept. On success both are cleared, so a test sees only what its next input causes.
    ASSERT_TRUE(e().runUntil([&] { return menu->state() == state; }, 60 * 5)) << "state " << state;
    runFor(0.6f); // the own bar's slides end too
    sounds->plays.clear();
    journal.clear();
}

void MenuCommunityFixture::tap(const eng::Object& o) { UiPointer(e()).tap(o); }

void MenuCommunityFixture::dragList(WidgetScrollView& list, float dy) {
    UiPointer pointer(e());
    pointer.press(list.scrollViewAnchorWidget->object());
    pointer.dragBy({0, dy}, 10);
    pointer.release();
    runFor(0.5f);
}

StructRankingItem* MenuCommunityFixture::categoryRow(int index) {
    WidgetScrollView& list = *menu->rankingScrollView;
    const auto clip = list.scrollViewAnchorWidget->worldCorners();
    // Each round looks at the rows afresh, then drags, because a drag can change which rows exist
    // and which index each one carries.
    for (int attempt = 0; attempt < 12; ++attempt) {
        StructRankingItem* found = nullptr;
        int lowest = -1;
        for (WidgetScrollView::ScrollItem* item : list.getVisualItems()) {
            auto* row = dynamic_cast<StructRankingItem*>(item);
            if (!row || !row->object().activeSelf()) continue;
            lowest = std::max(lowest, row->index());
            if (row->index() == index) found = row;
        }
        // A row beyond the greatest index on show lies further on, so the list is dragged towards
        // its end. `lowest` starts at -1, so a round without active rows drags on as well.
        float dy = index > lowest ? 200.0f : 0.0f;
        if (found) {
            const eng::Rect r = found->getItemRange();
            // The range's y is its centre. A row centred at 100 with height 80 reaches up to 140;
            // with the clip's top at 120 it sticks out, and the list is dragged back by 150.
            if (r.y + r.height / 2 > clip[1].y)
                dy = -150;
            else if (r.y - r.height / 2 < clip[0].y)
                dy = 150;
            else
                return found;
        }
        dragList(list, dy);
    }
    ADD_FAILURE() << "category " << index << " never came into view";
    return nullptr;
}

void MenuCommunityFixture::openDetail(int index, const std::string& answer) {
    // The answer is set before the tap that sends the query. `this->` is needed because the
    // parameter hides the method of the same name.
    this->answer("game_rank_list", answer);
    StructRankingItem* row = categoryRow(index);
    ASSERT_NE(row, nullptr);
    tap(row->btnObj);
    settle(MenuCommunity::STATE_RANK_DETAIL);
}

std::vector<StructRankingDetailItem*> MenuCommunityFixture::entryRows() const {
    std::vector<StructRankingDetailItem*> rows;
    for (WidgetScrollView::ScrollItem* item : menu->rankingDetailScrollView->getVisualItems())
        if (auto* row = dynamic_cast<StructRankingDetailItem*>(item); row && row->object().activeSelf())
            rows.push_back(row);
    return rows;
}

StructRankingDetailItem* MenuCommunityFixture::entryRowOf(int index) const {
    for (StructRankingDetailItem* row : entryRows())
        if (row->index() == index) return row;
    return nullptr;
}

std::shared_ptr<RankingDetailItemData>
MenuCommunityFixture::entryOf(const StructRankingDetailItem& row) const {
    const auto& datas = GameSystem::Sys()->rankingDatas;
    // The row holds only an index, so it is looked up in the list as it is now; without a list, or
    // with an index outside it, the result is null.
    if (!datas || row.index() < 0 || row.index() >= static_cast<int>(datas->size())) return nullptr;
    return (*datas)[size_t(row.index())];
}

MenuCommunityFixture::Face MenuCommunityFixture::faceOf(const StructRankingDetailItem& row) {
    // The order matters: a visible picture wins over the loading mark, and that over the head
    // sprites. Two sprites at once make shownRank() return -1, which counts as Nothing here.
    if (shown(row.headRender ? &row.headRender->object() : nullptr)) return Face::Picture;
    if (shown(row.headLoadingObj.get())) return Face::Loading;
    return shownRank(row) > 0 ? Face::RankSprite : Face::Nothing;
}

int MenuCommunityFixture::shownRank(const StructRankingDetailItem& row) {
    int rank = 0;
    for (size_t i = 0; i < row.headSprites.size(); ++i)
        if (shown(row.headSprites[i] ? &row.headSprites[i]->object() : nullptr)) {
            if (rank != 0) return -1; // two at once
            rank = static_cast<int>(i) + 1;
        }
    return rank;
}

const eng::Texture* MenuCommunityFixture::pictureOf(const StructRankingDetailItem& row) {
    // Face::Picture implies that headRender is set, so it can be followed without another check.
    return faceOf(row) == Face::Picture ? row.headRender->material().mainTexture.get() : nullptr;
}

void MenuCommunityFixture::answerAvatars(const std::function<void()>& afterEach) {
    // The cap ends the loop even if every answer starts another download.
    for (int answered = 0; answered < 1000; ++answered) {
        std::shared_ptr<eng::WebRequest> next;
        // The list is read again each round, which picks up downloads begun since the last answer.
        // Without a break the last match wins, so the latest in the list is answered first.
        for (const auto& request : web().stalledRequests())
            if (idOf(request->url()) >= 0) next = request;
        if (!next) return;
        web().complete(next, eng::FakeTransport::Answer::ok(
                                 PngFile::solid(kPictureSize, kPictureSize, colourOf(idOf(next->url())))));
        // Time has to pass before `afterEach` looks, so that the row can take in the picture.
        runFor(0.05f);
        if (afterEach) afterEach();
    }
}

size_t MenuCommunityFixture::avatarRequests(const std::string& address) const {
    size_t n = 0;
    for (const auto& request : web().requests())
        if (request->url() == address) ++n;
    return n;
}

} // namespace quiz::test
