/*
 * Plays scripted answers to web requests without a network. start() records the request and
 * settles its answer at once from the rules, the default or a failure; poll() then counts that
 * answer's steps down and finishes the request when they have passed. Requests stay in the record
 * for the query methods after they leave the pending list.
 */
#include "engine/net/FakeTransport.h"

#include <algorithm>

namespace eng {

FakeTransport::Match FakeTransport::urlContains(std::string part) {
    return [part = std::move(part)](const WebRequest& r) { return r.url().find(part) != std::string::npos; };
}

FakeTransport::Match FakeTransport::action(std::string name) {
    return [name = std::move(name)](const WebRequest& r) {
        // value() gives "" for a missing field too, so contains() is what keeps an empty name from
        // matching forms without an action.
        return r.form().contains("action") && r.form().value("action") == name;
    };
}

FakeTransport& FakeTransport::answer(Match match, Answer answer) {
    rules_.push_back({std::move(match), std::move(answer)});
    return *this;
}

FakeTransport& FakeTransport::answer(std::string urlPart, Answer answer) {
    return this->answer(urlContains(std::move(urlPart)), std::move(answer));
}

FakeTransport& FakeTransport::answerAction(std::string name, Answer answer) {
    return this->answer(action(std::move(name)), std::move(answer));
}

FakeTransport& FakeTransport::answerAlways(Match match, Answer answer) {
    rules_.push_back({std::move(match), std::move(answer), false});
    return *this;
}

// The answer is copied now, so rules added later don't affect this request.
void FakeTransport::start(const std::shared_ptr<WebRequest>& request) {
    requests_.push_back(request);
    pending_.push_back({request, pick(*request)});
}

// The first unused match wins. Two answerAction() rules for one name thus serve the first and
// second call in turn, while an answerAlways() rule hides later rules that match the same
// requests.
FakeTransport::Answer FakeTransport::pick(const WebRequest& request) {
    for (auto& rule : rules_) {
        if (rule.used || !rule.match(request)) continue;
        rule.used = rule.once;
        return rule.answer;
    }
    if (default_) return *default_;
    return Answer::failure("no answer scripted for " + request.url());
}

void FakeTransport::poll() {
    // Disposed requests go before any is advanced, so they take no further step.
    std::erase_if(pending_, [](const Pending& p) { return p.request->isDisposed(); });
    std::erase_if(pending_, [this](Pending& p) { return advance(p); });
}

// With steps = 2, polls 1 and 2 report 1/3 and 2/3, and poll 3 finishes the request.
bool FakeTransport::advance(Pending& p) {
    const Answer& a = p.answer;
    ++p.polls;
    if (!a.stall && p.polls > a.steps) {
        std::string error = a.error;
        if (error.empty() && !isSuccess(a.status)) error = statusError(a.status);
        finish(*p.request, a.status, a.body, std::move(error));
        return true;
    }
    if (!a.progress.empty()) {
        // `polls` is at least 1 here, so the index can't go below 0. Once the list runs out its
        // last value repeats: {0.2, 0.5} with three steps gives 0.2, 0.5, 0.5.
        const auto index = std::min(static_cast<std::size_t>(p.polls), a.progress.size()) - 1;
        setProgress(*p.request, a.progress[index]);
    } else if (!a.stall) {
        setProgress(*p.request, static_cast<float>(p.polls) / static_cast<float>(a.steps + 1));
    }
    return false;
}

std::size_t FakeTransport::inFlight() const {
    return static_cast<std::size_t>(std::count_if(pending_.begin(), pending_.end(),
                                                  [](const Pending& p) { return !p.request->isDisposed(); }));
}

std::shared_ptr<WebRequest> FakeTransport::last() const {
    return requests_.empty() ? nullptr : requests_.back();
}

std::shared_ptr<WebRequest> FakeTransport::lastWithAction(std::string_view name) const {
    // Walks backwards to find the newest match.
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if ((*it)->form().contains("action") && (*it)->form().value("action") == name) return *it;
    return nullptr;
}

std::size_t FakeTransport::countAction(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(), [name](const auto& r) {
        return r->form().contains("action") && r->form().value("action") == name;
    }));
}

std::vector<std::string> FakeTransport::actions() const {
    std::vector<std::string> names;
    for (const auto& r : requests_) names.push_back(r->form().value("action"));
    return names;
}

std::vector<std::shared_ptr<WebRequest>> FakeTransport::stalledRequests() const {
    std::vector<std::shared_ptr<WebRequest>> stalled;
    for (const auto& p : pending_)
        if (p.answer.stall && !p.request->isDisposed()) stalled.push_back(p.request);
    return stalled;
}

// Replaces the whole answer, including the stall flag, and restarts the count, so an answer with 0
// steps completes at the next poll(). A request no longer pending is left alone.
void FakeTransport::complete(const std::shared_ptr<WebRequest>& request, Answer answer) {
    for (auto& p : pending_) {
        if (p.request != request) continue;
        p.answer = std::move(answer);
        p.polls = 0;
    }
}

} // namespace eng
