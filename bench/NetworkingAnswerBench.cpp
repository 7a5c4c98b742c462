// The server client's largest answers, each handled as it arrives once the mask has closed: a ranking
// of 100 entries, 19 achievements of three tiers and 50 mails. Together they must fit well inside one
// 60 Hz frame, since the answer is handled in the frame it lands.
#include "bench/support/Budget.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Ranks are an object keyed by the place as text, "1" to "100", not an array. The value drops by
// 731 a place, from 999269.5 at place 1 to 926900.5 at place 100, so the scores agree with the
// order of the keys.
eng::Json ranking() {
    eng::Json rank = eng::Json::object();
    for (int place = 1; place <= 100; ++place) {
        eng::Json entry = eng::Json::object();
        entry.set("uid", std::to_string(10000 + place));
        entry.set("name", "Player " + std::to_string(place));
        entry.set("value", 1'000'000.5f - static_cast<float>(place) * 731);
        entry.set("magic_tree_base", place % 5 + 1);
        // Odd places get "network" and even places "system", so the handler meets both kinds
        // equally often, 50 entries each.
        entry.set("display_avatar_type", place % 2 ? "network" : "system");
        entry.set("avatar_url", "http://127.0.0.1:8080/avatar/" + std::to_string(place) + ".png");
        rank.set(std::to_string(place), std::move(entry));
    }
    eng::Json payload = eng::Json::object();
    payload.set("rank", std::move(rank));
    return payload;
}

eng::Json achievements() {
    // The ids have gaps, so nothing may treat them as positions. There are 19 of them, the count
    // that the check after the timed loop expects; change both together.
    const int ids[] = {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 22, 23, 24, 25};
    eng::Json info = eng::Json::object();
    eng::Json progress = eng::Json::object();
    for (int id : ids) {
        eng::Json tiers = eng::Json::object();
        for (int k = 1; k <= 3; ++k) {
            eng::Json bonus = eng::Json::object();
            bonus.set("diamond", k);
            bonus.set("coin", k * 100);
            eng::Json tier = eng::Json::object();
            tier.set("value", k * 100);
            tier.set("bonus", std::move(bonus));
            tiers.set(std::to_string(k), std::move(tier));
        }
        info.set(std::to_string(id), std::move(tiers));
        eng::Json mine = eng::Json::object();
        mine.set("star", 1);
        // 600 lies above the highest tier value, 3 * 100 = 300, while the star stays at 1.
        mine.set("value", 600);
        progress.set(std::to_string(id), std::move(mine));
    }
    eng::Json payload = eng::Json::object();
    payload.set("info", std::move(info));
    payload.set("progress", std::move(progress));
    return payload;
}

eng::Json mails() {
    eng::Json list = eng::Json::array();
    for (int i = 0; i < 50; ++i) {
        eng::Json mail = eng::Json::object();
        mail.set("id", "mail-" + std::to_string(i));
        // Every third mail, from 0 to 48, is "normal": 17 of them against 33 prizes.
        mail.set("type", i % 3 ? "prize" : "normal");
        mail.set("prize_type", i % 2 ? "coin" : "diamond");
        mail.set("title", "Weekly prize " + std::to_string(i));
        // 120 characters are more than the usual standard libraries keep inside a string object,
        // so each copy of a message costs a heap allocation, as a long text would.
        mail.set("message", std::string(120, 'm'));
        mail.set("img", "");
        mail.set("prize_value", 100 + i);
        list.push_back(std::move(mail));
    }
    eng::Json payload = eng::Json::object();
    payload.set("mail", std::move(list));
    return payload;
}

// Stands in for a request that has just been answered: it records what was asked, then calls the
// success handler directly with a payload that is already parsed.
void handle(Networking& net, const char* action, const eng::Json& payload, const std::string& asked = {}) {
    // The assignment replaces the whole stamp, so the ranking's KEY_PAYLOAD does not linger into
    // the two calls that pass no `asked`.
    net.paramStamp = {{Networking::KEY_ACTION, action}};
    if (!asked.empty()) net.paramStamp[Networking::KEY_PAYLOAD] = asked;
    net.onHttpSuccessLoadingClose(payload);
}

void BM_LargestAnswers(benchmark::State& state) {
    eng::Engine engine;
    Networking& net = Networking::Net();
    // Built once outside the timed loop and passed by const reference, so making the payloads is
    // not measured and each iteration handles the same input.
    const eng::Json rank = ranking(), achieve = achievements(), mail = mails();
    for (auto _ : state) {
        handle(net, Networking::ACTION_RANKING, rank, R"({"type":"coin"})");
        handle(net, Networking::ACTION_ACHIEVE_INFO, achieve);
        handle(net, Networking::ACTION_MAIL_GET, mail);
        benchmark::DoNotOptimize(GameSystem::Sys()->mailDatas);
    }
    // The sizes match the three builders. As the loop handles the same answers many times, exact
    // counts also show that a new answer replaces the stored one instead of adding to it.
    if (!GameSystem::Sys()->rankingDatas || GameSystem::Sys()->rankingDatas->size() != 100 ||
        GameSystem::Sys()->achieveDatas->size() != 19 || GameSystem::Sys()->mailDatas->size() != 50)
        state.SkipWithError("the answers were not stored whole");
    // 2 ms for all three together, about an eighth of a 16.7 ms frame.
    quiz::bench::timeBudget(state, "ns to handle the three largest answers", 2'000'000);
}
BENCHMARK(BM_LargestAnswers);

} // namespace
