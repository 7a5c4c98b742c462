// A scriptable stand-in for the Android plug-in: it records every call, returns scripted results, runs
// a test's handler on a call, and sends callbacks the way the real one does, as one string to a method
// of a named scene object, delivered at the next frame's start.
//
//   eng::FakePlugin& plugin = eng::FakePlugin::current();
//   plugin.returns("GetVersionCode", 12);
//   plugin.onCall("LoginGPGS", [&](const eng::FakePlugin::Call& c) { plugin.reply(c, 1, "id,Amy,"); });
#pragma once

#include "engine/native/NativePlugin.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FakePlugin : public NativePlugin {
public:
    struct Call {
        std::string className;
        std::string method; // for a static field read, the field's name
        std::vector<NativeValue> args;
        // Argument i as a string; "" when absent or of another kind.
        std::string text(size_t i) const;
    };
    using Handler = std::function<void(const Call&)>;

    // The current Android engine's fake, installed when it has another plug-in or none.
    static FakePlugin& current();

    NativeValue callStatic(std::string_view className, std::string_view method,
                           std::vector<NativeValue> args) override;
    // Recorded like a call; a scripted value, else a handle named after the field.
    NativeValue getStatic(std::string_view className, std::string_view field) override;

    // Every later call of this method (or read of this field) gives the value.
    FakePlugin& returns(std::string method, NativeValue value);
    // Runs after every later call of this method is recorded.
    FakePlugin& onCall(std::string method, Handler handler);

    // A callback: `text` to the method of the scene object with that name.
    void emit(std::string objectName, std::string method, std::string text);
    // Answers a call through the object and method it named: args[0] and args[methodArg].
    void reply(const Call& call, size_t methodArg, std::string text);

    const std::vector<Call>& calls() const { return calls_; }
    // The method names of every call, in order.
    std::vector<std::string> methods() const;
    size_t count(std::string_view method) const;
    // The latest call of this method; null when none.
    const Call* last(std::string_view method) const;
    void clearCalls() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::map<std::string, NativeValue, std::less<>> results_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

} // namespace eng
