// The scene's action data for every sprite: each action's length and its collision windows, looked up
// by joined keys ("sprite-action", "sprite-action-collision"). The first data base that wakes is the one
// in force; any other stays inactive until SetDataBase installs it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class GDataBase : public eng::Component {
    ENG_COMPONENT(GDataBase, eng::Component)
public:
    struct Collision {
        std::string collisionName;
        float collideStartTime = 0;
        float collideEndTime = 0; // 0 or less: the window has no end
        bool singleCollide = false;
        float coolDown = 0;
        std::string colliderPath; // child of the sprite carrying this collision's GCollider
        void visitFields(eng::FieldVisitor& v);
    };
    struct Action {
        std::string actionName;
        float actionContinuedTime = 0; // 0 or less: as long as the action's animation
        std::vector<Collision> collisions;
        void visitFields(eng::FieldVisitor& v);
    };
    struct SpriteData {
        std::string spriteName;
        std::vector<Action> actionList;
        void visitFields(eng::FieldVisitor& v);
    };

    static constexpr std::string_view DASH = "-";

    std::vector<SpriteData> spriteData;

    // Looked up by string views: a lookup never builds a string of its own.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using Table = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
    Table<const Action*> actionTable;
    Table<const Collision*> collisionTable;

    static eng::Ref<GDataBase> dataBase;

    // The data base in force; without one, a log line and null.
    static GDataBase* GDB();
    static bool IsDatabaseExist();
    static void SetDataBase(GDataBase* customDatabase);
    static const std::vector<Action>* getActions(std::string_view spriteName);
    static bool containsAction(std::string_view spriteName, std::string_view actionName);
    static const Action* getAction(std::string_view spriteName, std::string_view actionName);
    static const Collision* getCollision(std::string_view spriteName, std::string_view actionName,
                                         std::string_view collisionName);

    // The same lookups on this data base, with no log; `joinedKey` is spriteName-actionName.
    const Action* findAction(std::string_view joinedKey) const;
    const Collision* findCollision(std::string_view spriteName, std::string_view actionName,
                                   std::string_view collisionName) const;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;

private:
    void buildTables();
    const std::string& joinKey(std::initializer_list<std::string_view> parts) const;

    mutable std::string keyScratch_; // keeps its storage, so lookups allocate nothing in steady play
};
