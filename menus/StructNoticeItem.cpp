/*
 * Shows one notice and sizes its background to the message. setData picks the icon and tip by
 * index, sets the text and then derives the width from it. Both width bounds come from init, run
 * on the first setData, or from adoptLayout, which must come before that to take effect in its
 * place.
 */
#include "menus/StructNoticeItem.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <cmath>

void StructNoticeItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("mainWidget", mainWidget, R);
    v("messageLabel", messageLabel, R);
    v("iconObjs", iconObjs, R);
    v("tipObjs", tipObjs, R);
}

// Depends on the order of the ICON_ values: 0 and 1 give complete, 2 to 4 got, anything higher
// message.
int StructNoticeItem::TipOf(int iconType) {
    if (iconType <= ICON_MISSION) return TIP_COMPLETE;
    if (iconType <= ICON_HEART) return TIP_GOT;
    return TIP_MESSAGE;
}

void StructNoticeItem::init() {
    initFlag = true;
    if (const ui::Widget* w = mainWidget.get()) minWidth = static_cast<float>(w->width());
    if (const ui::Label* l = messageLabel.get())
        labelOffset = l->transform().localPosition().x + LABEL_MARGIN;
}

void StructNoticeItem::adoptLayout(const StructNoticeItem& from) {
    if (!from.initFlag) return;
    initFlag = true;
    minWidth = from.minWidth;
    labelOffset = from.labelOffset;
}

void StructNoticeItem::setData(const Data& data) {
    if (!initFlag) init();
    for (size_t i = 0; i < iconObjs.size(); ++i)
        if (eng::Object* o = iconObjs[i].get()) o->setActive(static_cast<int>(i) == data.iconType);
    const int tip = TipOf(data.iconType);
    for (size_t i = 0; i < tipObjs.size(); ++i)
        if (eng::Object* o = tipObjs[i].get()) o->setActive(static_cast<int>(i) == tip);
    ui::Label* label = messageLabel.get();
    if (label) label->setText(data.message);
    ui::Widget* widget = mainWidget.get();
    if (!widget) return;
    // With a label at x -150 the offset is -85: a text 400 wide asks for 315, one 200 wide for
    // 115, which a minimum of 300 overrides.
    const float wanted = (label ? static_cast<float>(label->width()) : 0.0f) + labelOffset;
    widget->setWidth(static_cast<int>(std::lround(wanted > minWidth ? wanted : minWidth)));
}
