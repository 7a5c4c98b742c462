/*
 * Looks up the current popup afresh on every call and reads or taps its widgets, so a driver holds
 * no popup and may be made before one exists. The readers and the tap share one choice of window:
 * the titled one while it is shown, otherwise the plain message window. With no popup, the readers
 * return a placeholder text or an empty list.
 */
#include "tests/support/PopupDriver.h"

#include "core/MenuPopup.h"
#include "engine/ui/Label.h"
#include "tests/support/UiPointer.h"

namespace quiz::test {

namespace {

bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

// The buttons and message of the window shown: the titled one when it is up, else the message window.
struct Window {
    // These are references to the popup's own members, so a Window must not outlive the popup it
    // was read from.
    const eng::Ref<eng::Object>&ok, &yes, &no;
    const eng::Ref<ui::Label>&okLabel, &yesLabel, &noLabel, &message;
};

Window windowOf(const MenuPopup& p) {
    if (shown(p.announceWindowObj))
        return {p.btnOKObjA,    p.btnYesObjA,  p.btnNoObjA,    p.btnOKLabelA,
                p.btnYesLabelA, p.btnNoLabelA, p.messageLabelA};
    return {p.btnOKObjM,    p.btnYesObjM,  p.btnNoObjM,    p.btnOKLabelM,
            p.btnYesLabelM, p.btnNoLabelM, p.messageLabelM};
}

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
    if (!popup) return "<no popup>";
    const Window w = windowOf(*popup);
    return w.message ? w.message->text() : std::string("<no popup>");
}

std::string PopupDriver::title() const {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && shown(popup->announceWindowObj) && popup->titleLabelA ? popup->titleLabelA->text()
                                                                          : std::string("<no title>");
}

std::vector<std::string> PopupDriver::buttons() const {
    std::vector<std::string> out;
    const MenuPopup* popup = MenuPopup::Current();
    if (!popup) return out;
    const Window w = windowOf(*popup);
    if (shown(w.ok)) out.push_back(w.okLabel->text());
    if (shown(w.yes)) out.push_back(w.yesLabel->text());
    if (shown(w.no)) out.push_back(w.noLabel->text());
    return out;
}

bool PopupDriver::press(int button) {
    if (!open()) return false;
    engine_.runFor(0.5f); // the opening animation
    const Window w = windowOf(*MenuPopup::Current());
    // A shown OK button is tapped whatever number was asked for. Without it, 0 means Yes and every
    // other number means No.
    eng::Object* target = shown(w.ok) ? w.ok.get() : button == 0 ? w.yes.get() : w.no.get();
    if (!target) return false;
    UiPointer(engine_).tap(*target);
    // The wait lets the answer arrive before press returns, so a test can check its effect at
    // once.
    engine_.runFor(0.7f); // the closing animation, then the answer
    return true;
}

} // namespace quiz::test
