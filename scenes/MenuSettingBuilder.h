// The settings dialog that the hub and the quiz screen open, built hidden under a screen's UI root: a
// dimming mask that swallows presses while the dialog is open, the body with its five switches, the two
// language toggles (a radio group) and the contact, leave and cancel buttons.
#pragma once

class MenuSetting;
namespace ui {
class UIRoot;
}

namespace quiz {

class MenuSettingBuilder {
public:
    // Drawn and hit above the screen's own panels, below the popup.
    static constexpr int PANEL_DEPTH = 5000;

    static MenuSetting* build(ui::UIRoot& root);
};

} // namespace quiz
