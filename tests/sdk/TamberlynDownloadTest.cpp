/*
 * Tests the picture downloader and its scaler without a network or a window. For the downloader,
 * load() queues a request, frames are stepped, and AvatarRow records each answer, which the tests
 * compare with the requests that reached a scripted transport. Answers must be scripted before the
 * frames that send the requests, and an address used twice meets the downloader's cache, so
 * independent cases need addresses of their own. The scaler is called directly on small pictures
 * whose results are worked out by hand or compared between thread counts.
 */
#include "sdk/TamberlynDownload.h"

#include "engine/core/Engine.h"
#include "engine/net/FakeTransport.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace {

using Answer = eng::FakeTransport::Answer;
using Pixel = std::function<eng::Color(int x, int y)>;

// Used both to bind the method and to ask for it, so the two names cannot drift apart.
constexpr const char* kCallback = "onLoadHeadImage";
// Rounding to the nearest byte is off by at most 0.5 / 255; 0.6 leaves a little room for float
// error and still catches a result that is a whole byte out.
constexpr float kByte = 0.6f / 255.0f; // results are stored in bytes

const eng::SceneRegistry::Scene emptyScene("DownloadEmptyScene", [](eng::Engine&) {});

const Pixel plain = [](int, int) { return eng::Color{0.2f, 0.4f, 0.6f, 1}; };

// A PNG file of w x h pixels, top row first as pictures are stored.
std::string png(int w, int h, const Pixel& pixel = plain) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color c = pixel(x, y);
            // Adding 0.5 before the cut rounds to nearest: 0.6 becomes 153 even if the product
            // lands slightly under it. Alpha is not written, as the file has three channels.
            for (float v : {c.r, c.g, c.b}) rgb.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
        }
    std::string out;
    // The PNG writer takes a plain function pointer, so the lambda can capture nothing and gets
    // the string through the context argument. It appends because the writer may deliver the file
    // in pieces.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    // The last argument is the length of a row in bytes; rgb is packed without padding, hence w *
    // 3.
    stbi_write_png_to_func(append, &out, w, h, 3, rgb.data(), w * 3);
    return out;
}

// Noise does not compress: a file over the byte cap of a picture well within the size cap.
std::string noisePng(int w, int h) {
    // A fixed seed gives the same file on every run, so its size cannot wander across the limit.
    std::mt19937 random(7);
    return png(w, h, [&](int, int) {
        auto v = [&] { return float(random() % 256) / 255.0f; };
        return eng::Color{v(), v(), v(), 1};
    });
}

// Records every answer, with the frame it came in; an optional hook runs inside the callback.
class AvatarRow : public eng::Component {
    ENG_COMPONENT(AvatarRow, eng::Component)
public:
    struct Received {
        std::string tag;
        // A Ref tests false once its texture is destroyed, which lets a test see a release through
        // an answer it already holds.
        eng::Ref<eng::Texture> texture;
        long long frame;
    };
    std::vector<Received> received;
    std::function<void()> duringAnswer;

    static void bindMethods(eng::ClassInfo& c) { c.bind(kCallback, &AvatarRow::onLoadHeadImage); }
    void onLoadHeadImage(std::shared_ptr<TamberlynDownload::TextureAnswer> answer) {
        // Stored before the hook runs, so the hook already finds the current answer counted in
        // received.
        received.push_back({answer->tag, answer->texture, engine().clock().frameCount});
        if (duringAnswer) duringAnswer();
    }
    std::vector<std::string> tags() const {
        std::vector<std::string> out;
        for (const Received& r : received) out.push_back(r.tag);
        return out;
    }
};

// Runs a step in the updates of the frame in which `when` first holds.
class UpdateHook : public eng::Component {
    ENG_COMPONENT(UpdateHook, eng::Component)
public:
    std::function<bool()> when;
    std::function<void()> action;

protected:
    void update() override {
        if (when && when()) {
            // Cleared before the action so that it runs once only, though update() comes every
            // frame. A null condition also tells the test that the hook has fired.
            when = nullptr;
            action();
        }
    }
};

class DownloadTest : public ::testing::Test {
protected:
    static constexpr const char* kA = "https://img.example.com/a.png";
    static constexpr const char* kB = "https://img.example.com/b.png";

