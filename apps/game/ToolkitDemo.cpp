/*
 * Builds a scene that shows the widget toolkit at work: gauges of several fill directions, a
 * scrolling list of sums and a button with a click counter. The scene's builder is registered at
 * static initialisation under the demo's name. When run, it lays everything under one root, in
 * coordinates centred on the screen with y pointing up, and hands the counter its two labels.
 */
#include "apps/game/ToolkitDemo.h"

#include "apps/game/DemoCounter.h"
#include "apps/game/DemoGauge.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/DragForwarder.h"

#include <string>

namespace quiz {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.12f, 0.12f, 0.16f, 1};

const eng::SceneRegistry::Scene registration(ToolkitDemo::kSceneName, &ToolkitDemo::build);

ui::Label* centred(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                   eng::Color color, std::string text, int fontSize) {
    ui::Label* l =
        ui::Builder::label(parent, std::move(name), position, size, color, std::move(text), fontSize);
    l->setAlignment(ui::Label::Alignment::Center);
    l->setDepth(5);
    return l;
}

ui::Sprite* filled(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                   ui::Sprite::FillDirection direction, float amount) {
    // The direction's number is part of the sprite's name, so reordering the enum would ask for
    // other images. The name is moved away here, which is why the track below reads it back from
    // the new object.
    ui::Sprite* s = ui::Builder::sprite(
        parent, std::move(name), "gauge_" + std::to_string(static_cast<int>(direction)), position, size, 2);
    s->setType(ui::Sprite::Type::Filled);
    s->setFillDirection(direction);
    s->setFillAmount(amount);
    // The track shows where the fill would reach when full.
    ui::Sprite* track =
        ui::Builder::sprite(parent, s->object().name() + "Track", "gauge_track", position, size, 1);
    track->setColor({1, 1, 1, 0.35f});
    return s;
}

void gauges(eng::Object* root) {
    using D = ui::Sprite::FillDirection;
    // The fever gauge and the timer ring also get a DemoGauge component; the two gauges after them
    // are left at the amount given here.
    filled(root, "FeverGauge", {0, 370}, {560, 44}, D::Horizontal, 0.7f)->object().addComponent<DemoGauge>();
    filled(root, "TimerRing", {-200, 220}, {150, 150}, D::Radial360, 0.6f)
        ->object()
        .addComponent<DemoGauge>();
    filled(root, "ComboBar", {0, 220}, {70, 150}, D::Vertical, 0.45f);
    filled(root, "HalfDial", {200, 220}, {150, 150}, D::Radial180, 0.75f);
}

void questionList(eng::Object* root) {
    // Centre x and y, then width and height: the list spans y from 120 down to -260.
    const eng::Vec4 region{0, -70, 600, 380};
    ui::Sprite* frame = ui::Builder::sprite(root, "ListFrame", "list_frame", {region.x, region.y},
                                            {region.z + 20, region.w + 20}, -5);
    frame->setColor({0.5f, 0.5f, 0.5f, 1});
    ui::ScrollView* list = ui::Builder::scrollView(root, "QuestionList", region, 1);
    const float top = region.y + region.w / 2;
    for (int i = 0; i < 14; ++i) {
        // The multipliers vary the sums without randomness, so each build gives the same list: a
        // stays within 2 to 10 and b within 1 to 8.
        const int a = 2 + (i * 7) % 9, b = 1 + (i * 5) % 8;
        // Rows 2, 5, 8, 11 and 14 are the wrong ones. For i = 1, a is 9 and b is 6, and the row
        // shows 16 instead of 15.
        const bool right = i % 3 != 1;
        const std::string text = "第 " + std::to_string(i + 1) + " 題   " + std::to_string(a) + " + " +
                                 std::to_string(b) + " = " + std::to_string(right ? a + b : a + b + 1) +
                                 (right ? "   對 right" : "   錯 wrong");
        // The first row is centred at 75, so its upper edge lies 10 below the list's top. Steps of
        // 80 for rows 70 high leave gaps of 10, and the last row, at -965, is reached only by
        // scrolling.
        const eng::Vec2 at{0, top - 45 - 80.0f * static_cast<float>(i)};
        ui::Sprite* row = ui::Builder::sprite(&list->object(), "Row" + std::to_string(i + 1),
                                              right ? "row_correct" : "row_cross", at, {560, 70}, 0);
        ui::Builder::collider(*row);
        // The row has a collider of its own, so a drag that starts on it has to be passed on for
        // the list to scroll.
        row->object().addComponent<ui::DragForwarder>()->scrollView = list;
        ui::Label* l = ui::Builder::label(&row->object(), "Text", {0, 0}, {520, 50}, kInk, text, 30);
        l->setDepth(1);
    }
}

void tapButton(eng::Object* root, DemoCounter* counter) {
    ui::Button* button = ui::Builder::button(root, "BtnTap", "btn_start", {0, -390}, {340, 100}, 2);
    // The handler is bound by its name as text, so renaming onTap in the counter means changing
    // this string too.
    button->onClick.emplace_back(counter, "onTap");
    centred(&button->object(), "Text", {0, 0}, {300, 60}, kWhite, "點我 Tap me", 40);
    counter->countLabel = centred(root, "Clicks", {0, -485}, {600, 50}, kWhite, "點擊 Clicks: 0", 34);
    counter->statusLabel = centred(root, "Status", {0, -560}, {660, 50}, kWhite, "Esc = 返回鍵 back key", 28);
}

} // namespace

void ToolkitDemo::build(eng::Engine& engine) {
    ui::UIRoot* root = ui::Builder::root(engine);
    eng::Object* top = &root->object();
    // The background covers y from -640 to 640, and its depth of -10 keeps it behind the list's
    // frame at -5.
    ui::Sprite* background = ui::Builder::sprite(top, "Background", "bg_title", {0, 0}, {720, 1280}, -10);
    background->setColor({0.5f, 0.55f, 0.65f, 1});
    centred(top, "Title", {0, 550}, {640, 90}, kWhite, "算術測驗", 72);
    centred(top, "Subtitle", {0, 470}, {660, 50}, kWhite, "Arithmetic quiz: the widget toolkit", 32);
    gauges(top);
    questionList(top);
    tapButton(top, top->addComponent<DemoCounter>());
}

} // namespace quiz
