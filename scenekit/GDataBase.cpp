/*
 * Keeps one data base in a static reference and answers lookups from two hash tables built from
 * spriteData. awake and SetDataBase install a data base and build its tables; the static getters
 * go through GDB, and those for a single action or collision join the names into a key and search
 * a table. The tables hold pointers into the nested spriteData vectors, so adding or removing
 * entries there needs a rebuild before the next lookup.
 */
#include "scenekit/GDataBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/FieldVisitor.h"

eng::Ref<GDataBase> GDataBase::dataBase;

namespace {
// The reference is static and belongs to no component's lifetime, so this hook clears it on a
// reset.
eng::ResetRegistry::Hook resetDataBase([] { GDataBase::dataBase = nullptr; });
}

void GDataBase::Collision::visitFields(eng::FieldVisitor& v) {
    v("collisionName", collisionName);
    v("collideStartTime", collideStartTime);
    v("collideEndTime", collideEndTime);
    v("singleCollide", singleCollide);
    v("coolDown", coolDown);
    v("colliderPath", colliderPath);
}

void GDataBase::Action::visitFields(eng::FieldVisitor& v) {
    v("actionName", actionName);
    v("actionContinuedTime", actionContinuedTime);
    v("collisions", collisions);
}

void GDataBase::SpriteData::visitFields(eng::FieldVisitor& v) {
    v("spriteName", spriteName);
    v("actionList", actionList);
}

void GDataBase::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("spriteData", spriteData);
}

void GDataBase::awake() {
    if (IsDatabaseExist()) return; // a second data base stays inactive
    dataBase = this;
    buildTables();
}

GDataBase* GDataBase::GDB() {
    GDataBase* db = dataBase.get();
    if (!db)
        eng::Log::write("GDataBase has not been created: attach a GDataBase to a scene object and set its "
                        "sprite data");
    return db;
}

bool GDataBase::IsDatabaseExist() { return dataBase.get() != nullptr; }

void GDataBase::SetDataBase(GDataBase* customDatabase) {
    if (!customDatabase) return;
    // Passing the data base already in force destroys nothing and just rebuilds its tables, which
    // is a way to take up changed spriteData.
    GDataBase* old = dataBase.get();
    // Destroying the old object would take the new data base with it when they share it.
    if (old && &old->object() != &customDatabase->object()) old->engine().destroy(&old->object());
    dataBase = customDatabase;
    customDatabase->buildTables();
}

// Joins "hero" and "run" to "hero-run". The result is the shared scratch string: it holds until
// the next joinKey call on this data base, and no part may point into it, since it is cleared
// first.
const std::string& GDataBase::joinKey(std::initializer_list<std::string_view> parts) const {
    keyScratch_.clear();
    bool first = true;
    for (std::string_view p : parts) {
        if (!first) keyScratch_ += DASH;
        keyScratch_ += p;
        first = false;
    }
    return keyScratch_;
}

// A duplicate key stops the build there: the entries before it stay, a table not reached stays empty.
void GDataBase::buildTables() {
    actionTable.clear();
    collisionTable.clear();
    // Actions go in completely before any collision, so a duplicate collision key still leaves
    // every action reachable.
    for (const SpriteData& data : spriteData)
        for (const Action& action : data.actionList)
            if (!actionTable.emplace(joinKey({data.spriteName, action.actionName}), &action).second) {
                eng::Log::write("GDataBase: duplicate action key " + keyScratch_);
                return;
            }
    for (const SpriteData& data : spriteData)
        for (const Action& action : data.actionList)
            for (const Collision& c : action.collisions)
                if (!collisionTable
                         .emplace(joinKey({data.spriteName, action.actionName, c.collisionName}), &c)
                         .second) {
                    eng::Log::write("GDataBase: duplicate collision key " + keyScratch_);
                    return;
                }
}

const GDataBase::Action* GDataBase::findAction(std::string_view joinedKey) const {
    const auto it = actionTable.find(joinedKey);
    return it == actionTable.end() ? nullptr : it->second;
}

const GDataBase::Collision* GDataBase::findCollision(std::string_view spriteName, std::string_view actionName,
                                                     std::string_view collisionName) const {
    const auto it = collisionTable.find(joinKey({spriteName, actionName, collisionName}));
    return it == collisionTable.end() ? nullptr : it->second;
}

// Walks the list, not the tables, so a build stopped by a duplicate key does not affect it. With
// two entries of one name the first wins; a sprite without actions gives an empty list, an unknown
// one null.
const std::vector<GDataBase::Action>* GDataBase::getActions(std::string_view spriteName) {
    const GDataBase* db = GDB();
    if (!db) return nullptr;
    for (const SpriteData& data : db->spriteData)
        if (data.spriteName == spriteName) return &data.actionList;
    return nullptr;
}

bool GDataBase::containsAction(std::string_view spriteName, std::string_view actionName) {
    return getAction(spriteName, actionName) != nullptr;
}

const GDataBase::Action* GDataBase::getAction(std::string_view spriteName, std::string_view actionName) {
    const GDataBase* db = GDB();
    // Null means either no data base, which GDB logs, or an unknown key, which is silent.
    return db ? db->findAction(db->joinKey({spriteName, actionName})) : nullptr;
}

const GDataBase::Collision* GDataBase::getCollision(std::string_view spriteName, std::string_view actionName,
                                                    std::string_view collisionName) {
    const GDataBase* db = GDB();
    return db ? db->findCollision(spriteName, actionName, collisionName) : nullptr;
}
