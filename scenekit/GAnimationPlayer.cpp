/*
 * Passes each call on to the component that playerType selects; the other one is never touched.
 * The rate is remembered in speedRate because the clip player takes a speed per clip, which
 * playOnce applies again before starting. The animator takes one speed for everything, set only in
 * setSpeedRate.
 */
#include "scenekit/GAnimationPlayer.h"

#include "engine/render/Animator.h"
#include "engine/render/ClipAnimation.h"
#include "engine/scene/FieldVisitor.h"

void GAnimationPlayer::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("playerType", playerType);
    v("stateAnimator", stateAnimator);
    v("clipAnimation", clipAnimation);
    v("speedRate", speedRate);
}

void GAnimationPlayer::playOnce(const std::string& name) {
    switch (playerType) {
    case Type::ClipAnimation:
        if (eng::ClipAnimation* clips = clipAnimation.get()) {
            // Set on every start, so the clip stops after one pass and repeats are left to the
            // medley.
            clips->wrapMode = eng::ClipAnimation::WrapMode::Once;
            clips->setSpeed(name, speedRate);
            clips->play(name);
        }
        break;
    case Type::StateAnimator:
        if (eng::Animator* animator = stateAnimator.get()) animator->play(name);
        break;
    }
}

// The animator's answer is its current state on layer 0, whatever the name.
float GAnimationPlayer::getDuration(const std::string& name) {
    switch (playerType) {
    case Type::ClipAnimation: {
        const eng::ClipAnimation* clips = clipAnimation.get();
        // A missing component gives length 0, so a medley with a positive count ends its pass at
        // the next update.
        return clips ? clips->length(name) : 0;
    }
    case Type::StateAnimator: {
        const eng::Animator* animator = stateAnimator.get();
        return animator ? animator->currentStateLength(0) : 0;
    }
    }
    return 0;
}

void GAnimationPlayer::setSpeedRate(const std::string& name, float rate) {
    speedRate = rate;
    switch (playerType) {
    case Type::ClipAnimation:
        if (eng::ClipAnimation* clips = clipAnimation.get()) clips->setSpeed(name, rate);
        break;
    case Type::StateAnimator:
        if (eng::Animator* animator = stateAnimator.get()) animator->setSpeed(rate);
        break;
    }
}
