/*
 * Runs a sprite's current action against the clock and turns collider contacts into hits.
 * changeAction selects the action and resets its time; each update then lets the operator act,
 * ages the cool-downs, advances the time, counts passes and opens or closes the collision windows
 * before moving the sprite. switchOn stamps a collider with its sprite, action and collision name,
 * which notifyCollision needs to find the matching data. Cool-down records travel between each
 * sprite's list and one pool shared by all sprites.
 */
#include "scenekit/GSprite.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/FieldVisitor.h"
#include "scenekit/GCollider.h"

bool GSprite::isSpritePause = false;
std::vector<std::unique_ptr<GSprite::CoolDown>> GSprite::cooldownPool;

namespace {
// Both statics outlive the individual sprites, so they need a reset of their own.
eng::ResetRegistry::Hook resetSprites([] {
    GSprite::isSpritePause = false;
    GSprite::cooldownPool.clear();
});
}

void GSprite::CoolDown::clear() {
    target = nullptr;
    collideTypeA.clear();
    collideTypeB.clear();
}

void GSprite::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("spriteName", spriteName);
    v("detectTag", detectTag);
}

void GSprite::awake() {
    playTimes = 0;
    playTimesCount = 0;
    isMovingTo = false;
    playSpeedAccel = 1;
    cooldownList.clear();
    onSpriteAwake();
}

// Builds the table that colliderOf searches. Until this has run, changeAction finds no colliders
// to switch; updateWindows opens them on a later update.
void GSprite::start() {
    colliderTable.clear();
    if (const auto* actions = GDataBase::getActions(spriteName))
        for (const GDataBase::Action& action : *actions)
            for (const GDataBase::Collision& c : action.collisions) {
                eng::Object* child = object().find(c.colliderPath);
                GCollider* collider = child ? child->getComponent<GCollider>() : nullptr;
                if (!collider) {
                    eng::Log::write("NO GCollider: " + c.colliderPath);
                    // A collision without a collider stays out of the table, so later lookups give
                    // null and the callers skip it.
                    continue;
                }
                // Colliders start switched off and come on only with their window.
                child->setActive(false);
                std::string key = action.actionName;
                key += DASH;
                key += c.collisionName;
                // If two collisions share a key, the later one replaces the earlier.
                colliderTable.insert_or_assign(std::move(key), collider);
            }
    onSpriteStart();
}

eng::Transform& GSprite::trans() {
    if (!transformCache) transformCache = &transform();
    return *transformCache;
}

// A positive length in the data wins; otherwise the player's animation time is used. With neither,
// the result is zero or less and countPasses completes a pass on every frame.
float GSprite::continuedTime(const GDataBase::Action* action, const std::string& actionName) {
    const float listed = action ? action->actionContinuedTime : 0;
    ActionPlayer* player = actionPlayer_.get();
    return listed <= 0 && player ? player->getActionAnimationTime(actionName) : listed;
}

float GSprite::getActionContinuedTime(const std::string& actionName) {
    return continuedTime(GDataBase::getAction(spriteName, actionName), actionName);
}

// Reuses one string as the key, so repeated lookups need not allocate. The arguments must not be
// views of keyScratch_, which is overwritten first.
GCollider* GSprite::colliderOf(std::string_view action, std::string_view collision) {
    keyScratch_.assign(action);
    keyScratch_ += DASH;
    keyScratch_ += collision;
    const auto it = colliderTable.find(keyScratch_);
    return it == colliderTable.end() ? nullptr : it->second.get();
}

// Needs a current action, as currentAction is dereferenced unchecked.
void GSprite::switchOn(GCollider& collider, const std::string& collisionName) {
    collider.object().setActive(true);
    collider.masterSprite = this;
    collider.actionName = *currentAction;
    collider.collisionName = collisionName;
}

