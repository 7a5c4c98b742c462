/*
 * Builds the settings dialog under a given UI root and returns its MenuSetting on an inactive
 * object. build lays out the board from top to bottom, with small helpers for row labels,
 * switches, language toggles and buttons. Switch parts are appended to parallel lists of the
 * dialog, so the order of the itemSwitch calls fixes their indexes. Most texts are left empty; the
 * ON and OFF labels and the language names are set here.
 */
#include "scenes/MenuSettingBuilder.h"

#include "engine/ui/Builder.h"
#include "menus/MenuSetting.h"

#include <string>

namespace quiz {

namespace {

constexpr eng::Vec2 kFullscreen{3000, 3000};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.2f, 0.16f, 0.12f, 1};
// Offsets from the centre of the switch. The knob is 70 wide and the switch 180, so at either end
// it stays 10 inside the edge: 45 + 35 = 80 of 90.
constexpr float kKnobOffX = -45;
constexpr float kKnobOnX = 45;

enum Depth { MASK = 0, BODY = 1, CONTENT = 2, BUTTON = 3, CAPTION = 4 };

ui::Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                 int fontSize, ui::Label::Alignment alignment = ui::Label::Alignment::Center) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, color, {}, fontSize);
    l->setAlignment(alignment);
    l->setDepth(CAPTION);
    return l;
}

// The box runs from -260 to 40 with left-aligned text, so the titles of different rows begin at
// the same x, clear of the switch that starts at 190 - 90 = 100.
ui::Label* rowLabel(eng::Object* body, std::string name, float y) {
    return label(body, std::move(name), {-110, y}, {300, 50}, kInk, 30, ui::Label::Alignment::Left);
}

eng::Object* button(eng::Object* body, std::string name, std::string sprite, eng::Vec2 position,
                    eng::Vec2 size, eng::Ref<ui::Label>& caption) {
    ui::Button* b = ui::Builder::button(body, std::move(name), std::move(sprite), position, size, BUTTON);
    // The caption box is the button's size less 20 by 10: a 300 x 84 button gets 280 x 74.
    caption = label(&b->object(), "Label", {0, 0}, size - eng::Vec2(20, 10), kWhite, 32);
    return &b->object();
}

// A switch: the button, its knob (laid out off, or on for the knob that gives the on position) and the
// two state labels.
void itemSwitch(MenuSetting& dialog, eng::Object* body, const char* name, float y, bool knobOn) {
    // Adds one entry to each of four lists: buttons, ON labels, OFF labels and knobs. Adding to
    // one without the others would shift the indexes of later switches. By the calls in build,
    // index 0 is music, 1 sound, 2 heart, 3 present and 4 Syla.
    ui::Button* b = ui::Builder::button(body, name, "setting_switch", {190, y}, {180, 64}, BUTTON);
    eng::Object* o = &b->object();
    dialog.btnItemObjs.emplace_back(o);
    dialog.switchOnLabels.emplace_back(label(o, "OnLabel", {-40, 0}, {80, 50}, kWhite, 26));
    dialog.switchOffLabels.emplace_back(label(o, "OffLabel", {40, 0}, {80, 50}, kWhite, 26));
    dialog.switchOnLabels.back()->setText("ON");
    dialog.switchOffLabels.back()->setText("OFF");
    // At -45 the knob stands on the side of the ON label and leaves OFF clear; at 45 it is the
    // other way round. The call for sound alone passes true, so stickObjs[1] starts at the on
    // position and the others at the off position.
    ui::Sprite* knob = ui::Builder::sprite(o, "Stick", "setting_switch_knob",
                                           {knobOn ? kKnobOnX : kKnobOffX, 0}, {70, 58}, CAPTION);
    dialog.stickObjs.emplace_back(&knob->object());
}

