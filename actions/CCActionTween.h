// An interval action that animates a number instead of a transform: each update sends the current
// value by method name to a receiver object, which need not be the object the tween runs on. In
// integer mode every whole number from (int)from to the current value is sent once, in order,
// however far a frame jumps. Once the receiver is gone the tween sends nothing but still runs to
// its end.
#pragma once

#include "actions/CCActionInterval.h"
#include "engine/core/Component.h"
#include "engine/msg/Arg.h"
#include "engine/msg/Record.h"

#include <memory>
#include <string>

class CCActionTween : public CCActionInterval {
public:
    // What a receiver gets when the tween carries a user parameter.
    struct Parameter : eng::Record {
        Parameter(float v, eng::Arg param) : value(v), userParam(std::move(param)) {}

        // The parameter as a component of type T (a widget, a label), or null.
        template <class T>
        T* component() const;
        // The parameter as a record of type R, or null.
        template <class R>
        std::shared_ptr<R> record() const;

        float value;
        eng::Arg userParam;
    };

    static std::shared_ptr<CCActionTween> create(float aDuration, eng::Object* tweenTarget,
                                                 std::string tweenUpdate, eng::Arg param, float from,
                                                 float to, bool inInteger);
    static std::shared_ptr<CCActionTween> create(float aDuration, eng::Object* tweenTarget,
                                                 std::string tweenUpdate, float from, float to,
                                                 bool inInteger);
    bool initWithDuration(float aDuration, eng::Object* tweenTarget, std::string tweenUpdate, eng::Arg param,
                          float from, float to, bool inInteger);

    void startWithTarget(eng::Object* target) override;
    void update(float t) override;
    // The same receiver and method, from `to` back to `from`, in float mode and without parameter.
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

    // (int)v, cut toward zero; values beyond int stop at its ends instead of being undefined.
    static int wholePart(float v);

private:
    void sendMessage(float value) const;

    eng::Ref<eng::Object> m_Delegate;
    std::string m_strUpdate;
    float m_fFrom = 0;
    float m_fTo = 0;
    bool m_bInInteger = false;
    float m_fDelta = 0;
    eng::Arg m_oParam;
    int m_valueStamp = 0; // the next whole number to send in integer mode
};

template <class T>
T* CCActionTween::Parameter::component() const {
    const auto* ref = std::get_if<eng::Ref<eng::Component>>(&userParam.value());
    return ref ? dynamic_cast<T*>(ref->get()) : nullptr;
}

template <class R>
std::shared_ptr<R> CCActionTween::Parameter::record() const {
    const auto* rec = std::get_if<std::shared_ptr<eng::Record>>(&userParam.value());
    return rec ? std::dynamic_pointer_cast<R>(*rec) : nullptr;
}
