// The heroine panel's part of the world screen: the world calls these at fixed points of its life and of
// the change between its two states. The panel itself (figures, costume, potions, gauges, reward and
// winks) is not built yet, so each leaves the panel as the scene made it.
#include "menus/MenuWorld.h"

void MenuWorld::panelInitialize() {}

// The level-up animations and particles are hidden when the world is added.
void MenuWorld::panelHideEffects() {}

// The panel replaces the world: the figures and costume of the heroine's rank shown.
void MenuWorld::panelShowOnStateChange() {}

// After the tilt, every frame.
void MenuWorld::panelRefreshRewardButton() {}

// The panel's values, at the end of refreshValue, without animation.
void MenuWorld::panelRefreshValue() {}

// Every frame while the world is top: winks and costume commands.
void MenuWorld::panelLevelUpdate() {}

// The reward button and the potions, in the panel state.
void MenuWorld::panelButtonClicked(eng::Object* /*btnObj*/) {}
