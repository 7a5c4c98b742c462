// The state-machine animator, as a timing model: layers of named states, each with a length and
// whether it loops. Each layer stands in one state at a time and advances its time every frame by the
// frame time x speed; a looping state wraps, another holds at its length. Nothing of it is drawn.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Animator : public Component {
    ENG_COMPONENT(Animator, Component)
public:
    struct State {
        std::string name;
        float length = 0; // seconds
        bool loop = false;
        void visitFields(FieldVisitor& v);
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        void visitFields(FieldVisitor& v);
    };

    std::vector<Layer> layers;

    // The first layer holding a state of this name plays it from time 0; the others keep theirs.
    void play(std::string_view name);

    // Of a layer's current state: "" / 0 / 0 for a layer out of range or without states.
    std::string currentStateName(int layer) const;
    float currentStateLength(int layer) const;
    float currentStateTime(int layer) const;

    float speed() const { return speed_; }
    void setSpeed(float speed); // negative is taken as 0

    void visitFields(FieldVisitor& v) override;

protected:
    void awake() override;
    void update() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;
    };
    // The playing state of each layer, (re)made in each layer's first state when the layers changed
    // size (scene code may set them after the component woke).
    const Playing* playing(int layer) const;
    const State* current(int layer) const;
    void fitPlaying() const;

    float speed_ = 1;
    mutable std::vector<Playing> playing_;
};

} // namespace eng
