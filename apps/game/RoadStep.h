// One step of a scripted road: a condition to wait for (a scene current, a widget shown, a state
// reached), checked after every frame, and what the player does once it holds: a picture of the screen
// first when the step names one, then its action. While it waits, `each` may act every frame (the quiz
// answers its rows so). Every wait has a frame and a wall-clock limit; a step that does not come in time
// fails the road under its name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Widget;
}

namespace quiz {

struct RoadStep {
    // The screen a picture step shows and the widgets that define it, found when the picture is taken.
    // The screen is an id that names its picture ("title", "quiz-fever"); the caption says in a line what
    // the picture shows.
    struct Picture {
        std::string screen;
        std::function<std::vector<const ui::Widget*>()> widgets;
        std::string caption;
    };

    std::string name;
    std::function<bool()> until;
    std::function<void()> each;
    std::function<void()> then;
    std::optional<Picture> picture;
    // Why the condition does not hold yet, for the failure message; none says nothing more.
    std::function<std::string()> detail;
    int maxFrames = 60 * 60; // a minute at 60 Hz
    double maxSeconds = 30;  // of wall time
};

} // namespace quiz
