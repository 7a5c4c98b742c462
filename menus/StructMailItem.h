// One row of the mail box: the icon of the mail's kind, its title and content, the prize of a reward
// mail and the unread mark. Announcements fit their content into a two-line label, cut at a whole
// character with "..." when it does not fit.
#pragma once

#include "core/MailItemData.h"
#include "engine/core/Ref.h"
#include "toolkit/WidgetScrollView.h"

#include <memory>
#include <string>

namespace eng {
class BoxCollider;
}
namespace ui {
class Label;
}

class StructMailItem : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(StructMailItem, WidgetScrollView::ScrollItem)
public:
    using Data = MailItemData;

    static constexpr int TYPE_DIAMOND = 0;
    static constexpr int TYPE_COIN = 1;
    static constexpr int TYPE_HEART = 2;
    static constexpr int TYPE_ANNOUNCE = 3;
    static constexpr int TYPE_DAILY = 4;

    // Set in the scene.
    eng::Ref<eng::Object> btnObj;
    eng::Ref<eng::Object> diamondObj, coinObj, heartObj, dailyObj, announceObj;
    eng::Ref<ui::Label> titleLabel;
    eng::Ref<ui::Label> contentLabel01; // the content of every mail but an announcement
    eng::Ref<ui::Label> contentLabel02; // an announcement's content, clamped
    eng::Ref<ui::Label> prizeLabel;
    eng::Ref<eng::Object> clickObj; // the unread mark

    std::string mailID;
    int dataIndex = 0;

    eng::Rect getItemRange() override;
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override;
    void setRead(bool value);

    // The text cut to what a clamped label reported as not fitting: the first (length - clamp(k + 2, 0,
    // length)) characters and "...", so that the ellipsis takes the room of the last two that fit.
    static std::string fitted(const std::string& text, int overflowCount);

    void visitFields(eng::FieldVisitor& v) override;

private:
    void showIcon(int type);
    void showContent(const Data& mail);

    eng::Ref<eng::BoxCollider> box; // found on first use
};
