// One row of the mission menu's lists: a daily mission or an achievement with its stars, the reward of
// its next tier, and either its progress (count and bar) or its completion mark. The parts a template
// leaves out (stars, name, reward icons and amounts) are skipped.
#pragma once

#include "core/ProgressItemData.h"
#include "engine/core/Ref.h"
#include "toolkit/WidgetScrollView.h"

#include <memory>

namespace eng {
class BoxCollider;
}
namespace ui {
class Label;
class Sprite;
} // namespace ui

class StructProgressItem : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(StructProgressItem, WidgetScrollView::ScrollItem)
public:
    using Data = ProgressItemData;
    enum class Type { Achieve = 0, Mission = 1 };

    Type itemType = Type::Achieve;

    // ---- set in the scene ----
    eng::Ref<eng::Object> btnObj, progressBarObj, completeObj;
    eng::Ref<eng::Object> star01Obj, star02Obj, star03Obj;
    eng::Ref<ui::Label> nameLabel, titleZHTWLabel, titleENUSLabel, progressLabel;
    eng::Ref<eng::Object> coinIcon01Obj, diamondIcon01Obj, diamondIcon02Obj;
    eng::Ref<ui::Label> amount01Label, amount02Label;
    eng::Ref<ui::Sprite> progressSprite; // filled

    eng::Rect getItemRange() override;
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override;
    // Re-texts the name and the description in the current language.
    void refreshValue();

    const std::shared_ptr<Data>& data() const { return dataStamp; }
    int index() const { return dataIndex; }

    void visitFields(eng::FieldVisitor& v) override;

private:
    void showStars(int star);
    void showReward(const Data& data);
    void showProgress(const Data& data);

    int dataIndex = 0;
    eng::Ref<eng::BoxCollider> box;
    std::shared_ptr<Data> dataStamp;
};
