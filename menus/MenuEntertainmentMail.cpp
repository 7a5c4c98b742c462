// The mail page of the entertainment menu: the list of mails, receive-all, and a tapped row (a reward
// is opened on the server; an announcement or a daily mail is read in a popup that offers to delete it).
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "toolkit/GAudio.h"
#include "toolkit/WidgetScrollView.h"

namespace {

constexpr float kRowDelay = 0.1f;
constexpr int kRowDelayCap = 7;

GameSystem& sys() { return *GameSystem::Sys(); }

// This relies on the order of the type numbers: a type up to TYPE_HEART is opened for its reward,
// and a higher one is read in a popup. A new reward type has to be numbered within that range.
bool isReward(const StructMailItem::Data& mail) { return mail.type <= StructMailItem::TYPE_HEART; }

} // namespace

void MenuEntertainment::onReceiveMailInfo(bool isSuccess) { onPageQueryAnswered(isSuccess, "onMailMenuIn"); }

bool MenuEntertainment::hasMail() const { return sys().mailDatas && !sys().mailDatas->empty(); }

bool MenuEntertainment::hasRewardMail() const {
    if (!hasMail()) return false;
    for (const auto& mail : *sys().mailDatas)
        if (mail && isReward(*mail)) return true;
    return false;
}

float MenuEntertainment::mailStartX() const {
    const WidgetScrollView* list = mailScrollView.get();
    return list ? list->getStartLocalOrigin().x : 0.0f;
}

// The rows of the mails held, or the no-mail object alone at the list's start.
void MenuEntertainment::bindMailList() {
    WidgetScrollView* list = mailScrollView.get();
    const bool any = hasMail();
    // Receive-all shows when at least one reward is held; three announcements alone leave it
    // hidden.
    show(btnMailReceiveAllObj, hasRewardMail());
    show(mailNoItemObj, !any);
    if (list) list->object().setActive(any);
    if (!any) {
        if (eng::Object* none = mailNoItemObj.get()) {
            const eng::Vec3 p = none->transform().localPosition();
            // Only x changes, so the object keeps its height and depth from the scene. It has to
            // stand at the list's start because onMailMenuIn slides it in from there in place of
            // the rows.
            none->transform().setLocalPosition({mailStartX(), p.y, p.z});
        }
        return;
    }
    // The handler is stored on the mail record, which GameSystem holds and not this menu. It
    // therefore keeps a Ref and checks it on each click instead of capturing a bare this.
    const eng::Ref<MenuEntertainment> self(this);
    GMenuList::DataList datas;
    for (const auto& mail : *sys().mailDatas) {
        if (!mail) continue;
        mail->clickDelegate = [self](eng::Object* btnObj) {
            if (MenuEntertainment* menu = self.get()) menu->onMailItemClicked(btnObj);
        };
        datas.push_back(mail);
    }
    if (list) list->setItemData(std::move(datas), true);
}

// Entry and exit both slide what this returns. The rows are asked for at the time of the call, so
// after scrolling, exitMail moves the ones the list reports then, not the ones that came in.
std::vector<eng::Object*> MenuEntertainment::mailItems() const {
    if (!hasMail()) return {mailNoItemObj.get()};
    const WidgetScrollView* list = mailScrollView.get();
    return list ? list->getVisualItemObjs() : std::vector<eng::Object*>{};
}

void MenuEntertainment::onMailMenuIn() {
    setTitle(CONST::TEXT_MAIL_TITLE);
    titleIn();
    show(mainPageObj, false);
    show(mailObj, true);
    // The list must be bound before mailItems is called below, since the rows to slide come from
    // it. Scrolling stays locked until onMailMenuInEnd, so a drag cannot disturb the rows on their
    // way in.
    bindMailList();
    WidgetScrollView* list = mailScrollView.get();
    if (list) list->setLockScroll(true);
    itemMoveIn(mailItems(), mailStartX(), kRowDelay, kRowDelayCap, false, "onMailMenuInEnd", {});
    if (list) list->refreshScrollView();
}

void MenuEntertainment::onMailMenuInEnd() {
    if (WidgetScrollView* list = mailScrollView.get()) list->setLockScroll(false);
    animateState = STATE_MAIL;
}

void MenuEntertainment::exitMail(const std::string& next) {
    itemMoveOut(mailItems(), kRowDelay, kRowDelayCap, false, next, {});
}

