// One row of stage select: a button with its title, the clear and new marks and up to three stars. The
// menu fills its rows directly; a row can also show a record through setItemData, as every list row can.
#pragma once

#include "engine/core/Ref.h"
#include "toolkit/WidgetScrollView.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class BoxCollider;
}
namespace ui {
class Label;
}

class StructStageItem : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(StructStageItem, WidgetScrollView::ScrollItem)
public:
    struct Data : GMenuList::IDataItem {
        std::function<void(eng::Object*)> clickDelegate;
        std::string title;
        bool isClear = false;
        bool isNew = false;
        int star = 0;
    };

    // Set in the scene.
    eng::Ref<eng::Object> btnObj;
    eng::Ref<ui::Label> titleLabel;
    eng::Ref<eng::Object> clearMarkObj, newMarkObj;
    eng::Ref<eng::Object> starObj01, starObj02, starObj03;

    eng::Rect getItemRange() override;
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override;

    // The pieces the menu sets row by row; a missing piece is skipped.
    void setTitle(const std::string& title);
    void setMarks(bool isClear, bool isNew);
    // Star k (1 to 3) shown when `star` reaches k.
    void setStars(int star);

    void visitFields(eng::FieldVisitor& v) override;

private:
    eng::BoxCollider* collider();

    eng::Ref<eng::BoxCollider> box;
};
