// Messages by method name, delayed calls and routines.
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Drives messages, delayed calls and routines through components that append a line to a list for
// each handler call or routine step, so that a test can compare the list with what it expects.
// Receiver binds handlers of different parameter types by name, and LoudReceiver adds one more.
// The routine owners suspend at co_await and record their progress once resumed. Direct sends show
// their effect at once, while delayed calls, posted messages and waiting routines need frames to
// be stepped before they can be checked.
struct Pair : eng::Record {
    int tag = 0;
};
// Shares only the eng::Record base with Pair, so handing it to onPair shows that the record's own
// type must match.
struct OtherRecord : eng::Record {};

class Receiver : public eng::Component {
    ENG_COMPONENT(Receiver, eng::Component)
public:
    std::vector<std::string> got;
    // A message finds its handler by the text given here, so a handler that is not bound behaves
    // like "missingMethod" in the tests: not called, and nothing logged.
    static void bindMethods(eng::ClassInfo& c) {
        c.bind("noArg", &Receiver::noArg);
        c.bind("onBool", &Receiver::onBool);
        c.bind("onInt", &Receiver::onInt);
        c.bind("onFloat", &Receiver::onFloat);
        c.bind("onString", &Receiver::onString);
        c.bind("onList", &Receiver::onList);
        c.bind("onJson", &Receiver::onJson);
        c.bind("onObject", &Receiver::onObject);
        c.bind("onReceiver", &Receiver::onReceiver);
        c.bind("onPair", &Receiver::onPair);
    }
    void noArg() { got.push_back("noArg"); }
    // std::to_string has no bool overload; the value is promoted to int, so true gives "bool:1".
    void onBool(bool b) { got.push_back("bool:" + std::to_string(b)); }
    void onInt(int i) { got.push_back("int:" + std::to_string(i)); }
    // std::to_string prints six decimals, so 0.5f gives "float:0.500000".
    void onFloat(float f) { got.push_back("float:" + std::to_string(f)); }
    void onString(const std::string& s) { got.push_back("string:" + s); }
    void onList(std::vector<std::string> l) { got.push_back("list:" + std::to_string(l.size())); }
    void onJson(eng::Json j) { got.push_back(std::string("json:") + (j.isNull() ? "null" : j.dump())); }
    void onObject(eng::Object* o) { got.push_back("object:" + (o ? o->name() : std::string("null"))); }
    void onReceiver(Receiver* r) {
        got.push_back("receiver:" + (r ? r->object().name() : std::string("null")));
    }
    void onPair(std::shared_ptr<Pair> p) { got.push_back("pair:" + (p ? std::to_string(p->tag) : "null")); }
};

// A derived class reaches what its base bound, and adds its own.
class LoudReceiver : public Receiver {
    ENG_COMPONENT(LoudReceiver, Receiver)
public:
    static void bindMethods(eng::ClassInfo& c) { c.bind("shout", &LoudReceiver::shout); }
    void shout() { got.push_back("shout"); }
};

class MessageTest : public quiz::test::EngineFixture {};

struct ArgCase {
    const char* method;
    eng::Arg arg;
    const char* expected; // nullptr: not called, one log line
};

