// The animation back-end of a medley over one of the engine's animation components: the state-machine
// animator or the clip player. A missing component makes every call do nothing.
#pragma once

#include "engine/core/Ref.h"
#include "scenekit/GAnimationMedley.h"

namespace eng {
class Animator;
class ClipAnimation;
} // namespace eng

class GAnimationPlayer : public GAnimationMedley::Player {
    ENG_COMPONENT(GAnimationPlayer, GAnimationMedley::Player)
public:
    enum class Type { StateAnimator = 0, ClipAnimation = 1 };

    // ---- set in the scene ----
    Type playerType = Type::StateAnimator;
    eng::Ref<eng::Animator> stateAnimator;
    eng::Ref<eng::ClipAnimation> clipAnimation;
    float speedRate = 1;

    void playOnce(const std::string& name) override;
    float getDuration(const std::string& name) override;
    void setSpeedRate(const std::string& name, float rate) override;

    void visitFields(eng::FieldVisitor& v) override;
};
