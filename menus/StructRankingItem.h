// One row of the ranking menu's category page: the category's name and, when the server gave one, its
// period. Tapping the row calls the handler of its record.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ClickListener.h"
#include "toolkit/GMenuList.h"
#include "toolkit/WidgetScrollView.h"

#include <memory>
#include <optional>
#include <string>

namespace eng {
class BoxCollider;
}
namespace ui {
class Label;
}

class StructRankingItem : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(StructRankingItem, WidgetScrollView::ScrollItem)
public:
    // One category, built by the menu.
    class Data : public GMenuList::IDataItem {
    public:
        ui::ClickListener::ClickHandler clickDelegate;
        std::string title;               // text key of the category
        std::optional<std::string> date; // the period text; none hides the date line
        int index = 0;                   // the category
    };

    // ---- set in the scene ----
    eng::Ref<eng::Object> btnObj;
    eng::Ref<ui::Label> titleLabel, dateLabel;

    eng::Rect getItemRange() override;
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override;
    // Re-texts the title in the current language.
    void refreshValue();

    int index() const { return dataIndex; }
    const std::shared_ptr<Data>& data() const { return dataStamp; }

    void visitFields(eng::FieldVisitor& v) override;

private:
    int dataIndex = 0;
    eng::Ref<eng::BoxCollider> box;
    std::shared_ptr<Data> dataStamp;
};
