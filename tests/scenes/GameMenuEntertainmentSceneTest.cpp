// The entertainment part of "GameMenu" as built: the menu in its slot, its mail list clipped between
// the header and the bar with a template row that fits its spacing, the seven days in order with their
// marks.
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "scenes/GameMenuScene.h"
#include "tests/support/EngineFixture.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Loads the hub's scene afresh for each test, runs one frame and reaches the entertainment menu
// through the hub, so a test body can rely on both pointers. The tests then read the built objects
// and change nothing: where the menu hangs, how its list's clip region lies between two named
// widgets, and how the day buttons are arranged. Vertical edges are compared in world units, with
// spanOf supplying those of the header and the bar.
class GameMenuEntertainmentSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().loadScene(GameMenuScene::kSceneName);
        frame();
        hub = e().findFirst<GameMenu>();
        ASSERT_NE(hub, nullptr);
        menu = dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get());
        ASSERT_NE(menu, nullptr);
    }
    // The lowest and highest world y of a widget.
    static std::pair<float, float> spanOf(const ui::Widget& w) {
        const auto corners = w.worldCorners();
        // The results are iterators into corners, so that local must outlive them. The comparison
        // looks at y alone, which makes the order of the corners irrelevant.
        const auto [lo, hi] = std::minmax_element(
            corners.begin(), corners.end(), [](const eng::Vec3& a, const eng::Vec3& b) { return a.y < b.y; });
        return {lo->y, hi->y};
    }
    const ui::Widget& widgetNamed(const char* name) const {
        const eng::Object* o = hub->object().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<ui::Widget>();
    }
    GameMenu* hub = nullptr;
    MenuEntertainment* menu = nullptr;
};

TEST_F(GameMenuEntertainmentSceneTest, TheMenuWaitsInItsSlot) {
    EXPECT_EQ(menu->object().name(), "MenuEntertainment");
    EXPECT_EQ(menu->object().parent(), &hub->object());
    EXPECT_FALSE(menu->object().activeSelf());
    for (const eng::Ref<eng::Object>* picture : {&menu->mailReceiveAllZHTWObj, &menu->mailReceiveAllENUSObj})
        EXPECT_TRUE((*picture)->isChildOf(menu->btnMailReceiveAllObj.get()));
}

TEST_F(GameMenuEntertainmentSceneTest, TheMailListIsClippedBetweenTheHeaderAndTheBar) {
    const WidgetScrollView& list = *menu->mailScrollView;
    const ui::Panel& panel = *list.scrollView->panel();
    EXPECT_NE(panel.clipping(), ui::Panel::Clipping::None);
    const eng::Vec4 clip = panel.baseClipRegion();
    // The clip region is in the panel's own units, with its centre in y and its height in w, so
    // the scale has to be applied before comparing with world edges. A panel at y 0 with scale
    // 0.5, clip y 10 and height 200 covers -45 to 55.
    const float centre = panel.transform().position().y + panel.transform().lossyScale().y * clip.y;
    const float half = panel.transform().lossyScale().y * clip.w / 2;
    EXPECT_LE(centre + half, spanOf(widgetNamed("Header/HeaderBack")).first);
    EXPECT_GE(centre - half, spanOf(widgetNamed("Bar/BarBack")).second);

    StructMailItem* row = dynamic_cast<StructMailItem*>(list.prototypeItem.get());
    ASSERT_NE(row, nullptr);
    const eng::BoxCollider* box = row->object().getComponentInChildren<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // With a row height of 100 and an itemSpace of 10, the box may be 110 high; 111 fails.
    EXPECT_LE(box->size.y, WidgetScrollView::localHeight(*row) + list.itemSpace)
        << "no taller than the spacing";
    EXPECT_EQ(row->contentLabel02->overflow(), ui::Label::Overflow::ClampContent);
    EXPECT_EQ(row->contentLabel02->maxLineCount(), 2);
    EXPECT_TRUE(list.startPositionObj->isChildOf(&list.scrollView->object()));
}

TEST_F(GameMenuEntertainmentSceneTest, SevenDaysInOrderEachWithItsMarks) {
    ASSERT_EQ(menu->signButtonObjs.size(), 7u);
    for (size_t day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        const eng::Object* button = menu->signButtonObjs[day].get();
        // Names count from 1 and indices from 0, so index 6 is Day7.
        EXPECT_EQ(button->name(), "Day" + std::to_string(day + 1));
        EXPECT_NE(button->getComponent<eng::BoxCollider>(), nullptr);
        for (const auto* marks :
             {&menu->signAlreadyObjs, &menu->signLightYellowObjs, &menu->signLightBlueObjs})
            EXPECT_TRUE((*marks)[day]->isChildOf(button));
        EXPECT_TRUE(menu->signInParticles[day]->object().isChildOf(button));
        EXPECT_FALSE(menu->signInParticles[day]->playOnAwake);
    }
    // Left to right, then the next row down.
    for (size_t day = 1; day < 7; ++day) {
        const eng::Vec3 a = menu->signButtonObjs[day - 1]->transform().position();
        const eng::Vec3 b = menu->signButtonObjs[day]->transform().position();
        // A smaller y is a lower row, where x may be anything. Within a row the y values must be
        // exactly equal: (0, 100) to (50, 100) passes, and so does (50, 100) to (0, 40).
        EXPECT_TRUE(b.y < a.y || (b.y == a.y && b.x > a.x)) << day;
    }
}

} // namespace
} // namespace quiz::test