TEST_F(MessageTest, ArgumentRules) {
    eng::Object* o = e().createObject("target");
    auto* r = o->addComponent<Receiver>();
    auto pair = std::make_shared<Pair>();
    pair->tag = 7;
    // Numbers are not converted: 5.0f does not reach onInt and 1 does not reach onFloat. With no
    // argument the parameter gets its empty value: 0, "" or a null pointer. A component pointer is
    // refused by onObject but accepted by onReceiver, although it is passed as the base type.
    const ArgCase cases[] = {
        {"noArg", {}, "noArg"},
        {"noArg", eng::Arg(5), "noArg"}, // a given argument is dropped
        {"onInt", eng::Arg(5), "int:5"},
        {"onInt", {}, "int:0"}, // none gives the default
        {"onInt", eng::Arg(eng::Json()), "int:0"},
        {"onInt", eng::Arg(5.0f), nullptr},
        {"onInt", eng::Arg(std::string("5")), nullptr},
        {"onBool", eng::Arg(true), "bool:1"},
        {"onFloat", eng::Arg(0.5f), "float:0.500000"},
        {"onFloat", eng::Arg(1), nullptr},
        {"onString", eng::Arg("hi"), "string:hi"},
        {"onString", {}, "string:"},
        {"onList", eng::Arg(eng::Arg::StringList{"a", "b"}), "list:2"},
        {"onJson", eng::Arg(eng::Json(3)), "json:3"},
        {"onObject", eng::Arg(o), "object:target"},
        {"onObject", eng::Arg(static_cast<eng::Object*>(nullptr)), "object:null"},
        {"onObject", eng::Arg(static_cast<eng::Component*>(r)), nullptr},
        {"onReceiver", eng::Arg(static_cast<eng::Component*>(r)), "receiver:target"},
        {"onPair", eng::Arg(pair), "pair:7"},
        {"onPair", {}, "pair:null"},
        {"onPair", eng::Arg(std::make_shared<OtherRecord>()), nullptr},
        {"missingMethod", eng::Arg(1), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Receiver and log are shared by all the cases, so the list is emptied and the log
        // measured by its growth from here.
        r->got.clear();
        const size_t logBefore = e().log().lines().size();
        o->sendMessage(c.method, c.arg);
        if (c.expected) {
            // Must be an ASSERT, since the next line reads element 0.
            ASSERT_EQ(r->got.size(), 1u);
            EXPECT_EQ(r->got[0], c.expected);
            EXPECT_EQ(e().log().lines().size(), logBefore);
        } else {
            EXPECT_TRUE(r->got.empty());
            // A missing method is no error; a mismatch writes one line.
            const size_t expectedLines = std::string(c.method) == "missingMethod" ? 0 : 1;
            EXPECT_EQ(e().log().lines().size(), logBefore + expectedLines);
        }
    }
}

TEST_F(MessageTest, ReachesInactiveObjectsDisabledComponentsAndBaseMethods) {
    eng::Object* o = e().createObject("o");
    auto* a = o->addComponent<Receiver>();
    auto* b = o->addComponent<LoudReceiver>();
    b->setEnabled(false);
    o->setActive(false);
    o->sendMessage("noArg");
    o->sendMessage("shout");
    // One send reaches both components on the object. Only b knows "shout", and a not knowing it
    // does not stop b from getting it.
    EXPECT_EQ(a->got, (std::vector<std::string>{"noArg"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"noArg", "shout"}));
}

TEST_F(MessageTest, BroadcastReachesDescendants) {
    eng::Object* root = e().createObject("root");
    eng::Object* child = e().createObject("child", root);
    eng::Object* grandchild = e().createObject("gc", child);
    eng::Object* other = e().createObject("other");
    auto* r1 = child->addComponent<Receiver>();
    auto* r2 = grandchild->addComponent<Receiver>();
    auto* r3 = other->addComponent<Receiver>();
    // Starts at child, not at root: child itself and the grandchild below it get the message,
    // while "other" lies outside this subtree.
    child->broadcastMessage("onInt", eng::Arg(3));
    EXPECT_EQ(r1->got.size(), 1u);
    EXPECT_EQ(r2->got.size(), 1u);
    EXPECT_TRUE(r3->got.empty());
}

TEST_F(MessageTest, DelayedCallFiresOnScaledTimeAndCanBeCancelled) {
    eng::Object* o = e().createObject("o");
    auto* r = o->addComponent<Receiver>();
    r->invoke("noArg", 0.5f);
    // Falls due before "noArg" and names a method that is not bound, so the empty list checked
    // below also shows that such a call does no harm.
    r->invoke("shoutMissing", 0.1f);
    frames(29, 1.0f / 60.0f); // 0.483 s
    EXPECT_TRUE(r->got.empty());
    frames(2);
    EXPECT_EQ(r->got, (std::vector<std::string>{"noArg"}));
    r->invoke("noArg", 0.1f);
    // Cancels while the call is still pending; the frames that follow must leave the count at 1.
    r->cancelInvoke("noArg");
    frames(20);
    EXPECT_EQ(r->got.size(), 1u);
    // Time scale 0 holds it.
    r->invoke("noArg", 0.1f);
    // Set after the call was scheduled, so a pending wait is what gets held. The 30 frames use up
    // none of its 0.1 s, and the call fires once the scale is back at 1.
    eng::Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(r->got.size(), 1u);
    eng::Time::setTimeScale(1);
    frames(10);
    EXPECT_EQ(r->got.size(), 2u);
}

TEST_F(MessageTest, ExternalMessagesReachObjectsByNameAtFrameStart) {
    eng::Object* o = e().createObject("Plugin");
    auto* r = o->addComponent<Receiver>();
    engine->dontDestroyOnLoad(o);
    // The text arrives whole: the comma does not split it into two arguments.
    e().postToNamed("Plugin", "onString", std::string("a,b"));
    e().postToNamed("Nobody", "onString", std::string("lost"));
    // Posting only queues the message, so nothing has arrived before the next frame.
    EXPECT_TRUE(r->got.empty());
    frame();
    EXPECT_EQ(r->got, (std::vector<std::string>{"string:a,b"}));
}

class RoutineOwner : public eng::Component {
    ENG_COMPONENT(RoutineOwner, eng::Component)
public:
    std::vector<std::string> steps;
    bool flag = false;
    // Each push_back stands directly after a co_await, so the length of steps tells which wait the
    // routine has passed: 1 on starting, then 2, 3 and 4.
    eng::Routine run() {
        steps.push_back("begin");
        co_await eng::nextFrame();
        steps.push_back("frame " + std::to_string(eng::Time::frameCount()));
        co_await eng::waitSeconds(0.1f);
        steps.push_back("seconds");
        // Captures this, not a copy of flag, so a change made by the test between frames is seen
        // the next time the condition is asked. It needs the owner to be alive.
        auto flagSet = [this] { return flag; };
        co_await eng::waitUntil(flagSet);
        steps.push_back("until");
    }
};

TEST_F(MessageTest, RoutineRunsAtOnceThenWaits) {
    auto* owner = e().createObject("o")->addComponent<RoutineOwner>();
    // Moves the counter to 1 first, so the step recorded after nextFrame is known to read "frame
    // 2".
    frame(); // frame 1
    owner->startRoutine(owner->run());
    EXPECT_EQ(owner->steps, (std::vector<std::string>{"begin"}));
    frame(); // frame 2
    EXPECT_EQ(owner->steps.back(), "frame 2");
    // 5 x 0.01 s is 0.05 s, short of the 0.1 s wait; the 6 frames further down bring it to 0.11 s
    // and past it.
    frames(5, 0.01f);
    EXPECT_EQ(owner->steps.size(), 2u);
    frames(6, 0.01f);
    EXPECT_EQ(owner->steps.back(), "seconds");
    // The flag is still false, so these frames ask the condition without getting beyond it.
    frames(3);
    EXPECT_EQ(owner->steps.size(), 3u);
    owner->flag = true;
    frame();
    EXPECT_EQ(owner->steps.back(), "until");
}

class CaptureOwner : public eng::Component {
    ENG_COMPONENT(CaptureOwner, eng::Component)
public:
    // A weak pointer watches the routine's value without adding to its use count, which would
    // otherwise spoil both the count and the check for release.
    std::weak_ptr<int> watched;
    long useCountInside = 0;
    eng::Routine run() {
        auto shared = std::make_shared<int>(1);
        watched = shared;
        // Captures by value, so each copy of the lambda holds one more share of the integer. The
        // wait ends when the test sets the value from 1 to 2.
        auto ready = [shared] { return *shared == 2; };
        co_await eng::waitUntil(ready);
        // Stored in the component because the routine's locals are gone by the time the test can
        // look.
        useCountInside = shared.use_count();
    }
};

TEST_F(MessageTest, RoutineConditionKeepsItsCaptures) {
    auto* owner = e().createObject("o")->addComponent<CaptureOwner>();
    owner->startRoutine(owner->run());
    frame();
    // Must be an ASSERT, since the next step dereferences the locked pointer.
    ASSERT_FALSE(owner->watched.expired());
    *owner->watched.lock() = 2;
    frame();
    EXPECT_EQ(owner->useCountInside, 3); // the local, the named lambda and the waiting copy
    frame();
    EXPECT_TRUE(owner->watched.expired()); // and all of them released once, at the end
}

TEST_F(MessageTest, RoutineStopsWithItsOwner) {
    eng::Object* o = e().createObject("o");
    auto* owner = o->addComponent<RoutineOwner>();
    owner->startRoutine(owner->run());
    // The routine is suspended at its first co_await here, with steps still to write into the
    // owner.
    e().destroy(o);
    frames(3); // must not resume into a freed owner (the sanitizer run checks it)
    SUCCEED();
}

} // namespace