void GSprite::changeAction(const std::string& actionName, int times) {
    // The old action's colliders must go off before currentAction is replaced, since their keys
    // are built from its name.
    if (currentAction)
        if (const GDataBase::Action* old = GDataBase::getAction(spriteName, *currentAction))
            for (const GDataBase::Collision& c : old->collisions)
                if (GCollider* collider = colliderOf(*currentAction, c.collisionName))
                    collider->object().setActive(false);
    currentAction = actionName;
    // Must change together with currentAction: runAction finds the action by this key. A new
    // spriteName takes effect here only at the next changeAction.
    currentKey_.assign(spriteName);
    currentKey_ += DASH;
    currentKey_ += actionName;
    if (const GDataBase::Action* now = GDataBase::getAction(spriteName, actionName))
        for (const GDataBase::Collision& c : now->collisions)
            if (c.collideStartTime <= 0)
                if (GCollider* collider = colliderOf(actionName, c.collisionName))
                    switchOn(*collider, c.collisionName);
    // Hits made by the old action no longer block the new one, which can strike the same target at
    // once.
    clearCoolDown();
    actionTimeCount = 0;
    playTimes = times;
    playTimesCount = 0;
    if (ActionPlayer* player = actionPlayer_.get()) {
        // Zero or fewer times means a loop; countPasses then returns at once, so a loop never
        // reaches actionEnd.
        if (times <= 0)
            player->playActionLoop(actionName, playSpeedAccel);
        else
            player->playActionOnce(actionName, playSpeedAccel);
    }
}

// Its running records go back to the pool rather than with the sprite.
void GSprite::onDestroy() { clearCoolDown(); }

void GSprite::clearCoolDown() {
    for (auto& record : cooldownList) {
        record->clear();
        cooldownPool.push_back(std::move(record));
    }
    // The moves above left null pointers in the list, so it has to be emptied.
    cooldownList.clear();
}

void GSprite::update() {
    // A pause freezes the operator, action time, cool-downs and moves alike.
    if (isSpritePause) return;
    // The operator goes first, so an action it starts is already run in this frame.
    if (SpriteOperator* op = spriteOperator_.get()) op->operate(*this);
    if (currentAction && GDataBase::IsDatabaseExist()) runAction(*GDataBase::dataBase);
    stepMove();
    onSpriteUpdate();
}

void GSprite::runAction(const GDataBase& db) {
    const GDataBase::Action* action = db.findAction(currentKey_);
    if (!action) return;
    // The speed factor also scales cool-downs: at 2, a cool-down of 0.5 lasts 0.25 seconds, and at
    // 0 it stands still.
    const float dt = eng::Time::deltaTime() * playSpeedAccel;
    for (size_t i = 0; i < cooldownList.size();) {
        CoolDown& record = *cooldownList[i];
        record.cooldownTime -= dt;
        if (record.cooldownTime > 0) {
            ++i;
            continue;
        }
        record.clear();
        cooldownPool.push_back(std::move(cooldownList[i]));
        // Erasing shifts the next record into slot i, so i is not advanced.
        cooldownList.erase(cooldownList.begin() + std::ptrdiff_t(i));
    }
    actionTimeCount += dt;
    countPasses(continuedTime(action, *currentAction));
    // actionEnd may have changed the action or the data base: the windows are those in force now.
    if (!currentAction || !GDataBase::IsDatabaseExist()) return;
    if (const GDataBase::Action* now = GDataBase::dataBase->findAction(currentKey_)) updateWindows(*now);
}

// Every pass restarts the time, with or without an action player; only a player is asked to play it.
void GSprite::countPasses(float continued) {
    if (playTimes <= 0 || continued > actionTimeCount) return;
    // Time is held at the action's length. With playTimes 2 and length 1, the first arrival resets
    // it to 0 and replays, the second calls actionEnd, and later frames stop at the count check,
    // so the end is reported once.
    actionTimeCount = continued;
    if (playTimesCount >= playTimes) return;
    ++playTimesCount;
    if (playTimesCount < playTimes) {
        actionTimeCount = 0;
        if (ActionPlayer* player = actionPlayer_.get())
            player->playActionOnce(*currentAction, playSpeedAccel);
        return;
    }
    endedAction_ = *currentAction;
    actionEnd(endedAction_);
}

