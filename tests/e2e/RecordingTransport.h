// The real transport, noting each request of the game's protocol as it goes out: its action, the "lang"
// it carries and the language the game showed at that moment, so that a run can hold what the server
// logged against what the player saw when the request left.
#pragma once

#include "engine/net/CurlTransport.h"

#include <functional>
#include <string>
#include <vector>

namespace quiz::test {

class RecordingTransport : public eng::CurlTransport {
public:
    struct Sent {
        std::string action;
        std::string lang;  // the form's "lang"
        std::string shown; // the language on screen when it left ("zh", "en"), as `shown` said
    };

    // `shown` says which language the game shows now.
    explicit RecordingTransport(std::function<std::string()> shown) : shown_(std::move(shown)) {}

    const std::vector<Sent>& sent() const { return sent_; }

protected:
    void start(const std::shared_ptr<eng::WebRequest>& request) override;

private:
    std::function<std::string()> shown_;
    std::vector<Sent> sent_;
};

} // namespace quiz::test