namespace {

class UnhandledMessageTest : public quiz::test::EngineFixture {};

TEST_F(UnhandledMessageTest, RecordsOnlyMessagesThatReachedNoHandlerWhenAsked) {
    eng::Object* parent = e().createObject("parent");
    e().createObject("child", parent)->addComponent<Receiver>();
    parent->sendMessage("noArg"); // not recorded: recording is off
    e().recordUnhandledMessages(true);
    // Five messages follow the switch. The broadcast of "noArg" and the post to "child" are
    // handled, which leaves three to be recorded.
    parent->sendMessage("noArg");      // the handler is on the child: none here
    parent->broadcastMessage("noArg"); // reaches the child
    parent->broadcastMessage("missing");
    e().postToNamed("nobody", "noArg", {});
    e().postToNamed("child", "noArg", {});
    // Posted messages are delivered when a frame runs, so without this the post to "nobody" would
    // not be recorded yet.
    frame();
    const auto& got = e().unhandledMessages();
    // Stops the test on a wrong count, because the loop below indexes three entries. They are
    // expected in the order the messages went out.
    ASSERT_EQ(got.size(), 3u);
    const std::pair<std::string, std::string> want[] = {
        {"parent", "noArg"}, {"parent", "missing"}, {"nobody", "noArg"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].objectName, want[i].first);
        EXPECT_EQ(got[i].method, want[i].second);
    }
    EXPECT_FALSE(e().log().contains("missing")); // in play a missing receiver is still no error
}

} // namespace
