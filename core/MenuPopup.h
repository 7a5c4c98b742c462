// The game's one modal dialog and its connecting mask, made from the template "Prefabs/MenuPopup" on
// first use in a scene and gone with it. A message opens with one button (OK) or two (Yes, No) and,
// once the window has closed, sends `callback(int)` to its listener: 0 for OK or Yes, 1 for No. The
// connecting mask blocks the screen while a request runs and shows a spinner only when it lasts past
// 0.4 s. Every animation runs on real time, whatever the game's time scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ResetRegistry.h"
#include "engine/msg/Arg.h"

#include <string>
#include <vector>

namespace ui {
class Label;
class Sprite;
class Tweener;
} // namespace ui

class MenuPopup : public eng::Component {
    ENG_COMPONENT(MenuPopup, eng::Component)
public:
    static constexpr int TYPE_MESSAGE = 0;  // the untitled message window
    static constexpr int TYPE_ANNOUNCE = 1; // the titled window
    // The template's panel: above every other panel of a scene, the loader's view included.
    static constexpr int PANEL_DEPTH = 10000;

    // Set in the template.
    eng::Ref<eng::Object> messageWindowObj;
    eng::Ref<eng::Object> announceWindowObj;
    eng::Ref<eng::Object> loadingObj;
    eng::Ref<ui::Sprite> fullscreenMask;
    eng::Ref<eng::Object> fullscreenCollider;
    eng::Ref<eng::Object> btnOKObjM, btnYesObjM, btnNoObjM;
    eng::Ref<eng::Object> btnOKObjA, btnYesObjA, btnNoObjA;
    eng::Ref<ui::Label> btnOKLabelM, btnYesLabelM, btnNoLabelM;
    eng::Ref<ui::Label> btnOKLabelA, btnYesLabelA, btnNoLabelA;
    eng::Ref<ui::Label> titleLabelA, messageLabelM, messageLabelA;
    eng::Ref<ui::Label> loadingLabel, loadingSilenceLabel;
    std::vector<eng::Ref<ui::Tweener>> loadingAnimations; // the spinner's looping tweens

    // The popup of the current scene, made inactive under the scene's first UI root on first use.
    static MenuPopup* Menu();
    // The popup of the current scene when one has been made there; never makes one.
    static MenuPopup* Current();

    // `buttons` holds texts already looked up: one gives OK, two give Yes and No.
    void open(const std::string& message, const std::vector<std::string>& buttons, eng::Object* listener,
              const std::string& callback);
    void open(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              eng::Object* listener, const std::string& callback);
    // The answer the back key gives for the popup just opened (0 or 1), instead of No when No is shown,
    // else OK. Every opening returns to that rule.
    void setBackKeyAnswer(int answer);
    // The popup is shown with its message or titled window.
    bool isOpening() const;
    // The connecting mask is up: the input blocker shows without a window.
    bool isLoading() const;
    // Answers as a press of No when No is shown, else of OK; during an animation, as soon as it ends.
    void close();
    // The connecting mask; the listener gets `callback(paramObj)` when it has gone (at once for
    // `active` false before the spinner shows, and in the scene "GameLoading", where nothing shows).
    void loading(bool active, eng::Object* listener, const std::string& callback, eng::Arg paramObj = {});

    void onButtonClicked(eng::Object* btnObj);

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    void openPopup(int type, const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, eng::Object* listener,
                   const std::string& callback);
    eng::Object* currentWindow() const;
    bool windowShown() const;
    bool noShown() const;
    // The button a press answering `answer` would be (-1: No when shown, else OK).
    eng::Object* buttonFor(int answer) const;
    void pressFor(int answer);
    void fadeMask(float from, float to);
    void updateDots();
    void reply(const eng::Arg& value);

    void onOpened();
    void onClosed();
    void onLoadingClose();

    static eng::Ref<MenuPopup> menuPopup;
    static const eng::ResetRegistry::Hook resetHook;

    eng::Ref<eng::Object> listener;
    std::string callback;
    eng::Arg paramObj;
    int btnIndexStamp = 0;
    bool isAnimating = false;
    bool forceCloseFlag = false;
    bool closing = false; // a button was pressed and its close is under way
    float loadingTimeCount = 0;
    int windowType = TYPE_MESSAGE;
    int backKeyAnswer = -1; // -1: the rule
    int dotsShown = -1;     // the dots now in the label, as a count
    // The current window's.
    eng::Ref<eng::Object> btnOKObj, btnYesObj, btnNoObj;
    eng::Ref<ui::Label> btnOKLabel, btnYesLabel, btnNoLabel, titleLabel, messageLabel;
};