void languageRow(MenuSetting& dialog, eng::Object* body, float y) {
    // The title goes 70 above the toggles, so a row at -230 has its title at -160.
    dialog.languageLabel = rowLabel(body, "LanguageLabel", y + 70);
    constexpr int kLanguageGroup = 1;
    // Both toggles get the same group number, which ties them together as one choice. A different
    // number on either would let them be set independently.
    ui::Toggle* zh = ui::Builder::toggle(body, "ChineseToggle", {-150, y}, {56, 56}, kLanguageGroup);
    ui::Toggle* en = ui::Builder::toggle(body, "EnglishToggle", {110, y}, {56, 56}, kLanguageGroup);
    // The languages are named in their own script, whatever the current language.
    label(body, "ChineseName", {-40, y}, {160, 50}, kInk, 30)->setText("繁體中文");
    label(body, "EnglishName", {210, y}, {140, 50}, kInk, 30)->setText("English");
    dialog.chineseToggle = zh;
    dialog.englishToggle = en;
}

} // namespace

// The new object takes the layer of the root, so that it is treated like the rest of that screen's
// UI.
MenuSetting* MenuSettingBuilder::build(ui::UIRoot& root) {
    eng::Object* top = root.engine().createObject("MenuSetting", &root.object());
    top->setLayer(root.object().layer());
    top->addComponent<ui::Panel>()->setDepth(PANEL_DEPTH);
    auto* dialog = top->addComponent<MenuSetting>();

    ui::Sprite* mask = ui::Builder::sprite(top, "MaskSprite", "setting_mask", {0, 0}, kFullscreen, MASK);
    mask->setColor({0, 0, 0, 0.6f});
    ui::Builder::collider(*mask); // presses never reach the screen under the open dialog
    dialog->maskSprite = mask;

    // The rows and buttons are children of the board, and the mask is not. Moving or scaling
    // settingObj therefore leaves the dimming in place.
    ui::Sprite* bodySprite = ui::Builder::sprite(top, "Setting", "setting_board", {0, 0}, {640, 1080}, BODY);
    eng::Object* body = &bodySprite->object();
    dialog->settingObj = body;

    dialog->soundTitleLabel = label(body, "SoundTitleLabel", {0, 470}, {560, 56}, kInk, 36);
    dialog->soundBGMLabel = rowLabel(body, "SoundBGMLabel", 390);
    // Each switch is given the same y as its row label. Rows within a section are 90 apart.
    itemSwitch(*dialog, body, "BtnMusic", 390, false);
    dialog->soundSFXLabel = rowLabel(body, "SoundSFXLabel", 300);
    itemSwitch(*dialog, body, "BtnSound", 300, true);

    dialog->notifyTitleLabel = label(body, "NotifyTitleLabel", {0, 200}, {560, 56}, kInk, 36);
    dialog->notifyHeartLabel = rowLabel(body, "NotifyHeartLabel", 120);
    itemSwitch(*dialog, body, "BtnHeart", 120, false);
    dialog->notifyPresentLabel = rowLabel(body, "NotifyPresentLabel", 30);
    itemSwitch(*dialog, body, "BtnPresent", 30, false);
    dialog->notifySylaLabel = rowLabel(body, "NotifySylaLabel", -60);
    itemSwitch(*dialog, body, "BtnSyla", -60, false);

    languageRow(*dialog, body, -230);

    dialog->btnContactObj =
        button(body, "BtnContact", "setting_btn_contact", {0, -340}, {300, 84}, dialog->contactLabel);
    dialog->btnLeaveObj =
        button(body, "BtnLeave", "setting_btn_leave", {-150, -460}, {240, 96}, dialog->leaveLabel);
    dialog->btnCancelObj =
        button(body, "BtnCancel", "setting_btn_cancel", {150, -460}, {240, 96}, dialog->cancelLabel);

    // Hides the whole dialog in one step, mask and collider included. It stays unseen until this
    // object is activated.
    top->setActive(false);
    return dialog;
}

} // namespace quiz
