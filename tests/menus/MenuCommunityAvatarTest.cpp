// The faces of the ranking menu's entries through the real "GameMenu" scene: which face an entry
// shows, downloads answered after their row was reused for another entry, answers from an earlier
// detail page, and the pictures freed when the page is left. Pictures are served over the fake
// transport, one colour per player.
#include "core/GameSystem.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/WebRequest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "sdk/TamberlynDownload.h"
#include "tests/menus/MenuCommunityFixture.h"
#include "tests/support/PngFile.h"
#include "toolkit/WidgetScrollView.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

constexpr float kByte = 2.5f / 255.0f; // pictures are stored in bytes and scaled

bool near(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) < kByte && std::fabs(a.g - b.g) < kByte && std::fabs(a.b - b.b) < kByte;
}

class MenuCommunityAvatarTest : public MenuCommunityFixture {
protected:
    // The id of the player whose picture the texture shows; -1 for none of them.
    static int playerShown(const eng::Texture* picture) {
        if (!picture) return -1;
        for (int id = 0; id < 64; ++id)
            if (near(picture->getPixel(0, 0), colourOf(id))) return id;
        return -1;
    }
    // The player id of an entry made by withAvatar().
    static int idOf(const RankingDetailItemData& entry) { return std::stoi(entry.name.substr(1)); }
    // Every shown row with an avatar entry shows its own entry's picture (or waits for it).
    void expectEveryRowShowsItsOwnEntry(bool allAnswered) {
        for (StructRankingDetailItem* row : entryRows()) {
            const auto entry = entryOf(*row);
            ASSERT_NE(entry, nullptr);
            SCOPED_TRACE(entry->name);
            EXPECT_EQ(row->nameLabel->text(), entry->name);
            EXPECT_TRUE(row->headRender->hasMaterial()) << "a copied row draws its quad too";
            if (allAnswered || entry->image) {
                EXPECT_EQ(faceOf(*row), Face::Picture);
                EXPECT_EQ(playerShown(pictureOf(*row)), idOf(*entry));
            } else {
                EXPECT_EQ(faceOf(*row), Face::Loading);
            }
        }
    }
};

// One table of the entry -> the face its row shows, for a list in which the player's own heroine rank
// is 4 and the entry's is 2 (when it has one).
TEST_F(MenuCommunityAvatarTest, TheFaceOfAnEntry) {
    const std::string refused = "http://img.example.com/avatar/3.png"; // http beyond this machine
    const std::string failing = "http://127.0.0.1:8099/gone.png";
    const struct {
        const char* name;
        bool network;
        std::string address;
        int sylaRank;
        Face face;
        int rank; // of the portrait shown
        bool downloaded;
    } cases[] = {
        {"a network avatar at a loopback address", true, avatarOf(5), 2, Face::Picture, 0, true},
        {"an avatar address without the web scheme", true, "ftp://127.0.0.1/5.png", 2, Face::RankSprite, 2,
         false},
        {"an address in upper case is not one", true, "HTTP://127.0.0.1:8099/avatar/5.png", 2,
         Face::RankSprite, 2, false},
        {"not a network avatar", false, avatarOf(5), 2, Face::RankSprite, 2, false},
        {"no heroine rank: the player's own", false, "", 0, Face::RankSprite, kOwnRank, false},
        {"an address the downloader refuses", true, refused, 2, Face::RankSprite, kOwnRank, false},
        {"a download that fails", true, failing, 2, Face::RankSprite, kOwnRank, true},
    };
    open();
    web().answerAlways(eng::FakeTransport::urlContains(failing), eng::FakeTransport::Answer::httpStatus(404));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t sentBefore = web().requests().size();
        openDetail(4, rankList({{"u-5", "P5", 10, c.sylaRank, c.network, c.address}}));
        runFor(0.5f); // the download's answer
        StructRankingDetailItem* row = entryRowOf(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(faceOf(*row), c.face);
        if (c.face == Face::RankSprite) {
            EXPECT_EQ(shownRank(*row), c.rank);
        }
        EXPECT_EQ(web().requests().size() > sentBefore + 1, c.downloaded) << "besides the ranking query";
        if (c.face == Face::Picture) {
            EXPECT_EQ(playerShown(pictureOf(*row)), 5);
            const eng::Vec3 scale = row->headRender->transform().localScale();
            const ui::Sprite& first = *row->headSprites.front();
            EXPECT_EQ(scale.x, float(first.width()));
            EXPECT_EQ(scale.y, float(first.height()));
            EXPECT_EQ(pictureOf(*row)->width(), StructRankingDetailItem::HEAD_IMAGE_SIZE);
            // Bound again while its entry holds the picture: shown at once, not asked for again.
            const size_t sent = web().requests().size();
            row->setItemData(entryOf(*row));
            EXPECT_EQ(faceOf(*row), Face::Picture);
            runFor(0.2f);
            EXPECT_EQ(web().requests().size(), sent);
        }
        back();
    }
}

