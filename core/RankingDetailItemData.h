// One entry of a ranking list, filled by the server client from "game_rank_list". The downloaded avatar
// belongs to the record: it is destroyed with it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "toolkit/GMenuList.h"

#include <string>

class RankingDetailItemData : public GMenuList::IDataItem {
public:
    RankingDetailItemData() = default;
    RankingDetailItemData(const RankingDetailItemData&) = delete;
    RankingDetailItemData& operator=(const RankingDetailItemData&) = delete;
    ~RankingDetailItemData() override;

    // Destroys the downloaded avatar, if any, and forgets it.
    void destroyImage();

    std::string uid;
    std::string name;
    int sylaRank = 0;
    std::string score; // display text of the value
    int ranking = 0;   // 1-based place
    int iconType = 0;  // 1 when the face is an avatar picture
    std::string imageURL;
    eng::Ref<eng::Texture> image;
};
