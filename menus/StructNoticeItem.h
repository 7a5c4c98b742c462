// One row of the hub's toast notices: an icon per kind, a tip ("complete", "got", "message") and the
// text, on a background whose width follows the text but never shrinks below its width as laid out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace ui {
class Label;
class Widget;
} // namespace ui

class StructNoticeItem : public eng::Component {
    ENG_COMPONENT(StructNoticeItem, eng::Component)
public:
    static constexpr int ICON_ACHIEVE = 0;
    static constexpr int ICON_MISSION = 1;
    static constexpr int ICON_COIN = 2;
    static constexpr int ICON_DIAMOND = 3;
    static constexpr int ICON_HEART = 4;
    static constexpr int ICON_MESSAGE = 5;
    static constexpr int ICON_DAILY = 6;
    static constexpr int ICON_COUNT = 7;
    static constexpr int TIP_COMPLETE = 0;
    static constexpr int TIP_GOT = 1;
    static constexpr int TIP_MESSAGE = 2;
    static constexpr int TIP_COUNT = 3;
    static constexpr float LABEL_MARGIN = 65; // room right of the text

    struct Data {
        int iconType = ICON_ACHIEVE;
        std::string message;
    };

    // Set in the scene.
    eng::Ref<ui::Widget> mainWidget;
    eng::Ref<ui::Label> messageLabel;
    std::vector<eng::Ref<eng::Object>> iconObjs; // one per icon kind
    std::vector<eng::Ref<eng::Object>> tipObjs;  // one per tip kind

    void setData(const Data& data);
    // A row cloned from another takes over the widths that row recorded as laid out (its own main
    // widget may come widened by the other's last text).
    void adoptLayout(const StructNoticeItem& from);

    static int TipOf(int iconType);
    float minimumWidth() const { return minWidth; }

    void visitFields(eng::FieldVisitor& v) override;

private:
    void init();

    bool initFlag = false;
    float minWidth = 0;
    float labelOffset = 0;
};