// 60 entries whose downloads wait. The list is scrolled until rows have been reused for later entries,
// then every download answers: each row shows its current entry's picture, never the one it first
// asked for, and scrolling back and forth shows each picture in its own entry's row.
TEST_F(MenuCommunityAvatarTest, ARowReusedWhileItsDownloadWaitsShowsOnlyItsCurrentEntry) {
    heldAvatars = true;
    std::vector<Entry> entries;
    for (int id = 0; id < 60; ++id) entries.push_back(withAvatar(id));
    open();
    openDetail(2, rankList(entries));
    const std::vector<StructRankingDetailItem*> first = entryRows();
    ASSERT_FALSE(first.empty());
    std::vector<int> firstIndex;
    for (StructRankingDetailItem* row : first) {
        EXPECT_EQ(faceOf(*row), Face::Loading);
        firstIndex.push_back(row->index());
    }
    WidgetScrollView& list = *menu->rankingDetailScrollView;
    bool rebound = false;
    for (int i = 0; i < 20 && !rebound; ++i) {
        dragList(list, 300);
        for (size_t r = 0; r < first.size(); ++r) rebound = rebound || first[r]->index() != firstIndex[r];
    }
    ASSERT_TRUE(rebound) << "scrolling reused a row";
    // Answers for the entries the rows first asked for come first: none may show in a reused row.
    answerAvatars([this] { expectEveryRowShowsItsOwnEntry(false); });
    expectEveryRowShowsItsOwnEntry(true);
    std::set<int> seen;
    for (int pass = 0; pass < 30; ++pass) {
        dragList(list, pass < 15 ? -300 : 300);
        answerAvatars();
        expectEveryRowShowsItsOwnEntry(true);
        for (StructRankingDetailItem* row : entryRows()) seen.insert(row->index());
        if (HasFailure()) return;
    }
    EXPECT_TRUE(seen.contains(0) && seen.contains(30)) << "the scrolling went back to the top and down";
}

