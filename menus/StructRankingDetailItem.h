// One row of a ranking list: the entry's place, name, score and face. The face is the entry's avatar
// picture when it has one at a web address (downloaded once per detail page and kept by the entry), or
// the heroine-rank portrait of the entry, or the player's own when the entry has none.
//
// A download answer names the entry it was asked for by its index and its address; it is stored only
// in the current list's entry that still has that address, and shown only while this row still waits
// for that very entry, so a row reused for another entry or a list replaced meanwhile is left as it is.
#pragma once

#include "core/RankingDetailItemData.h"
#include "engine/core/Ref.h"
#include "engine/msg/Routine.h"
#include "sdk/TamberlynDownload.h"
#include "toolkit/WidgetScrollView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {
class BoxCollider;
class MeshRenderer;
class Texture;
class WebRequest;
} // namespace eng
namespace ui {
class Label;
class Sprite;
} // namespace ui

class StructRankingDetailItem : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(StructRankingDetailItem, WidgetScrollView::ScrollItem)
public:
    using Data = RankingDetailItemData;
    static constexpr int HEAD_IMAGE_SIZE = 128; // pixels of a downloaded avatar

    // ---- set in the scene ----
    std::vector<eng::Ref<ui::Sprite>> headSprites; // the heroine ranks 1, 2, ... in order
    eng::Ref<eng::Object> headLoadingObj;
    eng::Ref<eng::MeshRenderer> headRender; // a quad whose material shows the avatar
    eng::Ref<ui::Label> nameLabel, scoreLabel, rankingLabel;

    eng::Rect getItemRange() override;
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override;

    // The downloader's answer to this row's request.
    void onLoadHeadImage(std::shared_ptr<TamberlynDownload::TextureAnswer> answer);
    // A direct download of the waited-for entry's avatar across frames, bypassing the downloader's
    // cache (the game itself uses the downloader). Any earlier one of this row is dropped.
    eng::Routine loadHeadImage(std::string imgUrl);
    // Drops the direct download and destroys the waited-for entry's picture.
    void destroyResource();

    // The tag of a download request: the entry's index and its address.
    static std::string headImageTag(int index, const std::string& imageURL);

    int index() const { return dataIndex; }
    // The entry whose avatar the row waits for; null when it waits for none.
    std::shared_ptr<Data> waitingFor() const { return dataStamp.lock(); }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

private:
    struct Tag {
        int index;
        std::string imageURL;
    };
    static std::optional<Tag> readTag(const std::string& tag);
    // The current list's entry an answer is for; null when the list has moved on.
    static std::shared_ptr<Data> answeredEntry(const std::string& tag);
    static int positionOf(const Data& entry);

    // A downloaded picture at the first head sprite's size; null when the bytes hold none within the caps.
    eng::Texture* sizedHeadImage(std::span<const uint8_t> bytes);
    void showPicture(eng::Texture& picture);
    void showRank(int rank);

    int dataIndex = -1;
    eng::Ref<eng::BoxCollider> box;
    std::weak_ptr<Data> dataStamp;
    std::shared_ptr<eng::WebRequest> imageLoadWWW;
};
