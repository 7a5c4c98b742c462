// The widget adaptor of a scene, on the object "_CCActionWidget" (made on first use, gone with the
// scene). Its factories build float tweens aimed at its own receiver methods, which count labels
// up, fade widget colours and fill sprites; the caller runs them with CocosAction::RunAction on a
// target of its choice. A receiver whose widget is gone does nothing.
#pragma once

#include "actions/CCActionInterval.h"
#include "actions/CCActionTween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

#include <memory>
#include <string>

namespace ui {
class Label;
class Sprite;
class Widget;
} // namespace ui

class CCActionWidget : public eng::Component {
    ENG_COMPONENT(CCActionWidget, eng::Component)
public:
    // The user parameter of a label count-up with a text around the number.
    struct LabelText : eng::Record {
        eng::Ref<ui::Label> label;
        std::string text;
        std::string numberReplace;
    };
    // The user parameter of a colour fade.
    struct WidgetColor : eng::Record {
        eng::Ref<ui::Widget> widget;
        eng::Color from;
        eng::Color to;
    };

    static CCActionWidget* instance();

    // The label shows `text` with every `numberReplace` replaced by the count.
    static std::shared_ptr<CCActionInterval> TweenLabelText(float duration, ui::Label* label,
                                                            std::string text, std::string numberReplace,
                                                            int from, int to);
    static std::shared_ptr<CCActionInterval> TweenLabelText(float duration, ui::Label* label, int from,
                                                            int to);
    // The count grouped by thousands ("#,0").
    static std::shared_ptr<CCActionInterval> TweenLabelTextWithFormat(float duration, ui::Label* label,
                                                                      int from, int to);
    // Fades the alpha, keeping the RGB the widget has now.
    static std::shared_ptr<CCActionInterval> FadeWidget(float duration, ui::Widget* widget, float alphaFrom,
                                                        float alphaTo);
    static std::shared_ptr<CCActionInterval> FadeWidget(float duration, ui::Widget* widget, eng::Color from,
                                                        eng::Color to);
    static std::shared_ptr<CCActionInterval> TweenSpriteFill(float duration, ui::Sprite* sprite,
                                                             float fillFrom, float fillTo);

    // "#,0": digits grouped by thousands with commas.
    static std::string formatThousands(int value);

    static void bindMethods(eng::ClassInfo& c);
    using Param = std::shared_ptr<CCActionTween::Parameter>;
    void labelIntUpdate(Param p);
    void labelIntUpdate2(Param p);
    void labelIntUpdateWithFormat(Param p);
    void widgetColorUpdate(Param p);
    void spriteFillUpdate(Param p);

private:
    static std::shared_ptr<CCActionInterval> tween(float duration, const char* method, eng::Arg param,
                                                   float from, float to);

    static eng::Singleton<CCActionWidget> single;
};
