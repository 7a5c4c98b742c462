/*
 * Plays a demonstration in three stages on two targets. start launches the first stage, and the
 * sequence on the second target ends by calling callback1 by name; that runs a tween and a curve,
 * then calls callback2, which launches the last stage. Each stage hands its actions to
 * CocosAction, so these methods return at once while the animations go on.
 */
#include "actions/CocosActionExampleScript.h"

#include "actions/CCActionTween.h"
#include "actions/CCBezierTo.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCEaseBounce.h"
#include "actions/CCEaseElastic.h"
#include "actions/CCEaseExponential.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCEaseSine.h"
#include "actions/CCJumpBy.h"
#include "actions/CCJumpTo.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCRotateTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldVisitor.h"

#include <cstdio>

void CocosActionExampleScript::bindMethods(eng::ClassInfo& c) {
    // These names must match the strings given to CCCallFunc and CCActionTween below, because the
    // actions refer to the methods by name only.
    c.bind("callback1", &CocosActionExampleScript::callback1);
    c.bind("callback2", &CocosActionExampleScript::callback2);
    c.bind("updateTweenAction", &CocosActionExampleScript::updateTweenAction);
}

void CocosActionExampleScript::visitFields(eng::FieldVisitor& v) {
    // The base class's fields are visited before the two added here.
    Super::visitFields(v);
    v("actionTarget1", actionTarget1, eng::FieldVisitor::Required);
    v("actionTarget2", actionTarget2, eng::FieldVisitor::Required);
}

void CocosActionExampleScript::start() {
    // Independent of the sequence started next: both targets animate at the same time, and nothing
    // waits for this spawn.
    CocosAction::RunAction(actionTarget1.get(),
                           CCSpawn::create({
                               CCEaseIn::create(CCMoveBy::create(3, {-10, 0, 0}), 5),
                               CCEaseOut::create(CCRotateBy::create(3, {360, 720, 1080}), 5),
                           }));
    // The steps' durations add up to 12 seconds, after which the closing call starts the second
    // stage. That call goes to this component's own object, not to the target being animated. The
    // single 180 given to CCRotateTo applies to all three axes.
    CocosAction::RunAction(
        actionTarget2.get(),
        CCSequence::create({
            CCEaseInOut::create(CCMoveBy::create(1, {5, 0, 0}), 5),
            CCEaseExponentialIn::create(CCRotateBy::create(1, {45, 72, 108})),
            CCDelayTime::create(1),
            CCEaseExponentialOut::create(CCMoveTo::create(1, {0, 0, 0})),
            CCEaseExponentialInOut::create(CCRotateTo::create(1, 180)),
            CCEaseSineIn::create(CCMoveTo::create(1, {0, 0, 0}, CCCoordinate::World)),
            CCEaseSineOut::create(CCJumpBy::create(3, {5, 5, 1}, 6, 2)),
            CCEaseSineInOut::create(CCJumpTo::create(3, {5, 0, 0}, 2, 3, CCCoordinate::World)),
            CCCallFunc::create(&object(), "callback1", "this is callback 1"),
        }));
}

void CocosActionExampleScript::callback1(std::string message) {
    eng::Log::write(message);
    // Called from the last child of the first sequence, which is still in the running list; this
    // one is appended, not put in its place. The tween reports its values to updateTweenAction for
    // 1 second before the curve begins.
    CocosAction::RunAction(
        actionTarget2.get(),
        CCSequence::create({
            CCActionTween::create(1, &object(), "updateTweenAction", 0, 1, false),
            CCEaseBounceIn::create(CCBezierTo::create(3, {15, 0, 5}, {8, 10, 0}, {12, 10, 0})),
            CCCallFunc::create(&object(), "callback2", "this is callback 2"),
        }));
}

void CocosActionExampleScript::callback2(std::string message) {
    eng::Log::write(message);
    // The moves of -5, 10 and -5 along x cancel out, so each round ends where it began and the
    // repeats below do not drift.
    const auto swing = CCSequence::create({
        CCEaseElasticIn::create(CCMoveBy::create(1, {-5, 0, 0}), 0.3f),
        CCEaseElasticOut::create(CCMoveBy::create(1, {10, 0, 0}), 0.3f),
        CCEaseElasticInOut::create(CCRotateBy::create(2, {360, 720, 1080}), 0.3f),
        CCEaseBounceOut::create(CCMoveBy::create(1, {-5, 0, 0})),
    });
    // Three rounds of the 5 second swing take 15 seconds. The moves after it, 10, -10 and 10 along
    // y, leave the target 10 higher.
    CocosAction::RunAction(actionTarget1.get(), CCSequence::create({
                                                    CCRepeat::create(swing, 3),
                                                    CCEaseBackIn::create(CCMoveBy::create(1, {0, 10, 0})),
                                                    CCEaseBackOut::create(CCMoveBy::create(1, {0, -10, 0})),
                                                    CCEaseBackInOut::create(CCMoveBy::create(1, {0, 10, 0})),
                                                }));
    // Has no end of its own: it turns 50 degrees about z every half second until it is stopped or
    // its target is destroyed. No callback follows, so the chain of stages ends here.
    CocosAction::RunAction(actionTarget2.get(), CCRepeatForever::create(CCEaseBounceInOut::create(
                                                    CCRotateBy::create(0.5f, {0, 0, 50}))));
}

void CocosActionExampleScript::updateTweenAction(float value) {
    char text[32];
    // %g prints up to six significant digits without trailing zeros, so 0.5 gives "0.5" and 1
    // gives "1"; 32 characters are enough for any float in this form.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    eng::Log::write(std::string("updateTweenAction value = ") + text);
}
