// Which labels the drawn-text check looks at, on a small screen drawn headless: a short text printed at
// the left of a wide label is looked at where it is printed, so a notice laid over that end takes it out
// even though the label's own centre stays clear; a row's label whose centre its list's clip cuts away
// is passed over, while one the clip holds is checked.
#include "apps/game/DrawnTextCheck.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPicture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class DrawnTextCheckTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pictures = std::make_unique<HeadlessPicture>(e());
        e().beginBatch();
        root = &ui::Builder::root(e())->object();
        e().endBatch();
    }
    bool checked(const ui::Label& label) {
        e().step(1.0f / 60);
        pictures->take();
        const std::vector<PictureCheck::Area> labels = DrawnTextCheck::labels(HeadlessPicture::letterbox());
        const std::string path = DrawnTextCheck::pathOf(label.object());
        return std::any_of(labels.begin(), labels.end(), [&](const auto& a) { return a.name == path; });
    }

    std::unique_ptr<HeadlessPicture> pictures;
    eng::Object* root = nullptr;
};

TEST_F(DrawnTextCheckTest, AShortLeftAlignedTextIsLookedAtWhereItIsPrinted) {
    struct Case {
        const char* name;
        float coverX; // the centre of a 200-wide cover drawn over the label's row
        bool checked;
    };
    // The label spans x -300..300 of the design screen, its "41" printed at its left end.
    const Case cases[] = {{"a cover over the printed text", -230, false},
                          {"a cover over the label's centre alone", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e().beginBatch();
        eng::Object* screen = &ui::Builder::panel(root, "Screen")->object();
        ui::Label* score = ui::Builder::label(screen, "Score", {0, 0}, {600, 60}, {1, 1, 1, 1}, "41");
        score->setAlignment(ui::Label::Alignment::Left);
        ui::Builder::sprite(&ui::Builder::panel(screen, "Notice", 5)->object(), "Cover", "cover",
                            {c.coverX, 0}, {200, 100});
        e().endBatch();
        EXPECT_EQ(checked(*score), c.checked);
        e().destroy(screen);
    }
}

TEST_F(DrawnTextCheckTest, ARowsLabelIsPassedOverOnceItsCentreLeavesTheListsClip) {
    struct Case {
        const char* name;
        float y; // the label's centre in the list; the clip holds -100..100
        bool checked;
    };
    const Case cases[] = {{"inside the clip", 0, true},
                          {"cut at the clip's edge, its centre inside", 90, true},
                          {"cut at the clip's edge, its centre outside", 115, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e().beginBatch();
        ui::ScrollView* list = ui::Builder::scrollView(root, "List", {0, 0, 600, 200});
        ui::Label* row =
            ui::Builder::label(&list->object(), "Row", {0, c.y}, {400, 40}, {1, 1, 1, 1}, "Row text");
        e().endBatch();
        EXPECT_EQ(checked(*row), c.checked);
        e().destroy(&list->object());
    }
}

} // namespace
} // namespace quiz::test
