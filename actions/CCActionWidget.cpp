/*
 * Builds tweens for labels, colours and sprite fills, and holds the methods those tweens call. A
 * factory packs the widget and its display data into the tween's parameter, and tween() aims the
 * result at this component. Each update then comes back by method name to a receiver, which
 * unpacks the parameter and writes to the widget. The bound name, the name given to tween() and
 * the parameter type the receiver unpacks must agree; a parameter of another type leaves the
 * widget untouched.
 */
#include "actions/CCActionWidget.h"

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>

eng::Singleton<CCActionWidget> CCActionWidget::single{"_CCActionWidget",
                                                      eng::Singleton<CCActionWidget>::PerScene};

namespace {

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text; // nothing to look for
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not replaced again: putting "11" for "1" in "a1" gives "a11" and ends.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

eng::Color blend(const eng::Color& a, const eng::Color& b, float t) {
    // Keeps each channel between its two ends. Alpha from 1 to 0 at t = 0.25 gives 0.75.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

CCActionWidget* CCActionWidget::instance() { return &single.get(); }

// Tweens find the receivers by these strings, so a rename must be made in the matching factory
// too.
void CCActionWidget::bindMethods(eng::ClassInfo& c) {
    c.bind("labelIntUpdate", &CCActionWidget::labelIntUpdate);
    c.bind("labelIntUpdate2", &CCActionWidget::labelIntUpdate2);
    c.bind("labelIntUpdateWithFormat", &CCActionWidget::labelIntUpdateWithFormat);
    c.bind("widgetColorUpdate", &CCActionWidget::widgetColorUpdate);
    c.bind("spriteFillUpdate", &CCActionWidget::spriteFillUpdate);
}

std::shared_ptr<CCActionInterval> CCActionWidget::tween(float duration, const char* method, eng::Arg param,
                                                        float from, float to) {
    // Float mode sends one value per update, so a label shows the current count without stepping
    // through the numbers a frame skipped.
    return CCActionTween::create(duration, &instance()->object(), method, std::move(param), from, to, false);
}

std::shared_ptr<CCActionInterval> CCActionWidget::TweenLabelText(float duration, ui::Label* label,
                                                                 std::string text, std::string numberReplace,
                                                                 int from, int to) {
    auto param = std::make_shared<LabelText>();
    param->label = label;
    param->text = std::move(text);
    param->numberReplace = std::move(numberReplace);
    return tween(duration, "labelIntUpdate", std::move(param), static_cast<float>(from),
                 static_cast<float>(to));
}

std::shared_ptr<CCActionInterval> CCActionWidget::TweenLabelText(float duration, ui::Label* label, int from,
                                                                 int to) {
    return tween(duration, "labelIntUpdate2", eng::Arg(eng::Ref<ui::Label>(label)), static_cast<float>(from),
                 static_cast<float>(to));
}

std::shared_ptr<CCActionInterval> CCActionWidget::TweenLabelTextWithFormat(float duration, ui::Label* label,
                                                                           int from, int to) {
    return tween(duration, "labelIntUpdateWithFormat", eng::Arg(eng::Ref<ui::Label>(label)),
                 static_cast<float>(from), static_cast<float>(to));
}

std::shared_ptr<CCActionInterval> CCActionWidget::FadeWidget(float duration, ui::Widget* widget,
                                                             float alphaFrom, float alphaTo) {
    // The RGB is taken now, not when the fade starts.
    eng::Color from = widget ? widget->color() : eng::Color{};
    // Both ends share one RGB, so the blend changes alpha alone.
    eng::Color to = from;
    from.a = alphaFrom;
    to.a = alphaTo;
    return FadeWidget(duration, widget, from, to);
}

std::shared_ptr<CCActionInterval> CCActionWidget::FadeWidget(float duration, ui::Widget* widget,
                                                             eng::Color from, eng::Color to) {
    auto param = std::make_shared<WidgetColor>();
    param->widget = widget;
    param->from = from;
    param->to = to;
    // The tween carries a fraction from 0 to 1, not a colour; widgetColorUpdate uses it to blend
    // the two colours in the record.
    return tween(duration, "widgetColorUpdate", std::move(param), 0, 1);
}

std::shared_ptr<CCActionInterval> CCActionWidget::TweenSpriteFill(float duration, ui::Sprite* sprite,
                                                                  float fillFrom, float fillTo) {
    return tween(duration, "spriteFillUpdate", eng::Arg(eng::Ref<ui::Sprite>(sprite)), fillFrom, fillTo);
}

std::string CCActionWidget::formatThousands(int value) {
    // Through 64 bits, so that the smallest int has a magnitude.
    const long long wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string out;
    // The sign is written ahead of the loop, so it does not count towards the groups: -123456
    // gives -123,456.
    if (wide < 0) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three. For 1234567 that
        // is at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567; the i > 0 test keeps 123 from
        // starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

// Starts from the record's unchanged text each time, so the placeholder is still there for the
// next update. A value of 7.9 is shown as 7.
void CCActionWidget::labelIntUpdate(Param p) {
    if (!p) return;
    const std::shared_ptr<LabelText> param = p->record<LabelText>();
    ui::Label* label = param ? param->label.get() : nullptr;
    if (!label) return;
    label->setText(
        replaceAll(param->text, param->numberReplace, std::to_string(CCActionTween::wholePart(p->value))));
}

// The parameter here is the label itself, not a record, so it is unpacked with component.
void CCActionWidget::labelIntUpdate2(Param p) {
    if (!p) return;
    if (ui::Label* label = p->component<ui::Label>())
        label->setText(std::to_string(CCActionTween::wholePart(p->value)));
}

void CCActionWidget::labelIntUpdateWithFormat(Param p) {
    if (!p) return;
    if (ui::Label* label = p->component<ui::Label>())
        label->setText(formatThousands(CCActionTween::wholePart(p->value)));
}

void CCActionWidget::widgetColorUpdate(Param p) {
    if (!p) return;
    const std::shared_ptr<WidgetColor> param = p->record<WidgetColor>();
    ui::Widget* widget = param ? param->widget.get() : nullptr;
    if (widget) widget->setColor(blend(param->from, param->to, p->value));
}

void CCActionWidget::spriteFillUpdate(Param p) {
    if (!p) return;
    if (ui::Sprite* sprite = p->component<ui::Sprite>()) sprite->setFillAmount(p->value);
}