// The second page asks again for an address the first page left waiting: the first page's answer
// names an index that now holds another player (with another address), and changes nothing there.
// An answer that arrives after the page is left changes nothing at all.
TEST_F(MenuCommunityAvatarTest, ALateAnswerFromAnEarlierPageChangesNothingOnTheNextList) {
    heldAvatars = true;
    open();
    openDetail(0, rankList({withAvatar(1), withAvatar(2), withAvatar(3)}));
    back(); // entry 2's address is still waiting
    openDetail(1, rankList({withAvatar(3), withAvatar(40), withAvatar(41), withAvatar(42)}));
    answerAvatars();
    const auto& datas = *sys().rankingDatas;
    ASSERT_EQ(datas.size(), 4u);
    for (size_t i = 0; i < datas.size(); ++i) {
        SCOPED_TRACE(datas[i]->name);
        EXPECT_EQ(playerShown(datas[i]->image.get()), idOf(*datas[i]));
    }
    expectEveryRowShowsItsOwnEntry(true);

    StructRankingDetailItem* row = entryRowOf(0);
    ASSERT_NE(row, nullptr);
    back();
    ASSERT_FALSE(sys().rankingDatas.has_value());
    auto late = std::make_shared<TamberlynDownload::TextureAnswer>();
    late->tag = StructRankingDetailItem::headImageTag(0, avatarOf(3));
    late->texture = eng::Texture::create(e(), 8, 8);
    const bool loading = row->headLoadingObj->activeSelf();
    row->object().sendMessage("onLoadHeadImage", late);
    EXPECT_FALSE(sys().rankingDatas.has_value());
    EXPECT_NE(row->headRender->material().mainTexture.get(), late->texture.get());
    EXPECT_EQ(row->headLoadingObj->activeSelf(), loading);
}

// Leaving the detail page destroys every picture its entries held, clears the list and releases the
// downloader; the next visit downloads every avatar again.
TEST_F(MenuCommunityAvatarTest, LeavingTheDetailPageFreesThePicturesAndTheNextVisitDownloadsAgain) {
    const std::vector<Entry> entries = {withAvatar(1), withAvatar(2), withAvatar(3)};
    open();
    openDetail(5, rankList(entries));
    runFor(0.5f);
    std::vector<eng::Ref<eng::Texture>> pictures;
    for (const auto& entry : *sys().rankingDatas) pictures.push_back(entry->image);
    ASSERT_EQ(pictures.size(), 3u);
    for (const auto& picture : pictures) ASSERT_NE(picture.get(), nullptr);
    back();
    for (const auto& picture : pictures) EXPECT_EQ(picture.get(), nullptr) << "destroyed";
    EXPECT_FALSE(sys().rankingDatas.has_value());
    EXPECT_TRUE(TamberlynDownload::Instance().textureTable.empty());
    openDetail(5, rankList(entries));
    runFor(0.5f);
    for (const Entry& entry : entries) EXPECT_EQ(avatarRequests(entry.avatar), 2u) << entry.avatar;
    expectEveryRowShowsItsOwnEntry(true);
}

// The direct loader, which the game does not call, keeps the downloader's address check and caps and
// sizes the picture to the first portrait.
TEST_F(MenuCommunityAvatarTest, TheDirectLoaderShowsThePictureAtThePortraitsSize) {
    heldAvatars = true;
    open();
    openDetail(0, rankList({withAvatar(7)}));
    StructRankingDetailItem* row = entryRowOf(0);
    ASSERT_NE(row, nullptr);
    const auto entry = row->waitingFor();
    ASSERT_NE(entry, nullptr);
    web().answer(eng::FakeTransport::urlContains("/direct/7.png"),
                 eng::FakeTransport::Answer::ok(PngFile::solid(300, 300, colourOf(7))));
    row->startRoutine(row->loadHeadImage("http://127.0.0.1:8099/direct/7.png"));
    runFor(0.2f);
    ASSERT_EQ(faceOf(*row), Face::Picture);
    const ui::Sprite& first = *row->headSprites.front();
    EXPECT_EQ(pictureOf(*row)->width(), first.width());
    EXPECT_EQ(pictureOf(*row)->height(), first.height());
    EXPECT_EQ(playerShown(entry->image.get()), 7);
    const eng::Ref<eng::Texture> picture = entry->image;
    row->destroyResource();
    EXPECT_EQ(picture.get(), nullptr);

    const size_t sent = web().requests().size();
    row->startRoutine(row->loadHeadImage("http://img.example.com/7.png"));
    runFor(0.2f);
    EXPECT_EQ(web().requests().size(), sent) << "refused before any request";
    EXPECT_EQ(shownRank(*row), kOwnRank);
}

} // namespace
} // namespace quiz::test
