#include "core/RankingDetailItemData.h"

#include "engine/core/Engine.h"

// The reference resolves only under the engine that made the picture, so a record outliving its engine
// destroys nothing.
RankingDetailItemData::~RankingDetailItemData() { destroyImage(); }

void RankingDetailItemData::destroyImage() {
    if (eng::Texture* picture = image.get()) eng::Engine::current().destroyAsset(picture);
    image = nullptr;
}
