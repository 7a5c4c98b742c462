// Root of the action tree: a small shared object that changes one scene object over time (or at
// once) and is played by the runner, CocosAction. Actions are plain heap objects, not components;
// the runner's list keeps running ones alive and a composite keeps its children alive.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>

class CCAction {
public:
    CCAction() = default;
    CCAction(const CCAction&) = delete;
    CCAction& operator=(const CCAction&) = delete;
    virtual ~CCAction() = default;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(eng::Object* target);
    virtual void stop() { m_pTarget.reset(); }
    virtual void step(float /*dt*/) {}
    virtual void update(float /*time*/) {}

    eng::Object* getTarget() const { return m_pTarget.get(); }
    void setTarget(eng::Object* target) { m_pTarget = target; }
    eng::Object* getOriginalTarget() const { return m_pOriginalTarget.get(); }
    void setOriginalTarget(eng::Object* target) { m_pOriginalTarget = target; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }
    bool isIgnoreTimeScale() const { return m_bIgnoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) { m_bIgnoreTimeScale = ignore; }

protected:
    eng::Ref<eng::Object> m_pTarget;
    eng::Ref<eng::Object> m_pOriginalTarget;
    int m_nTag = 0;
    bool m_bIgnoreTimeScale = false;
};
