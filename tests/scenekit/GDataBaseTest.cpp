// The scene's action data: joined keys and lookups, which data base is in force and how SetDataBase
// swaps it, the log line of a missing data base, and a duplicate key stopping the build.
#include "scenekit/GDataBase.h"

#include "tests/scenekit/SpriteKit.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Fills data bases with SpriteKit::data() plus small extras and checks GDataBase's static lookups,
// which answer from the one data base in force. The first one made takes that place, and a later
// one stays inert until SetDataBase installs it and builds its tables. The tests count on starting
// with none in force. Missing data bases and duplicate keys are seen through the engine log, so
// the texts here must match the logged lines.
constexpr const char* kNoDataBase = "GDataBase has not been created: attach a GDataBase to a scene object";

class DataBaseTest : public EngineFixture {
protected:
    // With an object given, the component is added to it and the name goes unused; that is how two
    // data bases come to share one object.
    GDataBase* make(const std::string& name, std::vector<GDataBase::SpriteData> data,
                    eng::Object* on = nullptr) {
        // The data is set inside the batch because the tests read the tables as soon as this
        // returns, with no frame in between.
        e().beginBatch();
        auto* db = (on ? on : e().createObject(name))->addComponent<GDataBase>();
        db->spriteData = std::move(data);
        e().endBatch();
        return db;
    }
    long logged(const std::string& fragment) {
        const auto lines = e().log().lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
};

TEST_F(DataBaseTest, LooksUpActionsAndCollisionsByJoinedKeys) {
    GDataBase* db = make("DataBase", SpriteKit::data());
    ASSERT_EQ(GDataBase::GDB(), db);
    EXPECT_TRUE(db->actionTable.contains("hero-attack"));
    EXPECT_TRUE(db->collisionTable.contains("foe-sweep-blade"));
    EXPECT_TRUE(GDataBase::containsAction("hero", "ghost"));
    // The action exists for hero only, so the sprite's name has to be part of the key.
    EXPECT_FALSE(GDataBase::containsAction("foe", "ghost"));
    const GDataBase::Action* attack = GDataBase::getAction("foe", "attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->actionContinuedTime, 1.0f);
    const GDataBase::Collision* blade = GDataBase::getCollision("hero", "sweep", "blade");
    ASSERT_NE(blade, nullptr);
    EXPECT_TRUE(blade->singleCollide);
    EXPECT_EQ(blade->colliderPath, "Weapon/Blade");
    EXPECT_EQ(GDataBase::getCollision("hero", "sweep", "wing"), nullptr);
    ASSERT_NE(GDataBase::getActions("hero"), nullptr);
    EXPECT_EQ(GDataBase::getActions("hero")->size(), 4u);
    EXPECT_EQ(GDataBase::getActions("nobody"), nullptr);
    // A key that is not found is no error: the misses above must not log the line about a missing
    // data base.
    EXPECT_EQ(logged(kNoDataBase), 0);
}

TEST_F(DataBaseTest, TheFirstSpriteDataOfANameGivesItsActions) {
    std::vector<GDataBase::SpriteData> data = SpriteKit::data();
    // A second entry named hero with an action of its own. getActions stops at the first entry of
    // that name, while the table gets the joined key hero-jump as well.
    data.push_back({"hero", {{"jump", 0.5f, {}}}});
    make("DataBase", data);
    ASSERT_NE(GDataBase::getActions("hero"), nullptr);
    EXPECT_EQ(GDataBase::getActions("hero")->front().actionName, "attack");
    EXPECT_TRUE(GDataBase::containsAction("hero", "jump")) << "the table holds every entry";
}

TEST_F(DataBaseTest, ASecondDataBaseStaysInactive) {
    GDataBase* first = make("First", SpriteKit::data());
    GDataBase* second = make("Second", {{"other", {{"run", 1, {}}}}});
    EXPECT_EQ(GDataBase::GDB(), first);
    // While another data base is in force, the tables of this one are not even built.
    EXPECT_TRUE(second->actionTable.empty());
    EXPECT_FALSE(GDataBase::containsAction("other", "run"));
}

TEST_F(DataBaseTest, SetDataBaseDestroysTheOldObjectAtTheEndOfTheFrame) {
    GDataBase* first = make("First", SpriteKit::data());
    GDataBase* second = make("Second", {{"other", {{"run", 1, {}}}}});
    // The reference turns false when the object is destroyed, which makes the moment of
    // destruction visible.
    eng::Ref<eng::Object> firstObj = &first->object();
    GDataBase::SetDataBase(nullptr);
    EXPECT_EQ(GDataBase::GDB(), first) << "null changes nothing";

    GDataBase::SetDataBase(second);
    EXPECT_EQ(GDataBase::GDB(), second);
    EXPECT_TRUE(GDataBase::containsAction("other", "run"));
    EXPECT_FALSE(GDataBase::containsAction("hero", "attack"));
    EXPECT_TRUE(firstObj) << "destroyed at the end of the frame";
    frame();
    EXPECT_FALSE(firstObj);
}

TEST_F(DataBaseTest, SetDataBaseKeepsTheDataBaseItInstalls) {
    GDataBase* db = make("DataBase", SpriteKit::data());
    // Changing the list alone does not reach the lookups, which read the tables; the call below
    // has to rebuild them.
    db->spriteData.push_back({"late", {{"wave", 1, {}}}});
    GDataBase::SetDataBase(db); // the one in force: its tables are built again
    // Old objects go at the end of a frame, so a data base wrongly destroyed as its own
    // predecessor would show only after this.
    frame();
    ASSERT_EQ(GDataBase::GDB(), db);
    EXPECT_TRUE(GDataBase::containsAction("late", "wave"));

    // The old and the new data base share one object here, so destroying that object, as is done
    // for a separate one, would take the new one with it.
    GDataBase* beside = make("", {{"other", {{"run", 1, {}}}}}, &db->object());
    GDataBase::SetDataBase(beside); // on the same object
    frame();
    ASSERT_EQ(GDataBase::GDB(), beside);
    EXPECT_TRUE(GDataBase::containsAction("other", "run"));
}

TEST_F(DataBaseTest, EachLookupWithoutADataBaseLogsOnce) {
    EXPECT_FALSE(GDataBase::IsDatabaseExist());
    // Asking whether a data base exists is the silent way to check.
    EXPECT_EQ(logged(kNoDataBase), 0);
    EXPECT_EQ(GDataBase::GDB(), nullptr);
    EXPECT_FALSE(GDataBase::containsAction("hero", "attack"));
    EXPECT_EQ(GDataBase::getAction("hero", "attack"), nullptr);
    EXPECT_EQ(GDataBase::getCollision("hero", "attack", "blade"), nullptr);
    EXPECT_EQ(GDataBase::getActions("hero"), nullptr);
    // One line from GDB() and one from each of the four lookups.
    EXPECT_EQ(logged(kNoDataBase), 5);
}

struct DuplicateCase {
    const char* name;
    GDataBase::SpriteData extra;
    const char* line;
    size_t actions, collisions; // entries kept
};

void PrintTo(const DuplicateCase& c, std::ostream* os) { *os << c.name; }

class DuplicateKey : public DataBaseTest, public ::testing::WithParamInterface<DuplicateCase> {};

// The kit's data holds 7 actions and 11 collisions.
TEST_P(DuplicateKey, StopsTheBuildAtThatEntry) {
    std::vector<GDataBase::SpriteData> data = SpriteKit::data();
    data.push_back(GetParam().extra);
    GDataBase* db = make("DataBase", data);
    // A build that stopped early still leaves the data base in force, with the entries stored up
    // to then.
    EXPECT_EQ(GDataBase::GDB(), db);
    EXPECT_EQ(logged(GetParam().line), 1);
    EXPECT_EQ(db->actionTable.size(), GetParam().actions);
    EXPECT_EQ(db->collisionTable.size(), GetParam().collisions);
    EXPECT_TRUE(GDataBase::containsAction("hero", "attack"));
}

// In the first case the second hero-attack comes after the kit's 7 actions, and no collision is
// kept, so collisions are stored only once the actions are done. In the second, pet-bite makes 8
// actions, and the first jaw makes 12 collisions before the second one stops the build.
INSTANTIATE_TEST_SUITE_P(
    Tables, DuplicateKey,
    ::testing::Values(
        DuplicateCase{
            "action", {"hero", {{"attack", 1, {}}}}, "GDataBase: duplicate action key hero-attack", 7, 0},
        DuplicateCase{
            "collision",
            {"pet", {{"bite", 1, {{"jaw", 0, 0, false, 1, "Jaw"}, {"jaw", 0, 0, false, 1, "Jaw"}}}}},
            "GDataBase: duplicate collision key pet-bite-jaw",
            8,
            12}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::test
