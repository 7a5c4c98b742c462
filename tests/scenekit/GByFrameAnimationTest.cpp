// Flip-books: the frame shown tick by tick in both directions, the frame held at the end, the one
// callback, the frozen rate, empty frames, and the meshes each change leaves behind.
#include "scenekit/GByFrameAnimation.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace quiz::test {
namespace {

using Mode = GByFrameAnimation::PlayMode;

// Counts the flip-book's end callbacks.
class EndCounter : public eng::Component {
    ENG_COMPONENT(EndCounter, eng::Component)
public:
    int ends = 0;
    void onEnd() { ++ends; }
    static void bindMethods(eng::ClassInfo& c) { c.bind("onEnd", &EndCounter::onEnd); }
};

constexpr float kTick = 0.1f; // one frame at 10 frames per second

class FlipBookTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Frame i is (i + 1) pixels wide, so the quad tells the frames apart too.
        for (int i = 0; i < 5; ++i) frames_.push_back(eng::Texture::create(e(), i + 1, 2));
        counter = e().createObject("Listener")->addComponent<EndCounter>();
        book = e().createObject("Book")->addComponent<GByFrameAnimation>();
        for (eng::Texture* t : frames_) book->animationSequence.push_back(t);
        book->animationListener = &counter->object();
        book->animationCallback = "onEnd";
        book->animetionFPS = 10;
        frame(kTick); // start
    }

    // The frame on show: its texture's index, -1 for none.
    int shown() {
        eng::Texture* t = book->render().material().mainTexture.get();
        for (size_t i = 0; i < frames_.size(); ++i)
            if (frames_[i] == t) return int(i);
        return -1;
    }
    eng::Mesh& mesh() { return *book->filter().mesh(); }
    float meshWidth() { return mesh().bounds().size().x; }

    // The frame shown after each of n ticks.
    std::vector<int> run(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            frame(kTick);
            out.push_back(shown());
        }
        return out;
    }

    std::vector<eng::Texture*> frames_;
    EndCounter* counter = nullptr;
    GByFrameAnimation* book = nullptr;
};

struct PassCase {
    float fps;
    Mode mode;
    int first;
    std::vector<int> ticks; // frames shown after each of the ten ticks of one second
};

TEST_F(FlipBookTest, TwoPassesEndAfterOneSecondOnTheModesFrame) {
    const PassCase cases[] = {
        {10, Mode::Clamp, 0, {1, 2, 3, 4, 0, 1, 2, 3, 4, 4}},
        {10, Mode::Repeat, 0, {1, 2, 3, 4, 0, 1, 2, 3, 4, 0}},
        {-10, Mode::Clamp, 4, {3, 2, 1, 0, 4, 3, 2, 1, 0, 0}},
        {-10, Mode::Repeat, 4, {3, 2, 1, 0, 4, 3, 2, 1, 0, 4}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + (c.mode == Mode::Clamp ? " clamp" : " repeat"));
        counter->ends = 0;
        book->animetionFPS = c.fps;
        book->playMode = c.mode;
        book->play(2);
        EXPECT_TRUE(book->isPlaying());
        EXPECT_EQ(shown(), c.first);
        EXPECT_EQ(run(9), std::vector<int>(c.ticks.begin(), c.ticks.end() - 1));
        EXPECT_TRUE(book->isPlaying());
        EXPECT_EQ(counter->ends, 0);
        EXPECT_EQ(run(1).back(), c.ticks.back());
        EXPECT_FALSE(book->isPlaying());
        EXPECT_EQ(counter->ends, 1);
        // Ended: it holds its frame and calls back no more.
        EXPECT_EQ(run(10), std::vector<int>(10, c.ticks.back()));
        EXPECT_EQ(counter->ends, 1);
    }
}

