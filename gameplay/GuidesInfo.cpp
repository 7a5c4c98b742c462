/*
 * Shows guide overlays once per player and tells a waiting screen when it may go on. A request
 * stores its listener and callback, then either fades in the overlays of that type or, if there is
 * nothing to show, answers at once. A press after a short delay, or a call to EndGuide, fades them
 * out; the guide is then recorded as done in the preferences and the callback is sent. The static
 * functions forward to the one current instance, which may be absent. Existing account progress
 * marks guides as done in advance.
 */
#include "gameplay/GuidesInfo.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CocosAction.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "toolkit/GTouch.h"

#include <algorithm>

namespace {

constexpr float kFadeTime = 0.4f;
constexpr float kPressAfter = 2.0f;
// Indexed by the numeric value of GuidesType, so the order here must follow the enum.
constexpr const char* kTypeNames[GuidesInfo::GUIDE_COUNT] = {
    "StageStart", "StageParent", "StageChild",  "StageItem", "StageResult",
    "PlayStart",  "BackMain",    "MainButtons", "SylaMain",  "SylaPlay"};

GuidesInfo* current() { return GuidesInfo::instance.get(); }

} // namespace

eng::Ref<GuidesInfo> GuidesInfo::instance;

// Pairs each label member with its text key, so refreshTexts can fill them in one loop. A new
// label needs an entry here, a larger array size and a line in visitFields.
const std::array<GuidesInfo::LabelText, 20> GuidesInfo::labelTexts{{
    {&GuidesInfo::nameLevelLabel, "TEXT_GUIDES_LEVEL"},
    {&GuidesInfo::headIconLabel, "TEXT_GUIDES_HEAD"},
    {&GuidesInfo::diamondCoinLabel, "TEXT_GUIDES_DIAMOND"},
    {&GuidesInfo::settingLabel, "TEXT_GUIDES_SETTING"},
    {&GuidesInfo::playTimeLabel, "TEXT_GUIDES_PLAY_TIME"},
    {&GuidesInfo::playScoreLabel, "TEXT_GUIDES_PLAY_SCORE"},
    {&GuidesInfo::playFormulaLabel, "TEXT_GUIDES_PLAY_FORMULA"},
    {&GuidesInfo::playSelectInfo01Label, "TEXT_GUIDES_SELECT_INFO_01"},
    {&GuidesInfo::playSelectInfo02Label, "TEXT_GUIDES_SELECT_INFO_02"},
    {&GuidesInfo::playCorrectLabel, "TEXT_GUIDES_ANSWER_CORRECT"},
    {&GuidesInfo::playWrongLabel, "TEXT_GUIDES_ANSWER_WRONG"},
    {&GuidesInfo::homeButtonLabel, "TEXT_GUIDES_HOME_BUTTON"},
    {&GuidesInfo::entertainmentInfoLabel, "TEXT_GUIDES_ENTERTAINMENT_BUTTON"},
    {&GuidesInfo::shopInfoLabel, "TEXT_GUIDES_SHOP_BUTTON"},
    {&GuidesInfo::missionInfoLabel, "TEXT_GUIDES_MISSION_BUTTON"},
    {&GuidesInfo::communityInfoLabel, "TEXT_GUIDES_COMMUNITY_BUTTON"},
    {&GuidesInfo::sylaLevelLabel, "TEXT_GUIDES_SYLA_LEVEL"},
    {&GuidesInfo::sylaPresentLabel, "TEXT_GUIDES_SYLA_PRESENT"},
    {&GuidesInfo::sylaPotionLabel, "TEXT_GUIDES_SYLA_POTION"},
    {&GuidesInfo::sylaGageLabel, "TEXT_GUIDES_SYLA_GAGE_POTION"},
}};

// ---- the statics ----

bool GuidesInfo::StartGuide(GuidesType type, eng::Object* listener, const std::string& callback) {
    // With no instance the callback is sent straight away, so a screen that waits for it is not
    // left hanging. The result is true only when a guide really appears.
    if (GuidesInfo* guides = current()) return guides->startGuide(type, listener, callback);
    if (listener) listener->sendMessage(callback);
    return false;
}

void GuidesInfo::EndGuide(GuidesType type) {
    if (GuidesInfo* guides = current()) guides->endGuide(type);
}

