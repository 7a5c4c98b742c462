#include "tests/support/PopupDriver.h"

#include "core/MenuPopup.h"
#include "engine/ui/Label.h"
#include "tests/support/UiPointer.h"

namespace quiz::test {

namespace {

bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

} // namespace

bool PopupDriver::open() const {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && popup->isOpening();
}

bool PopupDriver::masked() const {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && popup->isLoading();
}

std::string PopupDriver::message() const {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && popup->messageLabelM ? popup->messageLabelM->text() : std::string("<no popup>");
}

std::vector<std::string> PopupDriver::buttons() const {
    std::vector<std::string> out;
    const MenuPopup* popup = MenuPopup::Current();
    if (!popup) return out;
    if (shown(popup->btnOKObjM)) out.push_back(popup->btnOKLabelM->text());
    if (shown(popup->btnYesObjM)) out.push_back(popup->btnYesLabelM->text());
    if (shown(popup->btnNoObjM)) out.push_back(popup->btnNoLabelM->text());
    return out;
}

bool PopupDriver::press(int button) {
    if (!open()) return false;
    engine_.runFor(0.5f); // the opening animation
    const MenuPopup& popup = *MenuPopup::Current();
    eng::Object* target = shown(popup.btnOKObjM) ? popup.btnOKObjM.get()
                          : button == 0          ? popup.btnYesObjM.get()
                                                 : popup.btnNoObjM.get();
    if (!target) return false;
    UiPointer(engine_).tap(*target);
    engine_.runFor(0.7f); // the closing animation, then the answer
    return true;
}

} // namespace quiz::test
