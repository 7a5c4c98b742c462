// Engine: batches of objects built before they wake, templates, Instantiate and scene loads.
#include "engine/core/Engine.h"
#include "engine/scene/FieldCopier.h"
#include "engine/scene/SceneRegistry.h"

namespace eng {

void Engine::beginBatch() { ++batchDepth_; }

void Engine::endBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Object*> built;
    built.swap(batch_);
    // Wake in creation order; each object's own components only (children come later in the list).
    for (Object* o : built)
        if (!o->destroyed_ && o->activeInHierarchy()) wakeComponents(o);
    // Components added in the batch to objects made before it. Index loop: awake hooks add more.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (!c->awoken_ && !c->destroyed_ && c->object().activeInHierarchy()) wakeComponents(&c->object());
    }
    // Components awake before the batch whose object or own flag it switched get the enable or disable
    // hook they missed (the engine's lists of cameras and colliders hang on those hooks).
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (!c->destroyed_) enabledChanged(c);
    }
}

Object* Engine::instantiate(std::string_view path, Object* parent) {
    const auto* builder = SceneRegistry::templateAt(path);
    if (!builder) {
        Log::write("Instantiate: no template at " + std::string(path));
        return nullptr;
    }
    beginBatch();
    Object* root = (*builder)(*this);
    if (root && parent) root->setParent(parent);
    endBatch();
    return root;
}

Object* Engine::copyTree(Object* src, Object* parent, std::vector<std::pair<EntityId, Entity*>>& remap) {
    Object* dst = createObject(src->name_, nullptr);
    dst->activeSelf_ = src->activeSelf_;
    dst->updateActiveInHierarchy();
    dst->layer_ = src->layer_;
    dst->transform_.copyLocal(src->transform_);
    if (parent) dst->setParent(parent);
    remap.emplace_back(src->entityId(), dst);
    for (const auto& c : src->components_) {
        if (c->destroyed_) continue;
        auto copy = c->classInfo().create();
        if (!copy) continue;
        copy->enabled_ = c->enabled_;
        Component* added = dst->addComponent(std::move(copy));
        remap.emplace_back(c->entityId(), added);
    }
    for (Object* ch : src->children_)
        if (!ch->destroyed_) copyTree(ch, dst, remap);
    return dst;
}

Object* Engine::instantiate(Object* original, Object* parent) {
    if (!original || original->destroyed_) return nullptr;
    beginBatch();
    std::vector<std::pair<EntityId, Entity*>> remap;
    Object* root = copyTree(original, nullptr, remap);
    FieldCopier::copyTree(*original, *root, remap);
    if (parent) root->setParent(parent);
    endBatch();
    return root;
}

void Engine::loadScene(std::string name) { pendingScene_ = std::move(name); }

void Engine::loadPendingScene() {
    if (!pendingScene_) return;
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    const auto* builder = SceneRegistry::scene(name);
    if (!builder) {
        Log::write("Scene '" + name + "' couldn't be loaded: it is not registered");
        return;
    }
    // Destroy hooks may make root objects of their own: those go with the old scene as well, unless
    // they were kept.
    for (int round = 0;; ++round) {
        bool any = false;
        for (Object* root : rootObjects())
            if (!root->kept_) {
                pendingDestroy_.push_back(root);
                any = true;
            }
        if (!any) break;
        if (round == 16) {
            Log::write("Scene '" + name + "': destroy hooks keep making objects; " +
                       std::to_string(pendingDestroy_.size()) + " go with the next frame");
            break;
        }
        destroyPhase();
    }
    sceneName_ = name;
    beginBatch();
    (*builder)(*this);
    endBatch();
}

} // namespace eng