TEST_F(FlipBookTest, ShownFrameSetsTheQuadSize) {
    book->play(1);
    EXPECT_FLOAT_EQ(meshWidth(), 1);
    run(2);
    EXPECT_FLOAT_EQ(meshWidth(), 3);
    // Custom sizes cover only the frames the list reaches.
    book->customSize = true;
    book->animationSize = {{10, 10}, {20, 20}, {30, 30}, {40, 40}};
    run(1);
    EXPECT_FLOAT_EQ(meshWidth(), 40);
    run(1);
    EXPECT_FLOAT_EQ(meshWidth(), 5);
    EXPECT_EQ(mesh().vertexCount(), 4u);
}

TEST_F(FlipBookTest, ZeroRateFreezesTheCurrentFrame) {
    book->play(0);
    run(3);
    book->animetionFPS = 0;
    EXPECT_EQ(run(20), std::vector<int>(20, 3));
    EXPECT_TRUE(book->isPlaying());
    EXPECT_EQ(book->playTimeCount, 0);
    book->animetionFPS = 10;
    EXPECT_EQ(run(1).back(), 4);
}

TEST_F(FlipBookTest, NullFrameShowsAnEmptyQuadForItsTurn) {
    book->animationSequence[1] = nullptr;
    book->play(1);
    EXPECT_EQ(run(1).back(), -1);
    EXPECT_EQ(book->render().material().mainTexture.get(), nullptr);
    EXPECT_EQ(mesh().vertexCount(), 4u);
    EXPECT_FLOAT_EQ(meshWidth(), 0);
    EXPECT_FLOAT_EQ(mesh().bounds().size().y, 0);
    EXPECT_EQ(run(1).back(), 2);
}

TEST_F(FlipBookTest, LoopingPlayNeverEnds) {
    book->play(0);
    run(50);
    EXPECT_TRUE(book->isPlaying());
    EXPECT_EQ(counter->ends, 0);
    EXPECT_EQ(book->playTimesCount, 10);
}

TEST_F(FlipBookTest, StopReturnsToTheFirstFrameAndClearsAutomaticPlay) {
    book->playAutomatic = true;
    run(3);
    EXPECT_EQ(shown(), 3);
    book->stop();
    EXPECT_FALSE(book->isPlaying());
    EXPECT_FALSE(book->playAutomatic);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(run(5), std::vector<int>(5, 0));

    book->animetionFPS = -10;
    book->stop();
    EXPECT_EQ(shown(), 4);
}

TEST_F(FlipBookTest, AutomaticPlayGoesOnAfterEachEnd) {
    book->playAutomatic = true;
    book->playTimes = 1;
    run(5); // 1, 2, 3, 4, then the end of the first pass
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(counter->ends, 1);
    run(5);
    EXPECT_EQ(counter->ends, 2);
    EXPECT_EQ(run(1).back(), 1);
}

TEST_F(FlipBookTest, StartsOnItsFirstFrameWithTheParticleShader) {
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(book->isPlaying());
    ASSERT_TRUE(book->render().hasMaterial());
    EXPECT_EQ(book->render().shader()->name(), "Particles/Alpha Blended");
    EXPECT_EQ(run(5), std::vector<int>(5, 0)); // idle until play
}

TEST_F(FlipBookTest, EachChangeDestroysOnlyTheMeshItBuilt) {
    eng::Ref<eng::Mesh> before = &mesh();
    book->play(0);
    run(1);
    EXPECT_FALSE(before);

    // A copy starts on the original's mesh; its first change must leave that mesh alone.
    eng::Object* copy = e().instantiate(&book->object());
    eng::Ref<eng::Mesh> original = &mesh();
    auto* other = copy->getComponent<GByFrameAnimation>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(copy->getComponent<eng::MeshFilter>()->mesh(), original.get());
    other->updateMesh(2);
    EXPECT_TRUE(original);
    EXPECT_NE(other->filter().mesh(), original.get());

    eng::Ref<eng::Mesh> copyMesh = other->filter().mesh();
    e().destroy(copy);
    frame(kTick);
    EXPECT_FALSE(copyMesh);
}

} // namespace
} // namespace quiz::test
