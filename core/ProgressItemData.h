// One daily mission or achievement with its tiers, filled by the server client; the progress row of the
// mission menu binds it.
#pragma once

#include "engine/ui/ClickListener.h"
#include "toolkit/GMenuList.h"

#include <string>
#include <vector>

class ProgressItemData : public GMenuList::IDataItem {
public:
    ui::ClickListener::ClickHandler clickDelegate; // rows do nothing when tapped
    int type = 0;                                  // kind of mission or achievement; selects its texts
    int id = 0;                                    // server id
    std::string name;                              // text key of the name (achievements)
    std::string title;                             // text key of the description, "[value]" = amount[0]
    int progress = 0;
    int star = 0;            // tiers completed
    std::vector<int> amount; // target of each tier
    std::vector<int> rewardDimond;
    std::vector<int> rewardCoin;
    int dataIndex = 0;
};
