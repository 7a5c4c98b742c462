/*
 * Moves an object each frame by the sum of a decaying push, a growing gravity and a magnet's pull.
 * The steps run one after another in update, and each moves the object through moveBy, so the
 * magnet aims from where push and gravity have left it. force, gravityCount and magnetCount carry
 * over between frames until something clears them.
 */
#include "scenekit/GPhysic.h"

#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

void GPhysic::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("startPush", startPush);
    v("decrease", decrease);
    v("useGravity", useGravity);
    v("gravityForce", gravityForce);
    v("useMagnet", useMagnet);
    v("magnetForce", magnetForce);
    v("magnetTarget", magnetTarget);
    v("magnetPoint", magnetPoint);
    v("magnetCloseRadius", magnetCloseRadius);
    v("magnetCloseListener", magnetCloseListener);
    v("magnetCloseCallback", magnetCloseCallback);
}

void GPhysic::setDecrease(float dx, float dy, float dz) {
    decrease = {std::abs(dx), std::abs(dy), std::abs(dz)};
}

void GPhysic::setDecreaseForTime(float dx, float dy, float dz, float time) {
    // The stamp has to be taken before setDecrease overwrites the value that countTimedDecrease
    // later restores.
    decreaseStamp = decrease;
    setDecrease(dx, dy, dz);
    decreaseTempTimeCount = 0;
    decreaseTempTime = time;
}

void GPhysic::start() {
    characterController = object().getComponent<eng::CharacterController>();
    // Added rather than assigned, so a force given before start is kept.
    addForce(startPush.x, startPush.y, startPush.z);
}

eng::Vec3 GPhysic::position() const { return transform().position(); }

void GPhysic::moveBy(eng::Vec3 delta) {
    if (eng::CharacterController* controller = characterController.get())
        controller->move(delta);
    else
        transform().setPosition(position() + delta);
}

eng::Vec3 GPhysic::goal() const {
    const eng::Object* target = magnetTarget.get();
    return target ? target->transform().position() : magnetPoint;
}

void GPhysic::update() {
    const float dt = eng::Time::deltaTime();
    decelerate(dt);
    if (useGravity) {
        // Turning useGravity off keeps this sum; without clearGravity the fall resumes at the
        // speed it had.
        gravityCount += gravityForce; // once a frame, as tuned in the scenes
        moveBy(gravityCount * dt * dt);
    }
    if (useMagnet) pullByMagnet(dt);
    countTimedDecrease(dt);
}

// The speed falls by decrease x dt per frame on each axis and never crosses zero.
void GPhysic::decelerate(float dt) {
    eng::Vec3 step(0);
    for (int i = 0; i < 3; ++i) {
        const float full = dt * force[i];
        const float slow = dt * dt * decrease[i];
        // The two branches keep clamp's lower bound below its upper one. With force 2, decrease 5
        // and dt 0.1, full is 0.2 and slow 0.05, so the step is 0.15 and the force becomes 1.5.
        step[i] = full >= 0 ? std::clamp(full - slow, 0.0f, full) : std::clamp(full + slow, full, 0.0f);
        force[i] = dt == 0 ? 0 : step[i] / dt;
    }
    moveBy(step);
}

void GPhysic::pullByMagnet(float dt) {
    const eng::Vec3 p = goal();
    const eng::Vec3 d = eng::math::normalizeOrZero(p - position());
    magnetCount += magnetForce;
    moveBy(d * magnetCount * dt * dt);
    const eng::Vec3 d2 = eng::math::normalizeOrZero(goal() - position());
    // An angle above 90 degrees between the directions before and after the move shows an
    // overshoot: from x = 9 toward 10, a step of 2 ends at 11 and the direction flips.
    if (eng::math::angle(d, d2) > 90) { // passed the goal: put it there
        magnetCount = 0;
        clearForce();
        // With a controller the correction is a move too, so an obstacle can still stop it short
        // of the goal.
        if (characterController)
            moveBy(p - position());
        else
            transform().setPosition(p);
    }
    // The message is sent on every frame spent within the radius, not only on entry.
    if (eng::Object* listener = magnetCloseListener.get())
        if (glm::distance(p, position()) <= magnetCloseRadius)
            listener->sendMessage(magnetCloseCallback, this);
}

void GPhysic::countTimedDecrease(float dt) {
    // A negative count means idle. As decelerate runs earlier in update, the temporary values
    // still apply on the frame in which the time runs out.
    if (decreaseTempTimeCount < 0) return;
    decreaseTempTimeCount += dt;
    if (decreaseTempTimeCount < decreaseTempTime) return;
    setDecrease(decreaseStamp.x, decreaseStamp.y, decreaseStamp.z);
    decreaseTempTimeCount = -1;
}