bool GuidesInfo::IsGuideShowing(GuidesType type) {
    GuidesInfo* guides = current();
    if (!guides || IsGuideDone(type)) return false;
    for (const Guides& entry : guides->guides)
        if (entry.type == type) return entry.rootWidget && entry.rootWidget->object().activeSelf();
    return false;
}

bool GuidesInfo::IsAnyGuideShowing() {
    GuidesInfo* guides = current();
    if (!guides) return false;
    return std::any_of(guides->guides.begin(), guides->guides.end(), [](const Guides& entry) {
        return entry.rootWidget && entry.rootWidget->object().activeSelf();
    });
}

void GuidesInfo::CheckStageTrigger() {
    if (GuidesInfo* guides = current()) guides->stageTriggerCheck(false);
}

void GuidesInfo::ResetGuides() {
    if (!current()) return;
    for (int type = 0; type < GUIDE_COUNT; ++type) setGuideDone(static_cast<GuidesType>(type), false);
}

const char* GuidesInfo::TypeName(GuidesType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < GUIDE_COUNT ? kTypeNames[index] : "";
}

bool GuidesInfo::IsGuideDone(GuidesType type) {
    // A guide with no record reads as 0 and so counts as not done.
    return eng::Engine::current().prefs().getInt(RecordKey(type), 0) == 1;
}

void GuidesInfo::setGuideDone(GuidesType type, bool done) {
    eng::PrefStore& prefs = eng::Engine::current().prefs();
    prefs.setInt(RecordKey(type), done ? 1 : 0);
    prefs.save();
}

// ---- set-up ----

void GuidesInfo::Guides::visitFields(eng::FieldVisitor& v) {
    v("type", type);
    v("rootWidget", rootWidget, eng::FieldVisitor::Required);
}

// CCCallFunc finds the method by this string, which must match the one used in endGuide.
void GuidesInfo::bindMethods(eng::ClassInfo& c) { c.bind("guideEndAnimate", &GuidesInfo::guideEndAnimate); }

void GuidesInfo::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("screenTouch", screenTouch, eng::FieldVisitor::Required);
    v("guides", guides);
    v("nameLevelLabel", nameLevelLabel);
    v("headIconLabel", headIconLabel);
    v("diamondCoinLabel", diamondCoinLabel);
    v("settingLabel", settingLabel);
    v("playTimeLabel", playTimeLabel);
    v("playScoreLabel", playScoreLabel);
    v("playFormulaLabel", playFormulaLabel);
    v("playSelectInfo01Label", playSelectInfo01Label);
    v("playSelectInfo02Label", playSelectInfo02Label);
    v("playCorrectLabel", playCorrectLabel);
    v("playWrongLabel", playWrongLabel);
    v("homeButtonLabel", homeButtonLabel);
    v("entertainmentInfoLabel", entertainmentInfoLabel);
    v("shopInfoLabel", shopInfoLabel);
    v("missionInfoLabel", missionInfoLabel);
    v("communityInfoLabel", communityInfoLabel);
    v("sylaLevelLabel", sylaLevelLabel);
    v("sylaPresentLabel", sylaPresentLabel);
    v("sylaPotionLabel", sylaPotionLabel);
    v("sylaGageLabel", sylaGageLabel);
}

void GuidesInfo::awake() { instance = this; }

void GuidesInfo::start() {
    // startGuide or endGuide may already have initialized the object; a second pass would hide a
    // guide that is on screen.
    if (!isInit) initialize();
}

void GuidesInfo::initialize() {
    isInit = true;
    for (const Guides& entry : guides)
        if (entry.rootWidget) entry.rootWidget->object().setActive(false);
    // A negative count means that no guide is waiting for a press. startGuide sets it to 0 and
    // update counts up from there.
    pressTimeCount = -1;
    stageTriggerCheck(true);
    const GameSystem& sys = *GameSystem::Sys();
    // Any progress with Syla on the account means that her two guides are not needed.
    if (sys.gameSylaExp > 0 || sys.gameSylaRank > 1 || sys.gameSylaLevel > 1) {
        setGuideDone(SylaMain, true);
        setGuideDone(SylaPlay, true);
    }
}