    void SetUp() override {
        eng::EngineConfig config = quiz::test::headlessConfig();
        // Shared with the engine, so that a test can script answers and inspect requests while the
        // engine uses the same transport.
        transport = std::make_shared<eng::FakeTransport>();
        config.transport = transport;
        engine = std::make_unique<eng::Engine>(config);
        row = addRow("rankingRow");
    }
    void TearDown() override { engine.reset(); }

    AvatarRow* addRow(const std::string& name) {
        return engine->createObject(name)->addComponent<AvatarRow>();
    }
    void load(const std::string& tag, const std::string& url, int w = 128, int h = 128,
              AvatarRow* to = nullptr) {
        // Without an explicit receiver the answer goes to the fixture's own row.
        TamberlynDownload::LoadTexture(tag, url, &(to ? to : row)->object(), kCallback, w, h);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
    }
    // Steps until the row holds n answers; false after 30 frames.
    bool answered(size_t n) {
        // Stops in the frame that brings the nth answer, so later checks see the state right after
        // it. The limit of 30 makes a lost answer fail the test instead of hanging it.
        for (int i = 0; i < 30 && row->received.size() < n; ++i) frames(1);
        return row->received.size() >= n;
    }
    std::vector<std::string> requestedUrls() const {
        std::vector<std::string> out;
        // Finished requests stay in the transport's list, so this gives every address sent so far,
        // in the order of sending.
        for (const auto& r : transport->requests()) out.push_back(r->url());
        return out;
    }
    static TamberlynDownload& downloader() { return TamberlynDownload::Instance(); }

    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<eng::FakeTransport> transport;
    AvatarRow* row = nullptr;
};

TEST_F(DownloadTest, TwoRequestsForOneAddressShareOneDownloadAndAreAnsweredTogetherInOrder) {
    transport->answer(kA, Answer::ok(png(8, 8)));
    // Both requests are made before any frame is stepped, so the second comes while the first is
    // still unanswered and has to join its download.
    load("first", kA);
    load("second", kA);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(transport->requests().size(), 1u);
    EXPECT_EQ(row->tags(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(row->received[0].frame, row->received[1].frame);
    eng::Texture* texture = row->received[0].texture.get();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(row->received[1].texture == texture);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(texture->height(), 128);
    EXPECT_EQ(texture->format(), eng::Texture::Format::RGB24);
    EXPECT_NEAR(texture->getPixel(64, 64).b, 0.6f, kByte);
}

TEST_F(DownloadTest, CachedAddressIsAnsweredNextFrameAtTheFirstSizeWithoutDownloading) {
    transport->answer(kA, Answer::ok(png(8, 8)));
    load("row1", kA, 128, 128);
    ASSERT_TRUE(answered(1));
    load("row2", kA, 32, 16);
    frames(1);
    ASSERT_EQ(row->received.size(), 2u);
    EXPECT_EQ(transport->requests().size(), 1u);
    EXPECT_EQ(row->received[1].tag, "row2");
    EXPECT_TRUE(row->received[1].texture == row->received[0].texture.get());
    EXPECT_EQ(row->received[1].texture->width(), 128); // the cache is keyed by address alone
}

TEST_F(DownloadTest, TargetSizeDefaultsToThePictureAndNeverFallsBelowOnePixel) {
    struct Case {
        int width, height, expectWidth, expectHeight;
    };
    // The picture is 5 x 3. A side of -1 takes the picture's own, each side by itself, so -1 x 40
    // gives 5 x 40; 0 and -7 are raised to 1.
    const Case cases[] = {{128, 128, 128, 128}, {-1, -1, 5, 3}, {-1, 40, 5, 40}, {0, -7, 1, 1}};
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Every case needs its own address, because a cached one would come back at the first
        // case's size. After the increment, i is also the number of answers to wait for.
        const std::string url = "https://img.example.com/size" + std::to_string(i++) + ".png";
        transport->answer(url, Answer::ok(png(5, 3)));
        load(url, url, c.width, c.height);
        ASSERT_TRUE(answered(size_t(i)));
        eng::Texture* texture = row->received.back().texture.get();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.expectWidth);
        EXPECT_EQ(texture->height(), c.expectHeight);
    }
}

