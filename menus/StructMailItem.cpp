/*
 * Fills one row of the mail list from a data record. setItemData stores the record's id and index,
 * wires the click, then lets showIcon and showContent switch scene parts on or off by the mail's
 * type. showContent ends in setRead, which is public so the mark can also be changed without
 * binding the row again.
 */
#include "menus/StructMailItem.h"

#include "core/GameSystem.h"
#include "engine/core/Utf8.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"

#include <algorithm>

void StructMailItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("btnObj", btnObj, R);
    v("diamondObj", diamondObj, R);
    v("coinObj", coinObj, R);
    v("heartObj", heartObj, R);
    v("dailyObj", dailyObj, R);
    v("announceObj", announceObj, R);
    v("titleLabel", titleLabel, R);
    v("contentLabel01", contentLabel01, R);
    v("contentLabel02", contentLabel02, R);
    v("prizeLabel", prizeLabel, R);
    v("clickObj", clickObj, R);
}

eng::Rect StructMailItem::getItemRange() {
    if (!box) box = object().getComponentInChildren<eng::BoxCollider>();
    return colliderRange(box.get());
}

void StructMailItem::setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) {
    const auto mail = std::dynamic_pointer_cast<Data>(data);
    // A null record or one of another type leaves the row as it was.
    if (!mail) return;
    mailID = mail->mailID;
    dataIndex = mail->dataIndex;
    if (eng::Object* button = btnObj.get()) ui::ClickListener::get(*button).setOnClick(mail->clickDelegate);
    showIcon(mail->type);
    if (ui::Label* title = titleLabel.get()) title->setText(mail->title);
    showContent(*mail);
    // The comparison relies on the reward kinds being numbered first: 0 to 2 show a prize, 3 and 4
    // hide it.
    const bool reward = mail->type <= TYPE_HEART;
    if (ui::Label* prize = prizeLabel.get()) {
        prize->object().setActive(reward);
        if (reward) prize->setText(std::to_string(mail->prize));
    }
}

void StructMailItem::showIcon(int type) {
    // The array position is the type's value, so the order must follow the TYPE_ constants, not
    // the field order. A type outside 0 to 4 hides them all.
    const eng::Ref<eng::Object> icons[] = {diamondObj, coinObj, heartObj, announceObj, dailyObj};
    for (int i = 0; i < static_cast<int>(std::size(icons)); ++i)
        if (eng::Object* icon = icons[i].get()) icon->setActive(i == type);
}

void StructMailItem::showContent(const Data& mail) {
    const bool announce = mail.type == TYPE_ANNOUNCE;
    if (ui::Label* plain = contentLabel01.get()) {
        plain->object().setActive(!announce);
        if (!announce) plain->setText(mail.content);
    }
    ui::Label* clamped = contentLabel02.get();
    if (clamped) {
        clamped->object().setActive(announce);
        if (announce) {
            clamped->setText(mail.content);
            // The overflow is known only once the full text is set, hence the second setText.
            if (const int k = clamped->overflowCount(); k > 0) clamped->setText(fitted(mail.content, k));
        }
    }
    setRead(announce && GameSystem::Sys()->isReadMail(mail.mailID));
}

std::string StructMailItem::fitted(const std::string& text, int overflowCount) {
    const std::u32string chars = eng::Utf8::decode(text);
    const auto length = static_cast<long>(chars.size());
    // With 20 characters and an overflow of 5, 7 are cut and 13 stay. With 4 characters all are
    // cut and only "..." is left.
    const long cut = std::clamp(static_cast<long>(overflowCount) + 2, 0L, length);
    return eng::Utf8::encode(std::u32string_view(chars).substr(0, static_cast<size_t>(length - cut))) + "...";
}

void StructMailItem::setRead(bool value) {
    if (eng::Object* mark = clickObj.get()) mark->setActive(!value);
}
