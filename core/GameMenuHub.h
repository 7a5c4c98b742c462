// The calls the game core makes on the hub (the menu scene's header and notices). The hub lives in a
// layer above the core, so the core knows it only through this interface and one slot per engine that
// the hub fills while it exists. The slot is weak: it reads null once the hub's component is gone
// (outside the menu scene), and under any other engine.
#pragma once

#include <string>

namespace eng {
class Entity;
}

class GameMenuHub {
public:
    // The hub of the current engine's scene; null when there is none.
    static GameMenuHub* Instance();
    // The hub puts itself in the slot; `owner` is the component whose life bounds it.
    static void Fill(const eng::Entity& owner, GameMenuHub& hub);
    // Empties the slot when this hub fills it.
    static void Release(const GameMenuHub& hub);

    // Refreshes the whole header (counting smoothly, for the no-argument form).
    virtual void resetValueLabel() = 0;
    virtual void resetValueLabel(bool smooth) = 0;
    virtual void resetHeartLabel(bool smooth) = 0;
    virtual void resetCoinLabel(bool smooth) = 0;
    virtual void resetExpLabel() = 0;
    virtual void refreshHeadIcon() = 0;
    // Queues a toast notice; `delay` seconds are added before the next one shows.
    virtual void scheduleNotice(int iconType, std::string message, float delay) = 0;

protected:
    GameMenuHub() = default;
    GameMenuHub(const GameMenuHub&) = default;
    GameMenuHub& operator=(const GameMenuHub&) = default;
    virtual ~GameMenuHub() = default;
};