TEST_F(DownloadTest, DownloadWithoutAUsablePictureAnswersNoneAndIsCachedAsNone) {
    struct Case {
        const char* what;
        Answer answer;
        const char* logged; // why there is no picture
    };
    // The 404 carries a valid picture, so it is the status that rules it out. The 1025 x 2 picture
    // is a small file with one side too long, and the 700 x 700 noise has shorter sides but too
    // many bytes.
    const Case cases[] = {
        {"text", Answer::ok("<html>moved</html>"), "text holds no usable picture"},
        {"empty-body", Answer::ok(""), "empty-body holds no usable picture"},
        {"error-status", Answer::httpStatus(404, png(4, 4)), "error-status failed: 404"},
        {"transport-failure", Answer::failure("Could not resolve host"), "failed: Could not resolve host"},
        {"wider-than-the-cap", Answer::ok(png(1025, 2)), "picture of 1025 x 2 is over the limit"},
        {"more-bytes-than-the-cap", Answer::ok(noisePng(700, 700)), "bytes is over the limit"},
    };
    size_t answers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = std::string("https://img.example.com/") + c.what;
        transport->answer(url, c.answer);
        // Taken before both loads: a failed download is remembered as well, so "again" must be
        // answered without a second request.
        const size_t sent = transport->requests().size();
        load("row", url);
        ASSERT_TRUE(answered(++answers));
        EXPECT_EQ(row->received.back().texture.get(), nullptr);
        EXPECT_TRUE(engine->log().contains(c.logged));
        load("again", url);
        frames(1);
        ASSERT_EQ(row->received.size(), ++answers);
        EXPECT_EQ(row->received.back().tag, "again");
        EXPECT_EQ(row->received.back().texture.get(), nullptr);
        EXPECT_EQ(transport->requests().size(), sent + 1);
    }
}

TEST_F(DownloadTest, AtMostThreeDownloadsRunAndTheOthersStartInTheOrderAsked) {
    // Stalled downloads hold their places until the test completes them by hand, which decides
    // exactly when a place becomes free.
    transport->setDefaultAnswer(Answer::stalled());
    std::vector<std::string> urls;
    for (int i = 0; i < 5; ++i) {
        urls.push_back("https://img.example.com/" + std::to_string(i) + ".png");
        load(std::to_string(i), urls.back());
    }
    frames(3);
    EXPECT_EQ(requestedUrls(), std::vector<std::string>(urls.begin(), urls.begin() + 3));
    // Finishing request 1 frees one place, which goes to address 3; finishing request 0 below lets
    // in address 4. The answers therefore come in the order of completion, "1" before "0".
    transport->complete(transport->requests()[1], Answer::ok(png(2, 2)));
    frames(3);
    EXPECT_EQ(requestedUrls(), std::vector<std::string>(urls.begin(), urls.begin() + 4));
    EXPECT_EQ(transport->inFlight(), 3u);
    transport->complete(transport->requests()[0], Answer::ok(png(2, 2)));
    frames(3);
    EXPECT_EQ(requestedUrls(), urls);
    EXPECT_EQ(row->tags(), (std::vector<std::string>{"1", "0"}));
}

TEST_F(DownloadTest, RequestsWhoseListenerIsGoneAreDroppedWithoutAMessage) {
    // The answer is held back so that the second row can be destroyed while the download it shares
    // is still running.
    transport->answer(kA, Answer::ok(png(4, 4), 3));
    AvatarRow* gone = addRow("goneRow");
    load("kept", kA);
    load("gone", kA, 128, 128, gone);
    // A request with no listener at all is the other case to drop. The empty queue at the end
    // shows that neither request is left behind.
    TamberlynDownload::LoadTexture("nobody", kA, nullptr, kCallback, 128, 128);
    frames(1);
    engine->destroy(&gone->object());
    ASSERT_TRUE(answered(1));
    frames(2);
    EXPECT_EQ(row->tags(), std::vector<std::string>{"kept"});
    EXPECT_TRUE(downloader().textureLoadRequestQueue.empty());
}

TEST_F(DownloadTest, CallbackMayAskForMorePictures) {
    transport->answer(kA, Answer::ok(png(4, 4)));
    transport->answer(kB, Answer::ok(png(4, 4)));
    row->duringAnswer = [this] {
        // Only the first answer asks for more; without this check each answer would ask again and
        // the test would never settle.
        if (row->received.size() == 1) {
            load("b", kB);
            load("a again", kA);
        }
    };
    load("a", kA);
    load("a twice", kA);
    ASSERT_TRUE(answered(4));
    // "a twice" was already waiting when the hook ran, so it goes ahead of the hook's requests. "a
    // again" is served from the cache and overtakes "b", which was asked for earlier but has to be
    // downloaded.
    EXPECT_EQ(row->tags(), (std::vector<std::string>{"a", "a twice", "a again", "b"}));
    EXPECT_EQ(transport->requests().size(), 2u);
}

