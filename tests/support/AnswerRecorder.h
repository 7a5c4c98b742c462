// The listener of screens' answers by method name in the screen tests: every message it hears is written
// down as "name" or "name(value)", in order. The names are those the tests pass as callbacks.
#pragma once

#include "engine/core/Engine.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quiz::test {

class AnswerRecorder : public eng::Component {
    ENG_COMPONENT(AnswerRecorder, eng::Component)
public:
    std::vector<std::string> heard;

    static AnswerRecorder* create(eng::Engine& engine) {
        return engine.createObject("AnswerRecorder")->addComponent<AnswerRecorder>();
    }
    int count(const std::string& message) const {
        return static_cast<int>(std::ranges::count(heard, message));
    }

    static void bindMethods(eng::ClassInfo& c) {
        c.bind("onAnswer", &AnswerRecorder::onAnswer);
        c.bind("onAnswerInt", &AnswerRecorder::onAnswerInt);
        c.bind("onLanguage", &AnswerRecorder::onLanguage);
    }
    void onAnswer() { heard.push_back("onAnswer"); }
    void onAnswerInt(int value) { heard.push_back("onAnswerInt(" + std::to_string(value) + ")"); }
    void onLanguage() { heard.push_back("onLanguage"); }
};

} // namespace quiz::test
