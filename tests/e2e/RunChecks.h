// What every headless run of a road must show once it is walked, and what two runs of one road in the
// two languages must show together. Each failure names the run and the step, the picture id or the
// request it is about, so that the screen or the action at fault is found from the message alone.
//   - the walk: the road came to its end, its wall time printed against the limit the test states;
//   - the pictures: each passed its check (a failing one is written beside the test's output);
//   - the game's log: no text key missing from the table, no value of a wrong type;
//   - the server's request log: the login chain in order, the loader's queries before every load of the
//     hub, the stage games and (for the whole main road) the second game and the time attack as the
//     main road plays them, every hash valid, every "lang" the language the game showed when the request
//     left, and each login and game action at least once where the road visits them all;
//   - the checkpoints against the server's account, the error popups the road arms and no other, and the
//     game's quit request at the end where the road quits.
#pragma once

#include "engine/json/Json.h"
#include "tests/e2e/RoadRun.h"

#include <set>
#include <string>
#include <vector>

namespace quiz::test {

class RunChecks {
public:
    struct Expected {
        // The checkpoints that must have held, in order.
        std::vector<std::string> checkpoints;
        // The text keys of the error popups the road arms, in the order they open; no other may open.
        std::vector<std::string> errorPopups;
        // The road plays the whole main road: its second stage game and its time attack.
        bool wholeMain = false;
        // The road sends each login action and each game action at least once.
        bool everyAction = false;
        // The game asks to quit at the road's end.
        bool quits = false;
    };

    // `name` names the run in every message ("main-zh").
    RunChecks(RoadRun& run, std::string name, Expected expected);

    // Walks the run and checks all of it; false when the road did not come to its end.
    bool walkAndCheck(double wallLimitSeconds);

    // For each picture id both runs took (the k-th of an id in one with the k-th in the other): where
    // one run shows Chinese and the other English, every label both draw holds its key's text in its
    // run's language and the two pictures differ where the texts do. `inOneLanguage` names the ids both
    // runs take in the same language; any other id taken in one language by both fails.
    static void expectTheLanguages(const RoadRun& chinese, const RoadRun& english,
                                   const std::set<std::string>& inOneLanguage);

    // The build runs under AddressSanitizer and UndefinedBehaviorSanitizer (QUIZ_SANITIZE), the slow
    // pass of ./test, where a test walks only the run that takes the rarer paths.
#ifdef QUIZ_SANITIZED_BUILD
    static constexpr bool kSanitized = true;
#else
    static constexpr bool kSanitized = false;
#endif

    // The protocol's actions as the client names them: the SDK's login actions and the game's own.
    static const std::vector<std::string>& loginActions();
    static const std::vector<std::string>& gameActions();

private:
    void expectThePictures() const;
    void expectTheGameLog() const;
    void expectTheRequests(const eng::Json& log) const;
    void expectTheLoginChain(const eng::Json& log, const std::vector<std::string>& actions) const;
    void expectEveryAction(const std::vector<std::string>& actions) const;
    void expectTheLanguagesSent(const eng::Json& log) const;
    void expectTheGameEnds(const eng::Json& log, const std::vector<std::string>& actions) const;
    void expectTheSecondGameAndTimeAttack(const eng::Json& log,
                                          const std::vector<std::string>& actions) const;
    void expectTheHubQueries(const std::vector<std::string>& actions) const;
    void expectTheCheckpoints() const;
    void expectTheErrorPopups() const;

    // The text key of an error popup (a failure or a refusal of the game), from its text; "" for another.
    static std::string errorKeyOf(const std::string& popupText);
    static const eng::Json& textSheet();

    RoadRun& run_;
    std::string name_;
    Expected expected_;
};

} // namespace quiz::test
