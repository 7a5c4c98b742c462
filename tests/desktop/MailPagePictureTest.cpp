// The mail page as the desktop draws it, headless into a software renderer: the hub logged in over the
// scripted server, the entertainment menu open on a box of more mails than fit. Every whole row's title
// and content hold ink of their colour, and between the list's clip edge and the bottom bar no row shows.
#include "core/Networking.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "menus/StructMailItem.h"
#include "tests/desktop/HubPictureFixture.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>

namespace quiz::test {
namespace {

class MailPagePictureTest : public HubPictureFixture {
protected:
    void openMailPage(int mails) {
        eng::Json list = eng::Json::array();
        for (int i = 0; i < mails; ++i) {
            eng::Json m = eng::Json::object();
            m.set("id", "m" + std::to_string(i));
            m.set("type", i == 0 ? "normal" : "prize");
            m.set("prize_type", "coin");
            m.set("title", "Mail " + std::to_string(i));
            m.set("message", "Coins for your week of play");
            m.set("prize_value", 100 + i);
            list.push_back(std::move(m));
        }
        eng::Json payload = eng::Json::object();
        payload.set("mail", std::move(list));
        hub->onMenuButtonClicked(hub->btnMenuEntertainmentObj.get());
        engine->runFor(2);
        answer(Networking::ACTION_MAIL_GET, success(payload));
        menu->onMainPageButtonClicked(menu->mailItemObj.get());
        engine->runFor(3);
        ASSERT_EQ(menu->state(), MenuEntertainment::STATE_MAIL);
    }
};

TEST_F(MailPagePictureTest, WholeRowsShowTheirTextsAndNoRowShowsBelowTheClip) {
    openMailPage(12);
    draw();
    if (const char* out = std::getenv("QUIZ_PICTURE_DIR")) shot.writePng(std::string(out) + "/mail-page.png");

    int whole = 0;
    for (WidgetScrollView::ScrollItem* item : menu->mailScrollView->getVisualItems()) {
        const auto* row = dynamic_cast<const StructMailItem*>(item);
        if (!row || !row->object().activeSelf()) continue;
        const ui::Widget& back = *row->object().getComponent<ui::Widget>();
        if (!wholeArea(back)) continue;
        ++whole;
        const ui::Label& content =
            row->contentLabel01->object().activeSelf() ? *row->contentLabel01 : *row->contentLabel02;
        for (const ui::Label* label : {static_cast<const ui::Label*>(row->titleLabel.get()), &content}) {
            const std::optional<Area> area = wholeArea(*label);
            ASSERT_TRUE(area) << label->object().name();
            EXPECT_GT(pixelsNear(*area, eng::UiDrawer::drawColor(*label)), 0)
                << row->mailID << " " << label->object().name() << " holds no ink of its colour";
        }
    }
    EXPECT_GE(whole, 4) << "the clip holds several whole rows";

    // The band from the list's clip edge down to the bar's top edge.
    const ui::Panel& panel = *menu->mailScrollView->scrollView->panel();
    const eng::Rect clip = eng::UiDrawer::clipFor(&panel, camera());
    const ui::Widget& bar = *hub->object().find("Bar/BarBack")->getComponent<ui::Widget>();
    float barTop = -1e9f;
    for (const eng::Vec3 corner : bar.worldCorners())
        barTop = std::max(barTop, camera().worldToScreenPoint(corner).y);
    ASSERT_LT(barTop, clip.y) << "a band lies between them";
    const Area band = window({clip.x, barTop + 1}, {clip.x + clip.width, clip.y - 1});
    const StructMailItem& proto = *dynamic_cast<StructMailItem*>(menu->mailScrollView->prototypeItem.get());
    for (const eng::Color ink :
         {eng::SpritePalette::colorOf(proto.object().getComponent<ui::Sprite>()->spriteName()),
          eng::UiDrawer::drawColor(*proto.titleLabel), eng::UiDrawer::drawColor(*proto.contentLabel01)})
        EXPECT_EQ(pixelsNear(band, ink), 0) << "a row drawn past the clip";
}

} // namespace
} // namespace quiz::test
