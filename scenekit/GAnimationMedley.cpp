/*
 * Counts time against the length of the current animation and restarts it until the requested
 * passes are done. play() sets the counters and starts the back-end, updateAnimation() advances
 * them, and endPass() either replays or reports the end. With automaticallyUpdate off, the owner
 * has to call updateAnimation() itself.
 */
#include "scenekit/GAnimationMedley.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"

void GAnimationMedley::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("medleyPlayer", medleyPlayer);
    v("automaticallyUpdate", automaticallyUpdate);
    v("ignoreTimeScale", ignoreTimeScale);
    v("listener", listener);
    v("callbackOnEnd", callbackOnEnd);
    v("speedRate", speedRate);
}

void GAnimationMedley::play(const std::string& name, int times) {
    Player* player = medleyPlayer.get();
    if (!player) return;
    currentAnimation = name;
    playTimes = times;
    playTimesCount = 0;
    timeCount = 0;
    // Otherwise the first real-time step would include the time before this call.
    timeStamp = eng::Time::realtimeSinceStartup();
    player->setSpeedRate(name, speedRate);
    player->playOnce(name);
}

void GAnimationMedley::setSpeedRate(float rate) {
    speedRate = rate;
    if (Player* player = medleyPlayer.get(); player && currentAnimation)
        player->setSpeedRate(*currentAnimation, rate);
}

void GAnimationMedley::update() {
    if (automaticallyUpdate) updateAnimation();
}

float GAnimationMedley::step() {
    if (!ignoreTimeScale) return eng::Time::deltaTime();
    const double now = eng::Time::realtimeSinceStartup();
    const auto step = float(now - timeStamp);
    timeStamp = now;
    return step;
}

void GAnimationMedley::updateAnimation() {
    Player* player = medleyPlayer.get();
    if (!player || !currentAnimation) return;
    // At rate 2, an animation with a duration of 3 ends its pass after 1.5 seconds.
    timeCount += step() * speedRate;
    // A count of zero or less never ends a pass here, so no callback follows.
    if (playTimes > 0 && timeCount >= player->getDuration(*currentAnimation)) endPass(*player);
}

void GAnimationMedley::endPass(Player& player) {
    ++playTimesCount;
    timeCount = 0;
    if (playTimesCount < playTimes) {
        player.playOnce(*currentAnimation);
        return;
    }
    // The name is cleared before the message goes out, so a play() made by the listener is not
    // wiped afterwards.
    std::string ended = std::move(*currentAnimation);
    currentAnimation.reset();
    if (eng::Object* target = listener.get()) target->sendMessage(callbackOnEnd, ended);
}
