/*
 * Builds the scene the sprite tests share and records what its sprites and their player are told.
 * The constructor opens a batch, creates the data base with its rows, then the two sprites whose
 * child objects stand at the paths those rows name, and closes the batch, so everything wakes
 * together with its fields set. From then on the sprites call the hooks and the player, which
 * append to public lists with game times or names for the tests to read. The engine owns all
 * objects; the kit keeps plain pointers.
 */
#include "tests/scenekit/SpriteKit.h"

namespace quiz::test {

void RecordingPlayer::playActionOnce(const std::string& action, float speed) {
    calls.push_back({"once", action, speed, eng::Time::time()});
}

void RecordingPlayer::playActionLoop(const std::string& action, float speed) {
    calls.push_back({"loop", action, speed, eng::Time::time()});
}

float RecordingPlayer::getActionAnimationTime(const std::string& action) {
    // A lookup by find leaves the map as the test filled it; operator[] would insert an entry for
    // each action asked about.
    const auto it = animationTime.find(action);
    return it == animationTime.end() ? 0 : it->second;
}

void TestSprite::actionEnd(const std::string& action) { ends.emplace_back(action, eng::Time::time()); }

void TestSprite::onCollide(GSprite& target, const std::string& typeA, const std::string& typeB) {
    // The target's name is stored as a copy, so a hit can still be read after the target was
    // destroyed.
    hits.push_back({target.object().name(), typeA, typeB});
}

std::vector<GDataBase::SpriteData> SpriteKit::data() {
    using C = GDataBase::Collision;
    // The two numbers after the type are the start and end of the window, and 0, 0 means the whole
    // action. Then come the single-collide flag, the cool-down and the child's path.
    const C body{"body", 0, 0, false, 0.3f, "Body"};
    const C blade{"blade", 0.2f, 0.5f, false, 0.3f, "Weapon/Blade"};
    const C sweep{"blade", 0, 0, true, 0.5f, "Weapon/Blade"};
    const C guard{"body", 0, 0, false, 0.5f, "Body"};
    std::vector<GDataBase::Action> actions{
        {"attack", 1.0f, {blade, body}}, {"idle", 0, {body}}, {"sweep", 1.0f, {sweep, guard}}};
    std::vector<GDataBase::Action> heroActions = actions;
    // No child is built at "Wing", which gives the tests an action whose collider cannot be found.
    heroActions.push_back({"ghost", 1.0f, {C{"wing", 0, 0, false, 1, "Wing"}}});
    return {{"hero", heroActions}, {"foe", actions}};
}

eng::BoxCollider* SpriteKit::box(eng::Engine& engine, eng::Object* parent, const std::string& name,
                                 eng::Vec3 at, eng::Vec3 size, bool trigger) {
    eng::Object* o = engine.createObject(name, parent);
    o->transform().setLocalPosition(at);
    auto* c = o->addComponent<eng::BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

// The blades sit at different heights, so that they never touch each other, only the other's body.
TestSprite* SpriteKit::sprite(const std::string& name, const std::string& spriteName, eng::Vec3 at,
                              float reach) {
    eng::Object* o = engine.createObject(name);
    o->transform().setPosition(at);
    auto* s = o->addComponent<TestSprite>();
    s->spriteName = spriteName;
    box(engine, o, "Body", {0, 0, 0}, {1.2f, 2.4f, 1.2f}, true)->object().addComponent<GCollider>();
    eng::Object* weapon = engine.createObject("Weapon", o);
    // The sign of reach sets the height: the hero's blade spans y 0.1 to 1.1, the foe's -1.1 to
    // -0.1. At one height they would meet at x = 1.5, where the hero's ends and the foe's begins.
    box(engine, weapon, "Blade", {reach, reach > 0 ? 0.6f : -0.6f, 0}, {1, 1, 1}, true)
        ->object()
        .addComponent<GCollider>();
    return s;
}

TestSprite* SpriteKit::detectable(eng::Engine& engine, const std::string& name, const std::string& tag,
                                  eng::Vec3 at) {
    eng::Object* o = engine.createObject(name);
    o->transform().setPosition(at);
    auto* s = o->addComponent<TestSprite>();
    s->detectTag = tag;
    o->addComponent<eng::SphereCollider>()->radius = 0.25f;
    return s;
}

SpriteKit::SpriteKit(eng::Engine& e, std::vector<GDataBase::SpriteData> spriteData) : engine(e) {
    engine.beginBatch();
    dataBase = engine.createObject("DataBase")->addComponent<GDataBase>();
    dataBase->spriteData = std::move(spriteData);
    hero = sprite("Hero", "hero", {0, 0, 0}, 2);
    foe = sprite("Foe", "foe", {3, 0, 0}, -2);
    // Only the hero gets a player; the foe runs without one.
    heroPlayer = hero->object().addComponent<RecordingPlayer>();
    hero->setActionPlayer(heroPlayer);
    engine.endBatch();
}

GCollider* SpriteKit::collider(TestSprite* s, const std::string& path) const {
    eng::Object* o = s->object().find(path);
    // Null both for a path without an object and for an object without a GCollider. on() uses the
    // result unchecked, so it needs a path that exists.
    return o ? o->getComponent<GCollider>() : nullptr;
}

} // namespace quiz::test
