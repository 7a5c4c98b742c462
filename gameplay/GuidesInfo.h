// First-time tutorial overlays of a scene. A screen starts a guide with a listener and a callback name;
// the guide's overlays fade in, and the callback is sent when the guide ends: when the screen ends it,
// or when the player presses the screen after 2 s. A guide once ended is remembered in a preference
// ("GUIDE_" + its name, 1 = done) and never shown again: starting it then answers at once, so a screen
// can always start its guide and carry on in the callback. The statics work without a component too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <vector>

class GTouch;
namespace ui {
class Label;
class Widget;
} // namespace ui

class GuidesInfo : public eng::Component {
    ENG_COMPONENT(GuidesInfo, eng::Component)
public:
    enum GuidesType {
        StageStart = 0,
        StageParent = 1,
        StageChild = 2,
        StageItem = 3,
        StageResult = 4,
        PlayStart = 5,
        BackMain = 6,
        MainButtons = 7,
        SylaMain = 8,
        SylaPlay = 9,
    };
    static constexpr int GUIDE_COUNT = 10;
    static constexpr const char* REC_TAG = "GUIDE_";

    // One overlay; several may share a type.
    struct Guides {
        GuidesType type = StageStart;
        eng::Ref<ui::Widget> rootWidget;

        void visitFields(eng::FieldVisitor& v);
    };

    // The component of the current scene, set when it wakes.
    static eng::Ref<GuidesInfo> instance;

    // Without a component: the callback goes to the listener at once and false is returned.
    static bool StartGuide(GuidesType type, eng::Object* listener, const std::string& callback);
    static void EndGuide(GuidesType type);
    static bool IsGuideShowing(GuidesType type);
    static bool IsAnyGuideShowing();
    static void CheckStageTrigger();
    static void ResetGuides();

    static const char* TypeName(GuidesType type);
    // The preference key of a guide's done flag.
    static std::string RecordKey(GuidesType type) { return std::string(REC_TAG) + TypeName(type); }
    static bool IsGuideDone(GuidesType type);

    // True when at least one overlay of the type started to show.
    bool startGuide(GuidesType type, eng::Object* listener, const std::string& callback);
    void endGuide(GuidesType type);
    // The end of an overlay's fade-out: the guide is done and the stored callback is sent.
    void guideEndAnimate(int type);

    eng::Ref<GTouch> screenTouch;
    std::vector<Guides> guides;
    eng::Ref<ui::Label> nameLevelLabel, headIconLabel, diamondCoinLabel, settingLabel, playTimeLabel,
        playScoreLabel, playFormulaLabel, playSelectInfo01Label, playSelectInfo02Label, playCorrectLabel,
        playWrongLabel, homeButtonLabel, entertainmentInfoLabel, shopInfoLabel, missionInfoLabel,
        communityInfoLabel, sylaLevelLabel, sylaPresentLabel, sylaPotionLabel, sylaGageLabel;

    GuidesType stamp() const { return typeStamp; }
    float pressTime() const { return pressTimeCount; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    struct LabelText {
        eng::Ref<ui::Label> GuidesInfo::*label;
        const char* key;
    };
    static const std::array<LabelText, 20> labelTexts;

    void initialize();
    void stageTriggerCheck(bool forced);
    void refreshTexts();
    void sendCallback() const;
    static void setGuideDone(GuidesType type, bool done);
    std::vector<ui::Widget*> overlaysOf(GuidesType type) const;

    GuidesType typeStamp = StageStart;
    bool isInit = false;
    float pressTimeCount = -1; // seconds since the start; -1 while not counting
    eng::Ref<eng::Object> listener;
    std::string callback;
    bool checkStageFlag = false;
};