void GSprite::updateWindows(const GDataBase::Action& action) {
    for (const GDataBase::Collision& c : action.collisions) {
        GCollider* collider = colliderOf(*currentAction, c.collisionName);
        if (!collider) continue;
        // Both bounds are inclusive, and an end of zero or less means no end. A window from 0.2 to
        // 0.5 is open at 0.5; one without an end stays open after the last pass, until the action
        // changes.
        const bool open = (c.collideEndTime <= 0 || actionTimeCount <= c.collideEndTime) &&
                          actionTimeCount >= c.collideStartTime;
        if (open)
            switchOn(*collider, c.collisionName);
        else
            collider->object().setActive(false);
    }
}

void GSprite::stepMove() {
    if (!isMovingTo) return;
    const eng::Vec3 step =
        eng::math::moveTowards(eng::Vec3(0), moveDistance, moveSpeed * eng::Time::deltaTime());
    trans().setPosition(trans().position() + step);
    moveDistance -= step;
    if (!eng::math::approximately(moveDistance, eng::Vec3(0))) return;
    // Cleared before the hook, so that onMoveArrived can start another moveTo.
    isMovingTo = false;
    onMoveArrived();
}

void GSprite::fixedUpdate() {
    // Forces added during a pause pile up in the stamps and are applied together in the first step
    // after it.
    if (isSpritePause) return;
    if (!body_) body_ = object().getComponent<eng::RigidBody>();
    if (eng::RigidBody* body = body_.get()) {
        if (forceStamp != eng::Vec3(0)) body->addForce(forceStamp);
        if (forceRelativeStamp != eng::Vec3(0)) body->addRelativeForce(forceRelativeStamp);
    }
    // Cleared even without a body, so that old forces do not build up for one added later.
    forceStamp = eng::Vec3(0);
    forceRelativeStamp = eng::Vec3(0);
}

void GSprite::setForce(float fx, float fy, float fz) {
    // Sets the body's velocity directly, unlike addForce, which waits for fixedUpdate.
    if (auto* body = object().getComponent<eng::RigidBody>()) body->setVelocity({fx, fy, fz});
}

eng::Vec3 GSprite::getForce() const {
    const auto* body = object().getComponent<eng::RigidBody>();
    return body ? body->velocity() : eng::Vec3(0);
}

void GSprite::move(eng::Vec3 speed) {
    trans().setPosition(trans().position() + speed * eng::Time::deltaTime());
}

void GSprite::moveTo(eng::Vec3 destination, float speed) {
    // The offset is fixed here; if something else shifts the sprite on the way, the end point
    // shifts with it.
    moveDistance = destination - trans().position();
    moveSpeed = speed;
    isMovingTo = true;
}

// A pooled record still holds its old cooldownTime, so the caller must set every field.
std::unique_ptr<GSprite::CoolDown> GSprite::takeRecord() {
    if (cooldownPool.empty()) return std::make_unique<CoolDown>();
    std::unique_ptr<CoolDown> record = std::move(cooldownPool.back());
    cooldownPool.pop_back();
    return record;
}

void GSprite::notifyCollision(GCollider& self, GCollider& other) {
    GSprite* target = other.masterSprite.get();
    const std::string& typeA = self.collisionName;
    const std::string& typeB = other.collisionName;
    // A record gone with its data base (destroyed or replaced) has no cool-down to test: the hit is dropped.
    const GDataBase::Collision* collision = GDataBase::getCollision(spriteName, self.actionName, typeA);
    if (!target || !collision) return;
    for (const auto& record : cooldownList)
        if ((record->target == target || collision->singleCollide) && record->collideTypeA == typeA &&
            record->collideTypeB == typeB)
            return;
    std::unique_ptr<CoolDown> record = takeRecord();
    record->target = target;
    record->collideTypeA = typeA;
    record->collideTypeB = typeB;
    record->cooldownTime = collision->coolDown;
    // Stored before the hook runs, so a changeAction inside onCollide clears this record too.
    cooldownList.push_back(std::move(record));
    onCollide(*target, typeA, typeB);
}
