// A scripted transport for tests, fully virtual: it records every request, answers from a script
// (tried in the order written, else a default) and moves requests on only in poll().
#pragma once

#include "engine/net/Transport.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FakeTransport : public Transport {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // A transport failure; a status outside 2xx gives its own text when this is empty.
        std::string error;
        // Polls that pass before the one that completes the request (0: the first poll completes it).
        int steps = 0;
        // Progress after each of those polls; when empty it rises evenly (a stall stays at 0).
        std::vector<float> progress;
        // Never completes until complete() gives it a new answer.
        bool stall = false;

        static Answer ok(std::string body, int steps = 0) {
            return {.body = std::move(body), .steps = steps};
        }
        static Answer httpStatus(int status, std::string body = {}) {
            return {.status = status, .body = std::move(body)};
        }
        static Answer failure(std::string error) { return {.status = 0, .error = std::move(error)}; }
        static Answer stalled() { return {.stall = true}; }
    };
    using Match = std::function<bool(const WebRequest&)>;

    static Match urlContains(std::string part);
    // A form whose field "action" is `name` (how the SDK names its calls).
    static Match action(std::string name);

    // Each of these answers one matching request; answerAlways() answers every one.
    FakeTransport& answer(Match match, Answer answer);
    FakeTransport& answer(std::string urlPart, Answer answer);
    FakeTransport& answerAction(std::string action, Answer answer);
    FakeTransport& answerAlways(Match match, Answer answer);
    // For requests nothing in the script matches; without one they fail with "no answer scripted".
    void setDefaultAnswer(Answer answer) { default_ = std::move(answer); }

    void poll() override;
    std::size_t inFlight() const override;

    // Every request sent, in order.
    const std::vector<std::shared_ptr<WebRequest>>& requests() const { return requests_; }
    std::shared_ptr<WebRequest> last() const;
    std::shared_ptr<WebRequest> lastWithAction(std::string_view action) const;
    std::size_t countAction(std::string_view action) const;
    // The "action" field of every request sent, in order ("" for a request without one).
    std::vector<std::string> actions() const;

    // Running requests that wait for complete().
    std::vector<std::shared_ptr<WebRequest>> stalledRequests() const;
    // Gives a running request a new answer; its steps count from the next poll.
    void complete(const std::shared_ptr<WebRequest>& request, Answer answer);

protected:
    void start(const std::shared_ptr<WebRequest>& request) override;

private:
    struct Rule {
        Match match;
        Answer answer;
        bool once = true;
        bool used = false;
    };
    struct Pending {
        std::shared_ptr<WebRequest> request;
        Answer answer;
        int polls = 0;
    };

    Answer pick(const WebRequest& request);
    // True when this poll completed the request.
    bool advance(Pending& pending);

    std::vector<Rule> rules_;
    std::optional<Answer> default_;
    std::vector<std::shared_ptr<WebRequest>> requests_;
    std::vector<Pending> pending_;
};

} // namespace eng
