// The built quiz-game under a virtual display walking the roads "shop" and "rankings" against the local
// game server: each picture checked against the widgets the program wrote beside it, the screens those
// the same road names headless, and what each page must show on top: the discount banner's arched
// characters and the VIP price, the ranking rows and the own bar.
#include "apps/game/PictureCheck.h"
#include "apps/server/AccountStore.h"
#include "engine/desktop/Screenshot.h"
#include "engine/json/Json.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/RoadPicture.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/support/EngineFixture.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

class MenuRoadsProgramTest : public EngineFixture {
protected:
    void SetUp() override {
        if (!ProgramRun::xvfbAvailable())
            GTEST_SKIP() << "xvfb-run is not installed, so quiz-game cannot run under a virtual display here "
                            "(install the Debian packages xvfb and xauth, as ./test does)";
        dir = fs::temp_directory_path() / ("quiz-menu-roads-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        server.reset();
        if (!dir.empty()) fs::remove_all(dir);
        EngineFixture::TearDown();
    }

    void startServer(const std::string& profile) {
        server = std::make_unique<GameServerProcess>(
            GameServerProcess::Options{.testControls = true, .profile = profile});
        ASSERT_FALSE(server->url().empty()) << server->errorOutput();
    }

    // Walks the road in the window and reads back every picture, checked as the program checked it; the
    // pictures, last one last.
    std::vector<RoadPicture> walk(const std::string& road) {
        const fs::path pictures = dir / road;
        const ProgramRun::Result run = ProgramRun::run(
            {QUIZ_GAME_BINARY, "--server", server->url(), "--autoplay", pictures.string(), "--road", road},
            ProgramRun::windowEnvironment((dir / "data").string()),
            true, 120);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        engine = std::make_unique<eng::Engine>(headlessConfig());
        return RoadPicture::readRoad(pictures, road, "en", e());
    }

    // The mean row of the pixels inside the area drawn in its colour; -1 when there are none.
    static double inkRow(const eng::Screenshot& shot, const PictureCheck::Area& a) {
        double sum = 0;
        int count = 0;
        for (int y = std::max(a.y0, 0); y < std::min(a.y1, shot.height); ++y)
            for (int x = std::max(a.x0, 0); x < std::min(a.x1, shot.width); ++x) {
                const uint8_t* px = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
                const float d =
                    std::max({std::abs(px[0] / 255.f - a.color.r), std::abs(px[1] / 255.f - a.color.g),
                              std::abs(px[2] / 255.f - a.color.b)});
                if (d <= PictureCheck::kInkTolerance) {
                    sum += y;
                    ++count;
                }
            }
        return count ? sum / count : -1;
    }

    // The colour most of the picture the local server serves as the account's avatar is drawn in.
    eng::Color servedAvatarColour(int64_t uid) {
        std::string base = server->url();
        if (!base.empty() && base.back() == '/') base.pop_back();
        httplib::Client http(base);
        const auto answer = http.Get("/avatar/" + std::to_string(uid) + ".png");
        EXPECT_TRUE(answer && answer->status == 200) << "no avatar served for " << uid;
        if (!answer || answer->status != 200) return {};
        const fs::path file = dir / "avatar.png";
        std::ofstream(file, std::ios::binary) << answer->body;
        const eng::Screenshot picture = eng::Screenshot::readPng(file.string());
        std::map<uint32_t, int> counts;
        for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
            ++counts[uint32_t(picture.rgba[i]) << 16 | uint32_t(picture.rgba[i + 1]) << 8 |
                     picture.rgba[i + 2]];
        EXPECT_FALSE(counts.empty()) << "the served avatar is no picture";
        if (counts.empty()) return {};
        const uint32_t most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                  return a.second < b.second;
                              })->first;
        return {(most >> 16) / 255.f, ((most >> 8) & 0xFF) / 255.f, (most & 0xFF) / 255.f, 1};
    }

    // The share of the rectangle's pixels drawn in the colour.
    static double shareOf(const eng::Screenshot& shot, int x0, int y0, int x1, int y1, eng::Color colour) {
        int hits = 0, all = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, shot.height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, shot.width); ++x, ++all) {
                const uint8_t* px = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
                hits += std::max({std::abs(px[0] / 255.f - colour.r), std::abs(px[1] / 255.f - colour.g),
                                  std::abs(px[2] / 255.f - colour.b)}) <= PictureCheck::kInkTolerance;
            }
        return all ? double(hits) / all : 0;
    }

    fs::path dir;
    std::unique_ptr<GameServerProcess> server;
};

