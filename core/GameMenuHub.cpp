#include "core/GameMenuHub.h"

#include "engine/core/Engine.h"

namespace {

// Kept per engine, so a hub of one test never answers in the next.
struct Slot {
    eng::RefBase owner;
    GameMenuHub* hub = nullptr;
};

Slot* slot() {
    eng::Engine* engine = eng::Engine::currentOrNull();
    return engine ? &engine->service<Slot>() : nullptr;
}

} // namespace

GameMenuHub* GameMenuHub::Instance() {
    Slot* s = slot();
    return s && s->hub && s->owner.entity() ? s->hub : nullptr;
}

void GameMenuHub::Fill(const eng::Entity& owner, GameMenuHub& hub) {
    if (Slot* s = slot()) *s = {eng::RefBase(&owner), &hub};
}

void GameMenuHub::Release(const GameMenuHub& hub) {
    Slot* s = slot();
    if (s && s->hub == &hub) *s = {};
}
