// Plays a named animation a number of times through an animation back-end (a Player) and tells a
// listener by method name when the last pass has ended.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

class GAnimationMedley : public eng::Component {
    ENG_COMPONENT(GAnimationMedley, eng::Component)
public:
    class Player : public eng::Component {
        ENG_COMPONENT(Player, eng::Component)
    public:
        virtual void playOnce(const std::string& name) = 0;
        virtual float getDuration(const std::string& name) = 0;
        virtual void setSpeedRate(const std::string& name, float speedRate) = 0;
    };

    // ---- set in the scene ----
    eng::Ref<Player> medleyPlayer;
    bool automaticallyUpdate = true;
    bool ignoreTimeScale = false;
    eng::Ref<eng::Object> listener;
    std::string callbackOnEnd;

    std::optional<std::string> currentAnimation;
    int playTimes = 0;
    int playTimesCount = 0;
    float timeCount = 0;
    float speedRate = 1;
    double timeStamp = 0; // real time of the last step

    void play(const std::string& name, int times);
    const std::optional<std::string>& getCurrent() const { return currentAnimation; }
    void setSpeedRate(float rate);
    void updateAnimation();

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void update() override;

private:
    float step();
    void endPass(Player& player);
};
