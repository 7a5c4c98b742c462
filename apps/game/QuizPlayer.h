// A player for whole games of the quiz, headless, that knows only what is on the screen: it waits for
// the start sign, finds the row under the marker once the moves have settled, reads its five labels (in
// either reading order), decides from the text alone whether the equation holds, and taps the right or
// the wrong button through the tap it is given. It keeps its own tally of combos and fever (as the fever
// backdrop shows it) and so knows the score it has earned. Free of any test framework: the tests and the
// end-to-end road both play with it. It plays either a whole game at once (play(), stepping the engine
// itself) or a frame at a time (begin(), then advance() once per frame of whatever loop runs the engine).
#pragma once

#include "engine/core/Engine.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GamePlay;
class QuestionItem;

namespace quiz {

class QuizPlayer {
public:
    using Tap = std::function<void(const eng::Object&)>;
    using Cells = std::array<std::string, 5>;

    struct Options {
        int wrongAt = -1;         // the answer (0-based) given wrong on purpose; -1 none
        int stopAfter = -1;       // answers given before the player stops and lets the clock run; -1 all
        float settleTimeout = 10; // seconds of game time to wait for a readable row
        float gameTimeout = 1200; // seconds of game time for the whole game
    };
    struct Report {
        int answered = 0;
        int believedRight = 0; // answers the player judged right
        int countedRight = 0;  // of those, the ones the screen counted as right
        int deliberateWrong = 0;
        int expectedScore = 0;             // the player's own tally: combos, fever points included
        bool ended = false;                // the game-end overlay came up
        std::vector<std::string> problems; // what the player could not read or judge
    };

    QuizPlayer(eng::Engine& engine, Tap tap) : engine_(engine), tap_(std::move(tap)) {}

    // Whether the equation the five cells show holds; none when they are no equation. A normal row reads
    // "a op b = c", a bonus row "c = a op b"; "+" adds, "-" (or no operator) subtracts.
    static std::optional<bool> judge(const Cells& cells);

    // Plays the quiz scene that is loaded until its game-end overlay shows (or the time runs out).
    Report play(const Options& options);

    // A game a frame at a time: begin() before the quiz's first frame, then advance() after each frame;
    // it looks at the screen and may tap, and says true once the game is over for the player (ended,
    // given up, or out of time), with `report` complete.
    void begin(const Options& options);
    bool advance(Report& report);

    // The five cells of the row under the marker, when everything on the list has settled; none while it
    // moves or fades, before play, or while the row under the marker is the one just answered.
    std::optional<Cells> focusedRow() const;

private:
    // A tap given and not yet seen on the screen's counters.
    struct Pending {
        long long frame = -1; // the frame count when it was given; -1 none
        bool wrongOnPurpose = false;
        bool fever = false;
        int rightBefore = 0;
    };

    bool clockRanOut() const;
    GamePlay* screen() const;
    bool ended() const;
    bool feverShown() const;
    static bool settled(eng::Object& o);
    QuestionItem* rowUnderMarker() const;
    int shownCount(int which) const;
    void answer(const Cells& cells, Report& report);
    void settle(Report& report);
    bool finish(Report& report);

    eng::Engine& engine_;
    Tap tap_;
    int combo_ = 0;
    const QuestionItem* lastAnswered_ = nullptr; // a row answered is not read again until it shows another
    bool clockMoved_ = false;
    Options options_;
    bool started_ = false;
    double begun_ = 0;        // game time at begin()
    double deadline_ = 0;     // game time the whole game may last, from the start sign
    double lastProgress_ = 0; // game time of the start sign or the last row read
    Pending pending_;
};

} // namespace quiz
