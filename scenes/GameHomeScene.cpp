/*
 * Builds the scene named kSceneName around one GameHome component, created before the rest so that
 * intro, title and extras can store what they make in its fields. Those three hang their sprites,
 * labels and particles under one World object, while the touch area and the mask go straight under
 * the UI root. No rank or language is picked here: the five figures and both titles are left
 * active on shared spots, and GameHome gets them through its fields.
 */
#include "scenes/GameHomeScene.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "menus/GameHome.h"
#include "scenes/TouchAreaBuilder.h"
#include "toolkit/GTouch.h"

#include <string>

namespace quiz {

namespace {

const eng::SceneRegistry::Scene registration(GameHomeScene::kSceneName, &GameHomeScene::build);

constexpr eng::Vec2 kScreen{720, 1280};
constexpr eng::Vec2 kFullscreen{3000, 3000};
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.25f, 0.12f, 0.2f, 1};

// The helpers also use values next to these names: NumberEffect at BADGE - 1 shares 3 with the
// ribbon, and a badge's number at BADGE + 1 shares 5 with the title. Renumbering one entry shifts
// those too.
enum Depth {
    SKY = 0,
    STAGE = 1,
    FIGURE = 2,
    RIBBON = 3,
    BADGE = 4,
    TITLE = 5,
    PROMPT = 6,
    HINT = 7,
    MASK = 100
};

ui::Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                 std::string text, int fontSize, int depth) {
    ui::Label* l =
        ui::Builder::label(parent, std::move(name), position, size, color, std::move(text), fontSize);
    l->setAlignment(ui::Label::Alignment::Center);
    l->setDepth(depth);
    return l;
}

// The badge of rank r, built hidden: it pulses (its tweener is held still while the badge fades in) and
// carries the figure of the rank.
eng::Object* rankBadge(eng::Object* world, int rank) {
    ui::Sprite* badge = ui::Builder::sprite(world, "Number" + std::to_string(rank), "home_rank_badge",
                                            {230, -300}, {150, 150}, BADGE);
    auto* pulse = badge->object().addComponent<ui::TweenScale>();
    pulse->from = {1, 1, 1};
    pulse->to = {1.08f, 1.08f, 1};
    pulse->duration = 0.8f;
    pulse->style = ui::Tweener::Style::PingPong;
    // The number is a child of the badge, so it pulses and hides together with it.
    label(&badge->object(), "Rank", {0, 0}, {120, 100}, kWhite, std::to_string(rank), 72, BADGE + 1);
    badge->object().setActive(false); // the title shows the badge of the heroine's rank only
    return &badge->object();
}

void figures(eng::Object* stage, GameHome& home) {
    // Ranks are appended in ascending order, so rank r ends up at charaObjs[r - 1]; extras fills
    // numberObjs in the same order.
    for (int rank = 1; rank <= 5; ++rank) {
        ui::Sprite* figure =
            ui::Builder::sprite(stage, "Chara" + std::to_string(rank),
                                "home_chara_rank" + std::to_string(rank), {0, 40}, {380, 620}, FIGURE);
        label(&figure->object(), "Pose", {0, -260}, {300, 50}, kInk, "Rank " + std::to_string(rank), 30,
              FIGURE + 1);
        home.charaObjs.emplace_back(&figure->object());
    }
}

void intro(eng::Object* world, GameHome& home) {
    // The sky measures 800 x 1360, 40 units more than the design screen on each side, which leaves
    // a margin when World is tilted.
    ui::Sprite* sky = ui::Builder::sprite(world, "Sky", "home_sky", {0, 0}, kScreen + eng::Vec2(80, 80), SKY);
    ui::Sprite* stage = ui::Builder::sprite(world, "Stage", "home_stage", {0, -160}, {640, 760}, STAGE);
    figures(&stage->object(), home);
    ui::Sprite* ribbon = ui::Builder::sprite(world, "Ribbon", "home_ribbon", {0, 380}, {700, 200}, RIBBON);
    ui::Sprite* sparkle =
        ui::Builder::sprite(world, "Sparkle", "home_sparkle", {-250, 520}, {120, 120}, RIBBON);
    // The order of the groups matters: sky, then stage, then ribbon and sparkle, which share the
    // last group and so one setting.
    home.fadeSettings = {{{sky}}, {{stage}}, {{ribbon, sparkle}}};
}

