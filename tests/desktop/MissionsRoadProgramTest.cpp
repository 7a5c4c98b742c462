// The road "missions" in the window from the rich profile: the achievements page, each row shown whole
// with its labels and each shown progress bar up to its fraction, where the same road walked headless
// puts them.
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "menus/MenuMission.h"
#include "menus/StructProgressItem.h"
#include "tests/desktop/RoadWindowTest.h"

namespace quiz::test {
namespace {

using MissionsRoadProgramTest = RoadWindowTest;

bool shown(const eng::Object* object) { return object && object->activeInHierarchy(); }

// The area lies inside the clip of the list it belongs to, in window pixels.
bool insideClip(const ui::Widget& widget, const PictureCheck::Area& area) {
    const ui::UICamera* eye = ui::UICamera::forObject(widget.object());
    if (!eye || !eye->camera()) return false;
    const eng::Rect clip = eng::UiDrawer::clipFor(widget, *eye->camera());
    const eng::Vec2 lo = RoadWindowTest::windowBox().toWindow({clip.x, clip.y + clip.height});
    const eng::Vec2 hi = RoadWindowTest::windowBox().toWindow({clip.x + clip.width, clip.y});
    return area.x0 >= std::floor(lo.x) && area.y0 >= std::floor(lo.y) && area.x1 <= std::ceil(hi.x) &&
           area.y1 <= std::ceil(hi.y);
}

struct Row {
    std::vector<PictureCheck::Area> labels;
    std::optional<PictureCheck::Area> bar;
    float fill = 0;
};

TEST_F(MissionsRoadProgramTest, TheAchievementsPageShowsEachWholeRowsLabelsAndEachBarUpToItsFraction) {
    const eng::Screenshot shot = playInWindow("missions", "missions.png");
    ASSERT_GT(shot.width, 0);

    std::vector<Row> rows;
    ASSERT_TRUE(walkHeadless("missions", [&](eng::Engine& engine) {
        const MenuMission* menu = engine.findFirst<MenuMission>();
        if (!menu || !menu->achieveScrollView) return;
        for (WidgetScrollView::ScrollItem* item : menu->achieveScrollView->getVisualItems()) {
            const auto* progress = dynamic_cast<const StructProgressItem*>(item);
            if (!progress || !shown(&progress->object())) continue;
            Row row;
            bool whole = true;
            for (const eng::Ref<ui::Label>* label :
                 {&progress->nameLabel, &progress->titleZHTWLabel, &progress->titleENUSLabel,
                  &progress->progressLabel, &progress->amount01Label, &progress->amount02Label}) {
                if (!*label || !shown(&(*label)->object()) || (*label)->text().empty()) continue;
                const auto area = PictureCheck::areaOf(**label, windowBox());
                whole = whole && area && insideClip(**label, *area);
                if (area) row.labels.push_back(*area);
            }
            if (!whole) continue;
            // A bar at no progress hides its fill: nothing of the fill's colour may show in it.
            const ui::Sprite* bar = progress->progressSprite.get();
            if (bar && shown(progress->progressBarObj.get())) {
                row.bar = PictureCheck::areaOf(*bar, windowBox());
                row.fill = shown(&bar->object()) ? bar->fillAmount() : 0.0f;
            }
            rows.push_back(std::move(row));
        }
    }));

    ASSERT_GE(rows.size(), 3u) << "the page shows a few whole rows";
    int bars = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_FALSE(rows[i].labels.empty());
        for (const PictureCheck::Area& label : rows[i].labels)
            EXPECT_EQ(PictureCheck::areaProblem(shot, label), "");
        if (!rows[i].bar) continue;
        ++bars;
        EXPECT_EQ(barProblem(shot, *rows[i].bar, rows[i].fill), "");
    }
    EXPECT_GT(bars, 0) << "no row shows a progress bar";
}

} // namespace
} // namespace quiz::test
