/*
 * Builds the popup as one object tree and registers the build function as the template for
 * CONST::PREFAB_MENU_POPUP. build puts a panel and a MenuPopup on the root, then adds the mask,
 * the blocker, the two windows and the spinner. The window functions write buttons and labels
 * straight into the MenuPopup, while build stores the group objects they return. Texts are left
 * empty for later.
 */
#include "scenes/MenuPopupTemplate.h"

#include "core/CONST.h"
#include "core/MenuPopup.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "engine/ui/TweenRotation.h"

#include <string>

namespace quiz {

namespace {

const eng::SceneRegistry::Template registration(CONST::PREFAB_MENU_POPUP, &MenuPopupTemplate::build);

// Large enough to cover a screen of any shape around the design screen.
constexpr eng::Vec2 kFullscreen{3000, 3000};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.2f, 0.16f, 0.12f, 1};

// Drawing and hit order inside the popup's panel.
enum Depth { MASK = 0, BLOCKER = 1, WINDOW = 2, CONTENT = 3, BUTTON = 4, CAPTION = 5 };

// Centres the text by default. Callers that need another alignment set it afterwards, as the
// spinner does.
ui::Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                 int fontSize, int depth) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, color, {}, fontSize);
    l->setAlignment(ui::Label::Alignment::Center);
    l->setDepth(depth);
    return l;
}

// A button with its caption; the caption label is returned through `caption`.
eng::Object* button(eng::Object* window, std::string name, std::string sprite, eng::Vec2 position,
                    eng::Ref<ui::Label>& caption) {
    ui::Button* b =
        ui::Builder::button(window, std::move(name), std::move(sprite), position, {240, 96}, BUTTON);
    // The caption is a child of the button, so it moves and hides with it. Its 220 x 80 box leaves
    // a margin in the 240 x 96 button.
    caption = label(&b->object(), "Label", {0, 0}, {220, 80}, kWhite, 34, CAPTION);
    return &b->object();
}

// References to fields of the MenuPopup, which let both windows share one function. The
// initialiser lists depend on the member order: swapping two entries of the same type would still
// compile but would wire the wrong button.
struct Buttons {
    eng::Ref<eng::Object>& ok;
    eng::Ref<eng::Object>& yes;
    eng::Ref<eng::Object>& no;
    eng::Ref<ui::Label>& okLabel;
    eng::Ref<ui::Label>& yesLabel;
    eng::Ref<ui::Label>& noLabel;
};

// Buttons are 240 wide. Yes covers -260 to -20 and No covers 20 to 260, while OK covers -120 to
// 120 and overlaps both. The layout therefore suits OK alone or the pair, not the three together.
void buttons(eng::Object* window, float y, const Buttons& b) {
    b.ok = button(window, "BtnOK", "popup_btn_ok", {0, y}, b.okLabel);
    b.yes = button(window, "BtnYes", "popup_btn_yes", {-140, y}, b.yesLabel);
    b.no = button(window, "BtnNo", "popup_btn_no", {140, y}, b.noLabel);
}

// The message box spans -60 to 180 in height and the buttons end at -140 + 48 = -92, so a long
// message has 32 units to spare above them.
eng::Object* messageWindow(eng::Object* root, MenuPopup& popup) {
    eng::Object* w =
        &ui::Builder::sprite(root, "MessageWindow", "popup_window", {0, 0}, {620, 440}, WINDOW)->object();
    popup.messageLabelM = label(w, "MessageLabel", {0, 60}, {540, 240}, kInk, 32, CONTENT);
    buttons(w, -140,
            {popup.btnOKObjM, popup.btnYesObjM, popup.btnNoObjM, popup.btnOKLabelM, popup.btnYesLabelM,
             popup.btnNoLabelM});
    return w;
}

// Parts from top to bottom: title 345 to 415, message -240 to 320, buttons -408 to -312, within a
// board that spans -450 to 450.
eng::Object* announceWindow(eng::Object* root, MenuPopup& popup) {
    eng::Object* w =
        &ui::Builder::sprite(root, "AnnounceWindow", "popup_board", {0, 0}, {660, 900}, WINDOW)->object();
    popup.titleLabelA = label(w, "TitleLabel", {0, 380}, {580, 70}, kInk, 40, CONTENT);
    popup.messageLabelA = label(w, "MessageLabel", {0, 40}, {580, 560}, kInk, 30, CONTENT);
    buttons(w, -360,
            {popup.btnOKObjA, popup.btnYesObjA, popup.btnNoObjA, popup.btnOKLabelA, popup.btnYesLabelA,
             popup.btnNoLabelA});
    return w;
}

eng::Object* spinner(eng::Engine& engine, eng::Object* root, MenuPopup& popup) {
    eng::Object* group = engine.createObject("Loading", root);
    ui::Sprite* wheel =
        ui::Builder::sprite(group, "Spinner", "loading_spinner", {0, 40}, {120, 120}, CONTENT);
    // One full turn per second. 0 and -360 degrees look the same, so the loop restarts without a
    // visible jump.
    auto* turn = wheel->object().addComponent<ui::TweenRotation>();
    turn->from = {0, 0, 0};
    turn->to = {0, 0, -360};
    turn->duration = 1;
    turn->style = ui::Tweener::Style::Loop;
    popup.loadingAnimations = {turn};
    // The text ends just left of the centre line and the dots follow it.
    popup.loadingLabel = label(group, "LoadingLabel", {-160, -70}, {400, 50}, kWhite, 32, CONTENT);
    // Replaces the centring done by label. The text's box ends at -160 + 200 = 40 and the dots'
    // box starts at 74 - 30 = 44, so right and left alignment make the two meet. Dots can change
    // without shifting the text.
    popup.loadingLabel->setAlignment(ui::Label::Alignment::Right);
    popup.loadingSilenceLabel = label(group, "LoadingSilenceLabel", {74, -70}, {60, 50}, kWhite, 32, CONTENT);
    popup.loadingSilenceLabel->setAlignment(ui::Label::Alignment::Left);
    return group;
}

} // namespace

eng::Object* MenuPopupTemplate::build(eng::Engine& engine) {
    eng::Object* root = engine.createObject("MenuPopup");
    root->addComponent<ui::Panel>()->setDepth(MenuPopup::PANEL_DEPTH);
    auto* popup = root->addComponent<MenuPopup>();

    ui::Sprite* mask = ui::Builder::sprite(root, "FullscreenMask", "popup_mask", {0, 0}, kFullscreen, MASK);
    // Starts fully transparent; the mask darkens nothing until its alpha is raised.
    mask->setColor({0, 0, 0, 0});
    popup->fullscreenMask = mask;
    // Has its own object, apart from the mask, so that blocking and darkening can be switched
    // separately. Its depth lies below the windows and their buttons, which stay within reach of
    // presses.
    ui::Widget* blocker = ui::Builder::widget(root, "FullscreenCollider", {0, 0}, kFullscreen, BLOCKER);
    ui::Builder::collider(*blocker);
    popup->fullscreenCollider = &blocker->object();

    popup->messageWindowObj = messageWindow(root, *popup);
    popup->announceWindowObj = announceWindow(root, *popup);
    popup->loadingObj = spinner(engine, root, *popup);
    return root;
}

} // namespace quiz