// A player with cleared stages on the account (a reinstall) has seen the stage and play guides.
void GuidesInfo::stageTriggerCheck(bool forced) {
    // The unforced check runs once. The forced one from initialize leaves the flag alone, so
    // CheckStageTrigger still gets its turn if stage progress arrives later.
    if (!forced) {
        if (checkStageFlag) return;
        checkStageFlag = true;
    }
    if (GameSystem::Sys()->gameStageProgressIndex <= 0) return;
    // Relies on the enum order: the range ends at MainButtons, which leaves SylaMain and SylaPlay
    // to the check in initialize.
    for (int type = StageStart; type <= MainButtons; ++type)
        setGuideDone(static_cast<GuidesType>(type), true);
}

// ---- guides ----

std::vector<ui::Widget*> GuidesInfo::overlaysOf(GuidesType type) const {
    std::vector<ui::Widget*> out;
    // Several entries may share one type, so a guide can consist of more than one overlay.
    for (const Guides& entry : guides)
        if (entry.type == type && entry.rootWidget) out.push_back(entry.rootWidget.get());
    return out;
}

bool GuidesInfo::startGuide(GuidesType type, eng::Object* listener, const std::string& callback) {
    if (!isInit) initialize();
    // Stored before the checks below, since the early exits send the callback through these
    // fields.
    this->listener = listener;
    this->callback = callback;
    typeStamp = type;
    pressTimeCount = 0;
    // For a guide already done, endGuide clears the press timer and sends the callback, and the
    // caller learns from false that nothing is shown.
    if (IsGuideDone(type)) {
        endGuide(type);
        return false;
    }
    const std::vector<ui::Widget*> overlays = overlaysOf(type);
    if (overlays.empty()) {
        // A guide this scene cannot show must not hold up the screen that waits for its callback.
        pressTimeCount = -1;
        sendCallback();
        return false;
    }
    for (ui::Widget* overlay : overlays) {
        eng::Object& o = overlay->object();
        o.setActive(true);
        overlay->setAlpha(0);
        CocosAction::StopAllActions(&o);
        CocosAction::RunAction(&o, CCActionWidget::FadeWidget(kFadeTime, overlay, 0, 1));
    }
    refreshTexts();
    return true;
}

void GuidesInfo::endGuide(GuidesType type) {
    if (!isInit) initialize();
    // Cleared first, so a finger held down does not make update end the guide again during the
    // fade.
    pressTimeCount = -1;
    if (IsGuideDone(type)) {
        setGuideDone(type, true);
        sendCallback();
        return;
    }
    std::vector<ui::Widget*> showing = overlaysOf(type);
    // Overlays that are not active are left out. If none remain, no fade runs, nothing is recorded
    // and no callback is sent from here.
    std::erase_if(showing, [](ui::Widget* w) { return !w->object().activeSelf(); });
    for (size_t i = 0; i < showing.size(); ++i) {
        ui::Widget* overlay = showing[i];
        eng::Object& o = overlay->object();
        CocosAction::StopAllActions(&o);
        std::vector<std::shared_ptr<CCFiniteTimeAction>> steps{
            CCActionWidget::FadeWidget(kFadeTime, overlay, overlay->alpha(), 0),
            CCSetActive::create(&o, false)};
        // One answer per end, however many overlays the guide has.
        if (i + 1 == showing.size())
            steps.push_back(CCCallFunc::create(&object(), "guideEndAnimate", static_cast<int>(type)));
        CocosAction::RunAction(&o, CCSequence::create(steps));
    }
}

void GuidesInfo::guideEndAnimate(int type) {
    if (type < 0 || type >= GUIDE_COUNT) return;
    // Recorded after the fade and before the callback, so a listener that asks at once already
    // finds the guide done.
    setGuideDone(static_cast<GuidesType>(type), true);
    sendCallback();
}

void GuidesInfo::sendCallback() const {
    if (eng::Object* target = listener.get()) target->sendMessage(callback);
}

void GuidesInfo::refreshTexts() {
    const GameSystem& sys = *GameSystem::Sys();
    for (const LabelText& entry : labelTexts)
        if (ui::Label* label = (this->*entry.label).get()) label->setText(sys.getText(entry.key));
}

void GuidesInfo::update() {
    GTouch* touch = screenTouch.get();
    // After startGuide the count rises each frame, and a press is accepted from two seconds on, so
    // the touch that opened the screen does not close the guide. The listener must still exist for
    // a press to end it.
    if (pressTimeCount < 0 || !touch) return;
    pressTimeCount += eng::Time::deltaTime();
    if (pressTimeCount >= kPressAfter && touch->getState() == GTouch::TOUCH_PRESS && listener)
        endGuide(typeStamp);
}