void title(eng::Object* world, GameHome& home) {
    ui::Widget* t = ui::Builder::widget(world, "Title", {0, 380}, {640, 200}, TITLE);
    home.titleWidget = t;
    home.titleZHTWObj =
        &label(&t->object(), "TitleZHTW", {0, 0}, {620, 120}, kInk, "算數測驗", 96, TITLE)->object();
    home.titleENUSObj =
        &label(&t->object(), "TitleENUS", {0, 0}, {620, 120}, kInk, "Arithmetic Quiz", 72, TITLE)->object();

    ui::Label* prompt = label(world, "Start", {0, -560}, {600, 70}, kWhite, "TAP TO START", 44, PROMPT);
    auto* blink = prompt->object().addComponent<ui::TweenAlpha>();
    blink->from = 1;
    blink->to = 0.2f;
    blink->duration = 0.7f;
    blink->style = ui::Tweener::Style::PingPong;
    home.startObj = &prompt->object();
}

eng::Object* hint(eng::Object* world, const char* name, const char* sprite, float x) {
    // At y = -760 and 140 high, a hint's top edge is at -690, under the design screen's lower edge
    // of -640, so it begins out of view.
    ui::Sprite* s = ui::Builder::sprite(world, name, sprite, {x, -760}, {140, 140}, HINT);
    return &s->object();
}

void extras(eng::Engine& engine, eng::Object* world, GameHome& home) {
    ui::Sprite* effect =
        ui::Builder::sprite(world, "NumberEffect", "home_number_effect", {230, -300}, {220, 220}, BADGE - 1);
    home.numberEffectObj = &effect->object();
    for (int rank = 1; rank <= 5; ++rank) home.numberObjs.emplace_back(rankBadge(world, rank));

    eng::Object* bubbles = engine.createObject("BubbleParticle", world);
    // The bubbles are made through the engine and not through ui::Builder, so World's layer is
    // copied by hand to keep them with the rest of the scene.
    bubbles->setLayer(world->layer());
    bubbles->transform().setLocalPosition({0, -500, 0});
    auto* particle = bubbles->addComponent<eng::ParticleSystem>();
    particle->duration = 4;
    particle->startLifetime = 3;
    particle->loop = true;
    home.bubbleParticle = particle;

    home.bikiniWhiteCommandObj = hint(world, "BikiniWhiteCommand", "home_cmd_bikini_white", -180);
    home.bikiniGreenCommandObj = hint(world, "BikiniGreenCommand", "home_cmd_bikini_green", 180);
    home.shirtCommandObj = hint(world, "ShirtCommand", "home_cmd_shirt", 0);
}

} // namespace

void GameHomeScene::build(eng::Engine& engine) {
    ui::UIRoot* root = ui::Builder::root(engine);
    eng::Object* rootObject = &root->object();
    auto* home = engine.createObject("GameHome")->addComponent<GameHome>();

    eng::Object* world = engine.createObject("World", rootObject);
    world->setLayer(rootObject->layer());
    home->worldObj = world;
    intro(world, *home);
    title(world, *home);
    extras(engine, world, *home);

    // Relies on ui::Builder::root having made a child named "Camera" that carries an eng::Camera;
    // the result of find is used without a check.
    auto* camera = rootObject->find("Camera")->getComponent<eng::Camera>();
    GTouch* touch = TouchAreaBuilder::touchArea(rootObject, "TouchDetector", {0, 0}, kScreen, camera);
    home->touchDetector = touch;

    ui::Sprite* mask = ui::Builder::sprite(rootObject, "MaskSprite", "home_mask", {0, 0}, kFullscreen, MASK);
    // Opaque black at the highest depth, so the scene starts covered until the mask is faded or
    // hidden through maskSprite.
    mask->setColor({0, 0, 0, 1});
    home->maskSprite = mask;
}

} // namespace quiz
