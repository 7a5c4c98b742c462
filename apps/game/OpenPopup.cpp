/*
 * Takes the open popup from MenuPopup and builds the road step that presses one of its buttons.
 * find() makes a short-lived snapshot, a raw pointer plus the flag that picks between the members
 * ending in A and those ending in M. The closures from showing() and answer() call find() afresh
 * each time they run, so they keep no popup pointer from one evaluation to the next. Except for
 * settled(), widgets() and the bool test, the members read through the pointer unchecked and need
 * a found popup.
 */
#include "apps/game/OpenPopup.h"

#include "actions/CocosAction.h"
#include "core/MenuPopup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace quiz {

// The flag comes from the message window not being shown, not from a look at the announce window.
OpenPopup OpenPopup::find() {
    const MenuPopup* p = MenuPopup::Current();
    if (!p || !p->isOpening()) return {};
    return {p, !RoadKit::shown(p->messageWindowObj.get())};
}

// Null counts as not idle, so a popup whose window is missing never counts as settled.
bool OpenPopup::idle(const eng::Object* object) {
    return object && CocosAction::NumberOfRunningActions(const_cast<eng::Object*>(object)) == 0;
}

const eng::Object* OpenPopup::window() const {
    return (titled ? popup->announceWindowObj : popup->messageWindowObj).get();
}

// The pointer test must come first, because window() reads through it. Without a mask, the window
// alone decides.
bool OpenPopup::settled() const {
    return popup && idle(window()) && (!popup->fullscreenMask || idle(&popup->fullscreenMask->object()));
}

const ui::Label* OpenPopup::message() const {
    return (titled ? popup->messageLabelA : popup->messageLabelM).get();
}

std::string OpenPopup::text() const { return message() ? message()->text() : ""; }

std::vector<std::pair<const eng::Object*, const ui::Label*>> OpenPopup::buttons() const {
    const MenuPopup& p = *popup;
    std::vector<std::pair<const eng::Object*, const ui::Label*>> out;
    // Hidden buttons take no index: with OK hidden, Yes is 0 and No is 1.
    auto add = [&out](const eng::Ref<eng::Object>& button, const eng::Ref<ui::Label>& label) {
        if (RoadKit::shown(button.get())) out.emplace_back(button.get(), label.get());
    };
    add(titled ? p.btnOKObjA : p.btnOKObjM, titled ? p.btnOKLabelA : p.btnOKLabelM);
    add(titled ? p.btnYesObjA : p.btnYesObjM, titled ? p.btnYesLabelA : p.btnYesLabelM);
    add(titled ? p.btnNoObjA : p.btnNoObjM, titled ? p.btnNoLabelA : p.btnNoLabelM);
    return out;
}

// An index past the shown buttons gives null, such as 1 when only OK is shown.
const eng::Object* OpenPopup::button(size_t answer) const {
    const auto shown = buttons();
    return answer < shown.size() ? shown[answer].first : nullptr;
}

RoadKit::Widgets OpenPopup::widgets() const {
    if (!popup) return {nullptr};
    RoadKit::Widgets out;
    if (titled) out.push_back(popup->titleLabelA.get());
    out.push_back(message());
    for (const auto& [button, label] : buttons()) {
        out.push_back(RoadKit::widgetOf(button));
        out.push_back(label);
    }
    return out;
}

std::function<bool()> OpenPopup::showing(std::function<std::string()> text, size_t buttons) {
    // settled() goes first and shields the calls after it from a null popup. The expected text is
    // a function, so it is worked out at each check and not when the road is built.
    return [text = std::move(text), buttons] {
        const OpenPopup open = find();
        return open.settled() && open.buttons().size() == buttons && (!text || open.text() == text());
    };
}

RoadStep OpenPopup::answer(RoadKit& kit, std::string name, std::function<std::string()> text, size_t buttons,
                           size_t answer) {
    RoadStep step =
        kit.tapWhen(std::move(name), showing(text, buttons), [answer] { return find().button(answer); });
    step.detail = [text] {
        const OpenPopup open = find();
        return "waiting for the popup \"" + (text ? text() : std::string("of any text")) + "\"; " +
               (open ? "open: \"" + open.text() + "\"" : std::string("none open"));
    };
    return step;
}

} // namespace quiz
