// A stacked screen. Every level owns a stack of child levels, so the screens of a scene form a tree
// whose root is a hidden driver level made on first use; once a frame the driver walks the chain of
// top children, giving a new top onLevelStart once and onLevelUpdate on every later pass. Push,
// replace and pop call the other hooks at once, in the fixed order subclasses rely on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"

#include <vector>

class GLevel : public eng::Component {
    ENG_COMPONENT(GLevel, eng::Component)
public:
    // The state of a level's top child, held by the parent.
    static constexpr int STATE_START = 0;
    static constexpr int STATE_UPDATE = 1;
    static constexpr int STATE_ANIMATE_OUT = 2;
    static constexpr int STATE_ANIMATE_IN = 3;

    GLevel() = default;

    // The driver of the current scene, made on first use and again after a scene load.
    static GLevel* Driver();
    // A further driver that is not stored: the root of a second, independent tree.
    static GLevel* NewDriver();
    // A shared plain level on "_EmptyLevel".
    static GLevel* Empty();

    void Next(GLevel* level, bool withAnimate);
    void Replace(GLevel* level, bool withAnimate);
    void Back(bool withAnimate);
    // Called by a child on itself when its entry or exit animation has ended.
    void LevelAnimateEnd();
    GLevel* Current() const;
    GLevel* Parent() const { return _parent.get(); }

protected:
    virtual void onLevelInitialize() {}
    virtual void onLevelAdded() {}
    virtual void onLevelStart() {}
    virtual void onLevelUpdate() {}
    virtual void onLevelEnd() {}
    virtual void onLevelRemoved() {}
    virtual void onLevelBack(GLevel* /*from*/) {}
    virtual void onLevelAnimateIn(GLevel* /*from*/) {}
    virtual void onLevelAnimateOut(GLevel* /*to*/) {}
    virtual void onChildLevelChanged(GLevel* /*from*/, GLevel* /*to*/) {}

    void update() override;

private:
    static GLevel* driver();
    static GLevel* create();

    bool refusedWhileAnimating() const;
    void push(GLevel* level);
    GLevel* pop();
    void driverUpdate();
    void changeLevelOut(GLevel* current, GLevel* next, bool isRemove, bool isBack, bool withAnimate);
    void changeLevelIn(GLevel* current, GLevel* next, bool isRemove, bool isBack, bool withAnimate);
    void changeLevelIn();
    void changeLevelEnd();
    void changeLevelEnd(GLevel* current, GLevel* next);

    static eng::Ref<GLevel> _driver;
    static eng::Ref<GLevel> _empty;
    static const eng::ResetRegistry::Hook resetHook;

    std::vector<eng::Ref<GLevel>> stack;
    eng::Ref<GLevel> _parent;
    eng::Ref<GLevel> currentLevelStamp;
    eng::Ref<GLevel> nextLevelStamp;
    bool isRemoveStamp = false;
    bool isBackStamp = false;
    int levelState = STATE_UPDATE;
    bool initFlag = false;
    bool driverFlag = false;
    bool walking = false; // inside this level's driverUpdate: a level stacked into its own chain
};