void MenuEntertainment::onMailAllReceiveClicked(eng::Object* /*btnObj*/) {
    if (animateState == STATE_ANIMATING) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // This return stands before the state change: no request goes out, so no answer would come to
    // end STATE_ANIMATING.
    if (!hasMail()) return;
    std::vector<std::string> ids;
    // Announcements and daily mails are left out because OpenMail is also the request that deletes
    // them, as onMailAnnounceCheck shows.
    for (const auto& mail : *sys().mailDatas)
        if (mail && isReward(*mail)) ids.push_back(mail->mailID);
    animateState = STATE_ANIMATING;
    Networking::OpenMail(ids, &object(), "onMailOpened");
}

void MenuEntertainment::onMailItemClicked(eng::Object* btnObj) {
    if (animateState == STATE_ANIMATING) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    animateState = STATE_ANIMATING;
    // The click brings just the button's object, so the row is found by comparing buttons among
    // the list's current rows. Its dataIndex must then lie inside mailDatas: with three mails, 0
    // to 2 pass, while 3 is logged and the page is released.
    StructMailItem* row = nullptr;
    if (const WidgetScrollView* list = mailScrollView.get())
        for (WidgetScrollView::ScrollItem* item : list->getVisualItems())
            if (auto* mailRow = dynamic_cast<StructMailItem*>(item);
                mailRow && mailRow->btnObj.get() == btnObj)
                row = mailRow;
    const GameSystem::Records<MailItemData>& mails = sys().mailDatas;
    if (!row || !mails || row->dataIndex < 0 || static_cast<size_t>(row->dataIndex) >= mails->size()) {
        eng::Log::write("MenuEntertainment: a tapped mail row without its mail");
        animateState = STATE_MAIL;
        return;
    }
    const StructMailItem::Data& mail = *(*mails)[static_cast<size_t>(row->dataIndex)];
    if (isReward(mail)) {
        Networking::OpenMail({mail.mailID}, &object(), "onMailOpened");
        return;
    }
    // The popup's callback receives a selection and no mail, so the id is kept here for
    // onMailAnnounceCheck and onMailDeleted.
    mailIDStamp = mail.mailID;
    sys().setReadMail(mail.mailID, true);
    // The row is marked as well as the stored record, since the list is not bound again when the
    // popup closes with OK.
    row->setRead(true);
    MenuPopup* popup = MenuPopup::Menu();
    if (!popup) {
        animateState = STATE_MAIL;
        return;
    }
    const GameSystem& s = sys();
    // The title and content are the mail's own text, so the popup is opened directly; the menu's
    // popup() would look them up as keys. OK answers 0 and Delete answers 1.
    popup->open(mail.title, mail.content, {s.getText(CONST::TEXT_BTN_OK), s.getText(CONST::TEXT_BTN_DELETE)},
                &object(), "onMailAnnounceCheck");
    // Back closes the mail as OK does: deleting it on the server takes the Delete button itself.
    popup->setBackKeyAnswer(0);
}

void MenuEntertainment::onMailAnnounceCheck(int selection) {
    if (selection == 0) {
        animateState = STATE_MAIL;
        return;
    }
    Networking::OpenMail({mailIDStamp}, &object(), "onMailDeleted");
}

void MenuEntertainment::onMailDeleted(bool isSuccess) {
    sys().deleteReadMail(mailIDStamp);
    onMailReceived(isSuccess, CONST::TEXT_MAIL_DELETED);
}

void MenuEntertainment::onMailOpened(bool isSuccess) {
    onMailReceived(isSuccess, CONST::TEXT_MAIL_GET_REWARD);
}

// Opening and deleting both end here. On success the state remains STATE_ANIMATING through the
// popup and the new query, until onMailInfoReceive releases it.
void MenuEntertainment::onMailReceived(bool isSuccess, const std::string& textMessage) {
    if (!isSuccess) {
        animateState = STATE_MAIL;
        return;
    }
    popup(textMessage, {CONST::TEXT_BTN_OK}, "onMailRewardGet");
}

void MenuEntertainment::onMailRewardGet(int /*selection*/) {
    Networking::QueryMailInfo(&object(), "onMailInfoReceive");
}

// The result is ignored on purpose of release: even after a failed query the list is bound to the
// mails held and the page accepts taps again.
void MenuEntertainment::onMailInfoReceive(bool /*isSuccess*/) {
    bindMailList();
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
    animateState = STATE_MAIL;
}
