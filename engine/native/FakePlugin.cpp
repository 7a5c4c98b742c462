/*
 * Records plug-in calls and answers them from what a test scripted. callStatic stores the call,
 * runs the handler and then looks up the result; getStatic runs no handler. Scripts are keyed by
 * method or field name alone, so the same name in two classes shares one script.
 */
#include "engine/native/FakePlugin.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>

namespace eng {

std::string FakePlugin::Call::text(size_t i) const { return i < args.size() ? args[i].asString() : ""; }

FakePlugin& FakePlugin::current() {
    // With an Android engine, NativePlugin::current() fills an empty slot with a fake, so the cast
    // fails there only when another plug-in is installed, which is then replaced below.
    auto* fake = dynamic_cast<FakePlugin*>(NativePlugin::current());
    if (fake) return *fake;
    if (!Engine::currentOrNull() || Engine::current().platform().kind != PlatformKind::Android)
        std::abort(); // a test asked for the plug-in of a platform that has none: a test error
    auto installed = std::make_shared<FakePlugin>();
    NativePlugin::install(installed);
    return *installed;
}

NativeValue FakePlugin::callStatic(std::string_view className, std::string_view method,
                                   std::vector<NativeValue> args) {
    calls_.push_back({std::string(className), std::string(method), std::move(args)});
    // Copies: a handler may script the fake again or call it.
    const Call call = calls_.back();
    if (auto h = handlers_.find(method); h != handlers_.end()) {
        // A nested call can grow calls_ and move its elements, and onCall() can overwrite the
        // function being run; the copies outlast both.
        Handler handler = h->second;
        handler(call);
    }
    // Looked up after the handler, so a returns() made inside it already counts for this call.
    auto r = results_.find(method);
    return r != results_.end() ? r->second : NativeValue();
}

NativeValue FakePlugin::getStatic(std::string_view className, std::string_view field) {
    calls_.push_back({std::string(className), std::string(field), {}});
    auto r = results_.find(field);
    return r != results_.end() ? r->second : NativeValue(NativeValue::Handle{std::string(field)});
}

FakePlugin& FakePlugin::returns(std::string method, NativeValue value) {
    results_[std::move(method)] = std::move(value);
    return *this;
}

FakePlugin& FakePlugin::onCall(std::string method, Handler handler) {
    handlers_[std::move(method)] = std::move(handler);
    return *this;
}

void FakePlugin::emit(std::string objectName, std::string method, std::string text) {
    Engine::current().postToNamed(std::move(objectName), std::move(method), Arg(std::move(text)));
}

// With args {"Login", "OnDone"} and methodArg 1, the text goes to OnDone of the object Login.
void FakePlugin::reply(const Call& call, size_t methodArg, std::string text) {
    emit(call.text(0), call.text(methodArg), std::move(text));
}

std::vector<std::string> FakePlugin::methods() const {
    std::vector<std::string> names;
    for (const Call& c : calls_) names.push_back(c.method);
    return names;
}

size_t FakePlugin::count(std::string_view method) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [method](const Call& c) { return c.method == method; }));
}

// Searches from the newest call back. The pointer leads into calls_, so use it before another call
// is recorded or clearCalls() runs.
const FakePlugin::Call* FakePlugin::last(std::string_view method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

} // namespace eng
