// Keeps the list of sprites with wanted detect tags inside the sphere trigger on its object, in order
// of entry, and answers "the n-th nearest" (which sorts the list nearest first).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class GSprite;

class GSpriteDetector : public eng::Component {
    ENG_COMPONENT(GSpriteDetector, eng::Component)
public:
    // ---- set in the scene ----
    std::vector<std::string> detectTargetTags;

    std::vector<eng::Ref<GSprite>> spriteList;

    void setDetectRange(float range);
    void setActive(bool isActive);
    int getTargetCount() const { return int(spriteList.size()); }
    GSprite* getTarget(int index) const;
    GSprite* getTargetAtNear(int priority);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

private:
    void dropDestroyed();
    void sortByDistance();
    bool accepts(const GSprite& sprite) const;
    bool listed(const GSprite& sprite) const;
};
