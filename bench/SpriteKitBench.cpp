// One frame (with its one fixed step) of 100 sprites replaying an action of two collision windows whose
// trigger colliders keep hitting the neighbours' bodies, cool-downs running out and starting again. The
// names are longer than a small-string buffer, so any copy of a key or a name shows as an allocation.
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "scenekit/GCollider.h"
#include "scenekit/GDataBase.h"
#include "scenekit/GSprite.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const std::string kSprite = "benchmark-warrior-sprite";
const std::string kAction = "looping-double-slash-action";

// Counts the hits, so that the benchmark can tell that they keep coming.
class HitCounter : public GSprite {
    ENG_COMPONENT(HitCounter, GSprite)
public:
    long hits = 0;

protected:
    void onCollide(GSprite&, const std::string&, const std::string&) override { ++hits; }
};

void box(eng::Engine& engine, eng::Object* parent, const char* name, eng::Vec3 at, eng::Vec3 size) {
    eng::Object* o = engine.createObject(name, parent);
    o->transform().setLocalPosition(at);
    auto* c = o->addComponent<eng::BoxCollider>();
    c->size = size;
    c->isTrigger = true;
    o->addComponent<GCollider>();
}

// 100 sprites two units apart along x; each blade reaches into the next one's body. The action lasts
// 0.5 s and is replayed (a count of passes no frame reaches): the blade is on for its first 0.3 s.
std::vector<HitCounter*> build(eng::Engine& engine) {
    engine.beginBatch();
    auto* db = engine.createObject("DataBase")->addComponent<GDataBase>();
    db->spriteData = {{kSprite,
                       {{kAction,
                         0.5f,
                         {{"first-slash-blade-window", 0, 0.3f, false, 0.12f, "Weapon/Blade"},
                          {"always-open-body-window", 0, 0, false, 0.2f, "Body"}}}}}};
    std::vector<HitCounter*> sprites;
    for (int i = 0; i < 100; ++i) {
        eng::Object* o = engine.createObject("Warrior");
        o->transform().setPosition({2.0f * float(i), 0, 0});
        auto* s = o->addComponent<HitCounter>();
        s->spriteName = kSprite;
        box(engine, o, "Body", {0, 0, 0}, {1.2f, 2, 1.2f});
        box(engine, engine.createObject("Weapon", o), "Blade", {1.5f, 0.5f, 0}, {1, 0.5f, 1});
        sprites.push_back(s);
    }
    engine.endBatch();
    engine.step(0.02f);
    for (HitCounter* s : sprites) s->changeAction(kAction, 1'000'000'000);
    return sprites;
}

long totalHits(const std::vector<HitCounter*>& sprites) {
    long n = 0;
    for (const HitCounter* s : sprites) n += s->hits;
    return n;
}

void BM_SpriteKitFrame(benchmark::State& state) {
    eng::Engine engine;
    const std::vector<HitCounter*> sprites = build(engine);
    for (int i = 0; i < 200; ++i) engine.step(0.02f); // pools, lists and strings reach their size
    const long before = totalHits(sprites);
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine.step(0.02f);
    if (totalHits(sprites) == before && state.iterations() > 50)
        state.SkipWithError("no hits in steady play");
    quiz::bench::timeBudget(state, "ns per frame of 100 sprites hitting neighbours, one fixed step", 50'000);
    quiz::bench::allocBudget(state, "heap allocations per sprite frame", 0, allocs);
}
BENCHMARK(BM_SpriteKitFrame);

} // namespace