TEST_F(DownloadTest, ReleaseDestroysCachedTexturesAndStopsRunningDownloads) {
    transport->answer(kA, Answer::ok(png(4, 4)));
    transport->answer(kB, Answer::stalled());
    load("a", kA);
    ASSERT_TRUE(answered(1));
    // A second handle to the cached texture, kept to see it die: it is true here and must be false
    // after the release.
    const eng::Ref<eng::Texture> cached = row->received[0].texture;
    ASSERT_TRUE(cached);
    load("b", kB);
    frames(2);
    ASSERT_EQ(transport->requests().size(), 2u);

    // Drops the finished textures and the running transfers but not the queued requests, so the
    // first request for b goes on waiting with no download behind it.
    TamberlynDownload::ReleaseTextures();
    EXPECT_FALSE(cached); // destroyed
    EXPECT_TRUE(transport->requests()[1]->isDisposed());
    frames(3);
    EXPECT_EQ(row->received.size(), 1u); // the waiting request for b stays unanswered
    EXPECT_TRUE(downloader().textureTable.empty());
    EXPECT_TRUE(downloader().textureLoadList.empty());

    // Asked again, b loads anew and its old request is answered with it.
    transport->answer(kB, Answer::ok(png(4, 4)));
    // The new request starts the download that the old one lacked. Both are answered, the older
    // first, and the count of three requests is a, the stopped b and the new b.
    load("b again", kB);
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(row->tags(), (std::vector<std::string>{"a", "b", "b again"}));
    EXPECT_NE(row->received[2].texture.get(), nullptr);
    EXPECT_EQ(transport->requests().size(), 3u);
}

TEST_F(DownloadTest, ReleaseInTheFrameATransferFinishesDiscardsItsResult) {
    // The first transfer completes at the start of frame 3; the release runs in that frame's updates,
    // before the download routine looks at the transfer, and the address is asked for again at once.
    const Pixel red = [](int, int) { return eng::Color{1, 0, 0, 1}; };
    const Pixel green = [](int, int) { return eng::Color{0, 1, 0, 1}; };
    // Two answers for one address are used in turn, red for the first download and green for the
    // second, so the colour of the final texture tells which transfer it came from.
    transport->answer(kA, Answer::ok(png(4, 4, red), 1));
    transport->answer(kA, Answer::ok(png(4, 4, green), 1));
    auto* hook = engine->createObject("releaser")->addComponent<UpdateHook>();
    // True from the moment the first transfer is done, so the release falls between its completion
    // and the downloader's own look at it.
    hook->when = [this] { return !transport->requests().empty() && transport->requests()[0]->isDone(); };
    hook->action = [this] {
        TamberlynDownload::ReleaseTextures();
        load("after release", kA);
    };
    load("before release", kA);
    frames(3);
    // Confirms that the release did happen within these frames; otherwise the checks below would
    // say nothing about it.
    ASSERT_EQ(hook->when, nullptr);
    EXPECT_FALSE(downloader().textureTable.contains(kA)); // the old result was not kept
    EXPECT_TRUE(row->received.empty());

    // The new download is still known as loading, so it runs once and answers every request.
    load("while loading", kA);
    ASSERT_TRUE(answered(3));
    frames(2);
    EXPECT_EQ(transport->requests().size(), 2u);
    EXPECT_EQ(row->tags(), (std::vector<std::string>{"before release", "after release", "while loading"}));
    ASSERT_NE(row->received[0].texture.get(), nullptr);
    // Full green means that the picture came from the second transfer; the discarded red one would
    // give 0 here.
    EXPECT_NEAR(row->received[0].texture->getPixel(0, 0).g, 1.0f, kByte);
}

TEST_F(DownloadTest, OnlyHttpsOrLoopbackHttpAddressesAreFetched) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://img.example.com/a.png?sz=128", true},
        {"http://127.0.0.1:8080/a.png", true},
        {"http://localhost/a.png", true},
        {"http://[::1]/a.png", true},
        {"http://img.example.com/a.png", false},
        {"http://192.168.1.10/a.png", false},
        {"ftp://img.example.com/a.png", false},
        {"file:///etc/passwd", false},
        {"https://:443/a.png", false},
        {"img.example.com/a.png", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TamberlynDownload::isAllowedAddress(c.url), c.allowed) << c.url;
}

