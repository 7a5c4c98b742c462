// The modal settings dialog: switches for music, sound effects and the three local notifications, two
// language toggles, a contact-support button, and the two closing buttons leave and cancel. The opener
// passes a listener, the name of its answer method (sent the selection once the dialog has closed) and
// the name of a method sent without argument at each change of language, so that it re-texts its screen.
// Settings take effect at once; the dialog's object is active from the opening to the end of the close.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace ui {
class Label;
class Sprite;
class Toggle;
} // namespace ui

class MenuSetting : public eng::Component {
    ENG_COMPONENT(MenuSetting, eng::Component)
public:
    static constexpr int SELECT_LEAVE = 0;
    static constexpr int SELECT_CANCEL = 1;

    static constexpr int STATE_ANIMATING = 0;
    static constexpr int STATE_READY = 1;   // closed
    static constexpr int STATE_SHOWING = 2; // open, input accepted

    static constexpr int ITEM_MUSIC = 0;
    static constexpr int ITEM_SOUND = 1;
    static constexpr int ITEM_HEART = 2;
    static constexpr int ITEM_PRESENT = 3;
    static constexpr int ITEM_SYLA = 4;
    static constexpr int ITEM_COUNT = 5;

    // Set in the scene.
    eng::Ref<ui::Sprite> maskSprite; // its alpha as built is the open alpha
    eng::Ref<eng::Object> settingObj;
    eng::Ref<eng::Object> btnLeaveObj, btnCancelObj, btnContactObj;
    eng::Ref<ui::Label> leaveLabel, cancelLabel, contactLabel;
    std::vector<eng::Ref<eng::Object>> btnItemObjs; // in item order
    std::vector<eng::Ref<eng::Object>> stickObjs;   // knob 0 laid out off, knob 1 on
    std::vector<eng::Ref<ui::Label>> switchOnLabels, switchOffLabels;
    eng::Ref<ui::Label> soundTitleLabel, soundBGMLabel, soundSFXLabel, notifyTitleLabel, notifyHeartLabel,
        notifyPresentLabel, notifySylaLabel;
    eng::Ref<ui::Toggle> chineseToggle, englishToggle;
    eng::Ref<ui::Label> languageLabel;

    void OpenMenu(eng::Object* listener, const std::string& callback, const std::string& languageCallback);
    void CloseMenu();
    void refreshValue();
    void setItemSwitch(int itemType, bool onOff, bool withAnimating);
    void onButtonClicked(eng::Object* btnObj);
    void onLanguageChanged();
    void onMenuOpened();
    void onMenuClosed();

    int state() const { return animateState; }
    int currentSelection() const { return selection; }
    eng::Vec3 onPosition() const { return onPos; }
    eng::Vec3 offPosition() const { return offPos; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    void initialize();
    static bool itemValue(int itemType);
    // Stores the preference (which saves it) and, for music and sound, sets the volume.
    static void applyItem(int itemType, bool on);
    int itemOf(const eng::Object* btnObj) const;
    void runMaskFade(float from, float to);

    int animateState = STATE_ANIMATING;
    float maskAlpha = 1;
    eng::Ref<eng::Object> listener;
    std::string callback;
    std::string languageCallback;
    int selection = -1;
    eng::Vec3 onPos{0, 0, 0};
    eng::Vec3 offPos{0, 0, 0};
    bool isInitial = false;
};