bool oneCharacter(const std::string& text) {
    // One code point: a first byte and its continuation bytes.
    return !text.empty() && std::count_if(text.begin(), text.end(), [](char c) {
                                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                            }) == 1;
}

TEST_F(MenuRoadsProgramTest, ShopRoadEndsOnTheDiamondPageWithTheFirstPurchaseBannerArched) {
    startServer("");
    // A new account whose stages are cleared has no guides over the hub; it has bought nothing, so the
    // banner offers the first purchase.
    ASSERT_FALSE(
        server->control("/_fixture/profile", eng::Json::parse(R"({"stages_cleared": 1})").value).isNull());
    const std::vector<RoadPicture> pictures = walk("shop");
    ASSERT_FALSE(pictures.empty());
    const RoadPicture& page = pictures.back();
    // The banner's characters lead the page's areas, then the VIP row's price.
    size_t letters = 0;
    while (letters < page.areas.size() && oneCharacter(page.areas[letters].text)) ++letters;
    ASSERT_GE(letters, 3u) << "no banner characters on the diamond page";
    std::vector<double> rows;
    for (size_t i = 0; i < letters; ++i) {
        SCOPED_TRACE(page.areas[i].text);
        EXPECT_EQ(PictureCheck::areaProblem(page.shot, page.areas[i]), "");
        rows.push_back(inkRow(page.shot, page.areas[i]));
        EXPECT_GE(rows.back(), 0) << "no ink of the character's colour";
    }
    const double middle = rows[letters / 2];
    EXPECT_GT(rows.front(), middle) << "the first character sits no lower than the middle one";
    EXPECT_GT(rows.back(), middle) << "the last character sits no lower than the middle one";
    ASSERT_LT(letters, page.areas.size());
    const PictureCheck::Area& vipPrice = page.areas[letters];
    EXPECT_EQ(vipPrice.name, "PriceLabel");
    EXPECT_FALSE(vipPrice.text.empty());
    EXPECT_EQ(PictureCheck::areaProblem(page.shot, vipPrice), "");
}

TEST_F(MenuRoadsProgramTest, RankingsRoadEndsOnTheLevelRankingWithItsRowsAndTheOwnBar) {
    startServer("rich");
    ASSERT_FALSE(
        server->control("/_fixture/profile", eng::Json::parse(R"({"display_avatar_type": "network"})").value)
            .isNull());
    const std::vector<RoadPicture> pictures = walk("rankings");
    ASSERT_FALSE(pictures.empty());
    const RoadPicture& page = pictures.back();
    bool ownPlace = false;
    for (const PictureCheck::Area& a : page.areas) {
        SCOPED_TRACE(a.name + " \"" + a.text + "\"");
        EXPECT_EQ(PictureCheck::areaProblem(page.shot, a), "");
        if (a.text.rfind("NO.", 0) == 0 && a.text.size() > 3 &&
            std::isdigit(static_cast<unsigned char>(a.text[3])))
            ownPlace = true;
    }
    EXPECT_TRUE(ownPlace) << "the own bar shows no \"NO.\" and a number";

    // The only account of the fresh server is the road's, shown with its network avatar.
    const int64_t uid = server::AccountStore::FIRST_UID;
    const eng::Json account = server->account(std::to_string(uid));
    ASSERT_TRUE(account.isObject());
    ASSERT_NE(account.find("app_info"), nullptr);
    ASSERT_EQ(account.find("app_info")->find("display_avatar_type")->asString(), "network");
    ASSERT_NE(account.find("user_info"), nullptr);
    const std::string name = account.find("user_info")->find("name")->asString();
    const eng::Color colour = servedAvatarColour(uid);
    // The account's row: its place before its name; the head lies between the two, in the row's height.
    const PictureCheck::Area* place = nullptr;
    const PictureCheck::Area* own = nullptr;
    for (size_t i = 1; i < page.areas.size(); ++i)
        if (page.areas[i].name == "NameLabel" && page.areas[i].text == name &&
            page.areas[i - 1].name == "RankingLabel") {
            place = &page.areas[i - 1];
            own = &page.areas[i];
        }
    ASSERT_NE(own, nullptr) << "no whole row of the account \"" << name << "\" in the list";
    const int top = std::min(place->y0, own->y0), bottom = std::max(place->y1, own->y1 + (own->y1 - own->y0));
    EXPECT_GT(shareOf(page.shot, place->x1, top, own->x0, bottom, colour), 0.2)
        << "the account's head does not show the picture the server serves for it";
}

} // namespace
} // namespace quiz::test