TEST_F(DownloadTest, RefusedAddressAnswersNoneWithoutARequest) {
    // A refused address still gets its callback, with no texture, so the caller is not left
    // waiting for an answer.
    load("plain", "http://img.example.com/a.png");
    load("file", "file:///etc/passwd");
    ASSERT_TRUE(answered(2));
    EXPECT_TRUE(transport->requests().empty());
    EXPECT_EQ(row->received[0].texture.get(), nullptr);
    EXPECT_EQ(row->received[1].texture.get(), nullptr);
    EXPECT_TRUE(engine->log().contains("refused address http://img.example.com/a.png"));
}

TEST_F(DownloadTest, DownloaderIsOneKeptObjectAndKeepsItsCacheAcrossScenes) {
    transport->answer(kA, Answer::ok(png(4, 4)));
    TamberlynDownload& first = downloader();
    EXPECT_EQ(first.object().name(), "_TamberlynDownload");
    // With no listener nobody is answered, but the picture is still downloaded and cached, which
    // is all this test needs.
    TamberlynDownload::LoadTexture("a", kA, nullptr, kCallback, 16, 16);
    frames(3);
    engine->loadScene("DownloadEmptyScene");
    frames(2);
    EXPECT_EQ(&downloader(), &first);
    ASSERT_TRUE(first.textureTable.contains(kA));
    // Checks the texture itself and not only its key: an entry whose texture died with the old
    // scene would test false here.
    EXPECT_TRUE(first.textureTable.at(kA));
}

// ---- the scaler ----

class ScaleTest : public quiz::test::EngineFixture {
protected:
    // A picture from rows of red values, bottom row first; green is 1 - red, blue 0.2, alpha 0.4.
    eng::Texture* picture(const std::vector<std::vector<float>>& red) {
        // The width comes from the first row, so there must be at least one row and all rows must
        // be equally long.
        const int h = int(red.size()), w = int(red[0].size());
        eng::Texture* t = eng::Texture::create(e(), w, h);
        std::vector<eng::Color> pixels;
        for (const auto& line : red)
            for (float r : line) pixels.push_back({r, 1 - r, 0.2f, 0.4f});
        t->setPixels(pixels);
        return t;
    }
    static void expectRed(const eng::Texture& t, const std::vector<std::vector<float>>& red) {
        // A failed size check returns from this helper at once, before the loops could read past
        // the end of the expected rows.
        ASSERT_EQ(t.height(), int(red.size()));
        ASSERT_EQ(t.width(), int(red[0].size()));
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x) {
                const eng::Color c = t.getPixel(x, y);
                EXPECT_NEAR(c.r, red[y][x], kByte) << x << ", " << y;
                EXPECT_NEAR(c.g, 1 - red[y][x], kByte) << x << ", " << y;
                EXPECT_NEAR(c.b, 0.2f, kByte) << x << ", " << y;
            }
    }
};

TEST_F(ScaleTest, BilinearMatchesAHandComputedExample) {
    // Steps of (3 - 1) / 4 and (2 - 1) / 2: columns 0, 0.5, 1, 1.5 and rows 0, 0.5.
    eng::Texture* source = picture({{0.0f, 1.0f, 0.2f}, {0.6f, 0.0f, 0.4f}});
    eng::Texture* scaled = TamberlynDownload::ThreadedScale(source, 4, 2, true);
    ASSERT_NE(scaled, nullptr);
    // Column 1.5 of the bottom row lies halfway between 1.0 and 0.2, giving 0.6. Row 0.5 averages
    // the two source rows: 0.0 and 0.6 give 0.3 in the first column, and 0.6 and 0.2 give 0.4 in
    // the last.
    expectRed(*scaled, {{0.0f, 0.5f, 1.0f, 0.6f}, {0.3f, 0.4f, 0.5f, 0.4f}});
    EXPECT_EQ(scaled->format(), eng::Texture::Format::RGB24);
    EXPECT_EQ(scaled->getPixel(1, 1).a, 1.0f); // alpha is dropped
    EXPECT_EQ(source->width(), 3);             // the source is left as it was
}

