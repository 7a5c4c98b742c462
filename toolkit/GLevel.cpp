/*
 * Keeps each level's stack of child levels and steps the top child through leaving, entering,
 * starting and updating. Next, Replace and Back edit the stack first and then run changeLevelOut,
 * changeLevelIn and changeLevelEnd in that order; with animation the chain pauses after each
 * animate hook until LevelAnimateEnd resumes it. levelState sits in the parent but describes its
 * top child, so one field both paces the hooks of the frame walk and refuses stack changes during
 * an animation.
 */
#include "toolkit/GLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"

eng::Ref<GLevel> GLevel::_driver;
eng::Ref<GLevel> GLevel::_empty;
const eng::ResetRegistry::Hook GLevel::resetHook([] {
    _driver.reset();
    _empty.reset();
});

GLevel* GLevel::Driver() { return driver(); }

GLevel* GLevel::driver() {
    if (!_driver) _driver = create();
    return _driver.get();
}

GLevel* GLevel::create() {
    eng::Object* object = eng::Engine::current().createObject("_GLevelDriver");
    auto* level = object->addComponent<GLevel>();
    // Only flagged levels start a walk in update(), and Next and Replace refuse them as children,
    // so a driver stays the root of its tree.
    level->driverFlag = true;
    return level;
}

GLevel* GLevel::NewDriver() { return create(); }

GLevel* GLevel::Empty() {
    if (!_empty) _empty = eng::Engine::current().createObject("_EmptyLevel")->addComponent<GLevel>();
    return _empty.get();
}

GLevel* GLevel::Current() const { return stack.empty() ? nullptr : stack.back().get(); }

void GLevel::update() {
    if (driverFlag) driverUpdate();
}

void GLevel::driverUpdate() {
    if (walking || stack.empty()) return;
    GLevel* top = stack.back().get();
    if (!top) return; // the top level's object was destroyed: nothing left to drive below it
    // A hook may destroy the top level, so it is held by Ref and asked for again before the walk
    // goes down into its children.
    const eng::Ref<GLevel> keep(top);
    walking = true;
    // In the two animate states the top child gets neither hook, yet its own children are still
    // walked.
    if (levelState == STATE_UPDATE) {
        top->onLevelUpdate();
    } else if (levelState == STATE_START) {
        // Set before the hook, so that a change the hook makes (a new top to start, an animated
        // hand-over) is not overwritten when it returns.
        levelState = STATE_UPDATE;
        top->onLevelStart();
    }
    if (GLevel* t = keep.get()) t->driverUpdate();
    walking = false;
}

bool GLevel::refusedWhileAnimating() const {
    if (levelState != STATE_ANIMATE_OUT && levelState != STATE_ANIMATE_IN) return false;
    eng::Log::write("You can not change level while still animating");
    return true;
}

void GLevel::push(GLevel* level) {
    stack.emplace_back(level);
    level->_parent = this;
}

GLevel* GLevel::pop() {
    if (stack.empty()) return nullptr;
    GLevel* top = stack.back().get();
    // _parent stays set on the popped level: it needs the link to report the end of its exit
    // animation through LevelAnimateEnd().
    stack.pop_back();
    return top;
}

void GLevel::Next(GLevel* level, bool withAnimate) {
    if (!level || level->driverFlag || refusedWhileAnimating()) return;
    GLevel* current = Current();
    push(level);
    changeLevelOut(current, level, false, false, withAnimate);
}

void GLevel::Replace(GLevel* level, bool withAnimate) {
    if (!level || level->driverFlag || refusedWhileAnimating()) return;
    GLevel* current = pop();
    push(level);
    changeLevelOut(current, level, true, false, withAnimate);
}

void GLevel::Back(bool withAnimate) {
    if (refusedWhileAnimating()) return;
    GLevel* current = pop();
    changeLevelOut(current, Current(), true, true, withAnimate);
}

void GLevel::changeLevelOut(GLevel* current, GLevel* next, bool isRemove, bool isBack, bool withAnimate) {
    // With nothing to leave, the exit step is skipped, but a requested entry animation still
    // plays.
    if (!current || !withAnimate) {
        changeLevelIn(current, next, isRemove, isBack, withAnimate);
        return;
    }
    currentLevelStamp = current;
    nextLevelStamp = next;
    isRemoveStamp = isRemove;
    isBackStamp = isBack;
    // The stamps and the state are set before the hook, so a level with no exit animation can call
    // LevelAnimateEnd() from inside it.
    levelState = STATE_ANIMATE_OUT;
    current->onLevelAnimateOut(next);
}

void GLevel::changeLevelIn(GLevel* current, GLevel* next, bool isRemove, bool isBack, bool withAnimate) {
    // Without animation, Next(B) over A gives A.onLevelEnd, B.onLevelInitialize on its first entry
    // only, B.onLevelAdded, then onChildLevelChanged(A, B) on the parent. B.onLevelStart waits for
    // the driver's walk.
    if (current) {
        current->onLevelEnd();
        if (isRemove) current->onLevelRemoved();
    }
    if (next) {
        if (!next->initFlag) {
            next->initFlag = true;
            next->onLevelInitialize();
        }
        if (isBack)
            next->onLevelBack(current);
        else
            next->onLevelAdded();
        if (withAnimate) {
            currentLevelStamp = current;
            nextLevelStamp = next;
            levelState = STATE_ANIMATE_IN;
            next->onLevelAnimateIn(current);
            return;
        }
    }
    changeLevelEnd(current, next);
}

void GLevel::changeLevelIn() {
    changeLevelIn(currentLevelStamp.get(), nextLevelStamp.get(), isRemoveStamp, isBackStamp, true);
}

void GLevel::changeLevelEnd() { changeLevelEnd(currentLevelStamp.get(), nextLevelStamp.get()); }

void GLevel::changeLevelEnd(GLevel* current, GLevel* next) {
    levelState = STATE_START;
    onChildLevelChanged(current, next);
}

void GLevel::LevelAnimateEnd() {
    GLevel* parent = _parent.get();
    if (!parent) return;
    if (parent->levelState == STATE_ANIMATE_OUT)
        parent->changeLevelIn();
    else if (parent->levelState == STATE_ANIMATE_IN)
        parent->changeLevelEnd();
}
