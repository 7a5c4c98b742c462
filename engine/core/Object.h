// A scene object: name, active flag, layer, transform, ordered children and components.
// Objects are created and destroyed through the engine, which owns them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

class Object : public Entity {
public:
    Object(Engine& engine, std::string name);
    ~Object() override;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    void setLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Kept on each object (updated as its own or an ancestor's flag changes, or its parent): a load.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }
    // The top of a widget tree (ui::UIRoot marks its object): colliders on it and below are the widget
    // toolkit's hit areas, never in contacts or in the way. Kept on each object, as the parent changes.
    void setUiRoot(bool isRoot);
    bool underUiRoot() const { return underUiRoot_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    // Re-parents; the local position, rotation and scale are kept unless keepWorld is set.
    void setParent(Object* parent, bool keepWorld = false);
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    // Child by relative path ("a/b/c"); null when absent.
    Object* find(std::string_view path) const;
    bool isChildOf(const Object* ancestor) const;

    template <class T, class... Args>
    T* addComponent(Args&&... args);
    Component* addComponent(std::unique_ptr<Component> c);

    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object's and its descendants' components of a type, depth first.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = true) const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = true) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Messages by name: to this object's components, or to them and every descendant's.
    void sendMessage(std::string_view method, const Arg& arg = {});
    void broadcastMessage(std::string_view method, const Arg& arg = {});

private:
    friend class Engine;
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const;
    void detachFromParent();
    // Recomputes the kept active state from the flag and the parent's, and down the subtree if it changed.
    void updateActiveInHierarchy();
    // Calls the method on this object's components (and its descendants'); the number of handlers.
    int deliver(std::string_view method, const Arg& arg);
    int deliverDown(std::string_view method, const Arg& arg);
    // Why this object may not move under parent now, or null.
    const char* refuseParent(const Object* parent) const;
    void updateUnderUiRoot();

    Engine& engine_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool kept_ = false;          // survives scene loads (set on a root object)
    bool detachPending_ = false; // the destroy pass sweeps its children this round
    bool uiRoot_ = false;
    bool underUiRoot_ = false; // uiRoot_ here or on an ancestor
    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::getComponent() const {
    for (const auto& c : components_)
        if (!c->destroyed())
            if (auto* t = componentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed())
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void Object::collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
        if (!c->destroyed())
            if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    for (const Object* ch : children_) ch->collect(out, includeInactive);
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive);
    return out;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy())
        if (T* t = getComponent<T>()) return t;
    for (const Object* ch : children_)
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace eng