TEST_F(ScaleTest, OnePixelSidesUseTheirOwnEdgeAsNeighbour) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> source;
        int width, height;
        std::vector<std::vector<float>> expected;
    };
    // A side of one pixel has a step of (1 - 1) / n = 0, so each sample stays on that pixel and
    // blends it with itself. The long side of 1 x 3 steps by (3 - 1) / 4 = 0.5, giving 0, 0.5, 1
    // and 0.6.
    const Case cases[] = {
        {"1 x 3", {{0.0f}, {1.0f}, {0.2f}}, 2, 4, {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0.6f, 0.6f}}},
        {"3 x 1", {{0.0f, 1.0f, 0.2f}}, 4, 2, {{0, 0.5f, 1, 0.6f}, {0, 0.5f, 1, 0.6f}}},
        {"1 x 1", {{0.6f}}, 3, 2, {{0.6f, 0.6f, 0.6f}, {0.6f, 0.6f, 0.6f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Texture* scaled = TamberlynDownload::ThreadedScale(picture(c.source), c.width, c.height, true);
        ASSERT_NE(scaled, nullptr);
        expectRed(*scaled, c.expected);
    }
    // Long thin pictures at the downloader's size, on several threads.
    for (auto [w, h] : {std::pair{1, 300}, std::pair{300, 1}}) {
        // No pixels are set, so only the size of the result is checked; the point is that sampling
        // gets through a one-pixel side in either direction.
        eng::Texture* thin = eng::Texture::create(e(), w, h);
        eng::Texture* scaled = TamberlynDownload::ThreadedScale(thin, 128, 128, true);
        ASSERT_NE(scaled, nullptr);
        EXPECT_EQ(scaled->width() * scaled->height(), 128 * 128);
    }
}

TEST_F(ScaleTest, SizesBelowOnePixelBecomeOne) {
    eng::Texture* source = picture({{0.2f, 0.4f}, {0.6f, 0.8f}});
    // Each side is raised by itself: -3 x 5 becomes 1 x 5, and 5 x 0 becomes 5 x 1.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{-3, 5}, std::pair{5, 0}}) {
        eng::Texture* scaled = TamberlynDownload::ThreadedScale(source, w, h, true);
        ASSERT_NE(scaled, nullptr);
        EXPECT_EQ(scaled->width(), std::max(w, 1));
        EXPECT_EQ(scaled->height(), std::max(h, 1));
    }
}

TEST_F(ScaleTest, ResultDoesNotDependOnHowRowsAreSplitOverThreads) {
    std::vector<std::vector<float>> red(7, std::vector<float>(9));
    // Pixels next to each other differ in both directions, so a row or column taken from the wrong
    // place changes the result. At x = 1, y = 1 the value is 8 % 6 = 2, so 2 / 5 = 0.4.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) red[y][x] = float((x * 3 + y * 5) % 6) / 5.0f;
    eng::Texture* source = picture(red);
    // One core gives the reference picture that the other counts have to match.
    e().platform().processorCount = 1;
    const std::vector<eng::Color> single = TamberlynDownload::ThreadedScale(source, 5, 11, true)->getPixels();
    // The result has 11 rows: 2, 3, 4 and 10 do not divide them evenly, 11 matches them, and 64 is
    // more than there are rows. The pixels are compared exactly, with no tolerance.
    for (int cores : {2, 3, 4, 10, 11, 64}) {
        SCOPED_TRACE(testing::Message() << cores << " cores");
        e().platform().processorCount = cores;
        EXPECT_EQ(TamberlynDownload::ThreadedScale(source, 5, 11, true)->getPixels(), single);
    }
}

TEST_F(ScaleTest, PointSamplingPicksTheNearestPixelBelowAndLeft) {
    eng::Texture* source =
        picture({{0.0f, 0.2f, 0.4f, 0.6f}, {0.8f, 1.0f, 0.0f, 0.2f}, {0.4f, 0.6f, 0.8f, 1.0f}});
    // Without blending, the step is the whole side over the target, not the side less one as in
    // the bilinear case. The second row falls at 1.5 and is cut down to 1, so the top line reads
    // 0.8 and 0.0 from source row 1.
    eng::Texture* scaled = TamberlynDownload::ThreadedScale(source, 2, 2, false);
    ASSERT_NE(scaled, nullptr);
    // Steps of 4 / 2 and 3 / 2: columns 0, 2 and rows 0, 1.
    expectRed(*scaled, {{0.0f, 0.4f}, {0.8f, 0.0f}});
}

} // namespace
