#include "scenekit/GAnimationPlayer.h"

#include "engine/render/Animator.h"
#include "engine/scene/FieldVisitor.h"

void GAnimationPlayer::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("playerType", playerType);
    v("stateAnimator", stateAnimator);
    v("speedRate", speedRate);
}

void GAnimationPlayer::playOnce(const std::string& name) {
    if (playerType == Type::StateAnimator) {
        if (eng::Animator* animator = stateAnimator.get()) animator->play(name);
    }
}

float GAnimationPlayer::getDuration(const std::string& /*name*/) {
    if (playerType == Type::StateAnimator) {
        const eng::Animator* animator = stateAnimator.get();
        return animator ? animator->currentStateLength(0) : 0;
    }
    return 0;
}

void GAnimationPlayer::setSpeedRate(const std::string& /*name*/, float rate) {
    speedRate = rate;
    if (playerType == Type::StateAnimator) {
        if (eng::Animator* animator = stateAnimator.get()) animator->setSpeed(rate);
    }
}
