/*
 * Builds a wait whose whole effect is its duration d.
 */
#include "actions/CCDelayTime.h"

std::shared_ptr<CCDelayTime> CCDelayTime::create(float d) {
    auto action = std::make_shared<CCDelayTime>();
    action->initWithDuration(d);
    return action;
}
