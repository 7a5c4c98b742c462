/*
 * Fills one ranking row and settles which face it shows: a rank portrait, a picture the entry
 * already holds, or a loading mark while one is fetched. dataStamp is set only in that last case
 * and names the entry the row waits for. The downloader's answer comes back through
 * onLoadHeadImage, which uses the tag to find the entry and dataStamp to decide whether to draw.
 * loadHeadImage is a separate route that fetches across frames and keeps its request in
 * imageLoadWWW so that it can be cancelled.
 */
#include "menus/StructRankingDetailItem.h"

#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/Transport.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <charconv>

namespace {

constexpr const char* kWebScheme = "http";
constexpr char kTagSeparator = '|';

void show(const eng::Ref<eng::Object>& part, bool visible) {
    if (eng::Object* o = part.get()) o->setActive(visible);
}

// The prefix test accepts "https" as well. An empty address or another icon type falls back to a
// portrait.
bool hasAvatar(const RankingDetailItemData& entry) {
    return entry.iconType == 1 && entry.imageURL.starts_with(kWebScheme);
}

} // namespace

void StructRankingDetailItem::bindMethods(eng::ClassInfo& c) {
    // The name must stay equal to the string setItemData passes to LoadTexture.
    c.bind("onLoadHeadImage", &StructRankingDetailItem::onLoadHeadImage);
}

void StructRankingDetailItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("headSprites", headSprites, R);
    v("headLoadingObj", headLoadingObj, R);
    v("headRender", headRender, R);
    v("nameLabel", nameLabel, R);
    v("scoreLabel", scoreLabel, R);
    v("rankingLabel", rankingLabel, R);
}

eng::Rect StructRankingDetailItem::getItemRange() {
    if (!box) box = object().getComponentInChildren<eng::BoxCollider>();
    return colliderRange(box.get());
}

std::string StructRankingDetailItem::headImageTag(int index, const std::string& imageURL) {
    return std::to_string(index) + kTagSeparator + imageURL;
}

std::optional<StructRankingDetailItem::Tag> StructRankingDetailItem::readTag(const std::string& tag) {
    // The first separator is the right one even if the address contains more, since the index
    // before it is a number.
    const size_t separator = tag.find(kTagSeparator);
    if (separator == std::string::npos) return std::nullopt;
    int index = 0;
    const char* end = tag.data() + separator;
    const auto [at, error] = std::from_chars(tag.data(), end, index);
    // The whole part before the separator must be a number: "12|a" gives index 12, while "12x|a"
    // stops early and "|a" fails to parse. "-1|a" does parse, and answeredEntry turns it down by
    // range.
    if (error != std::errc() || at != end) return std::nullopt;
    return Tag{index, tag.substr(separator + 1)};
}

// Entries keep their place in the list (`ranking` is the place + 1); one bound from elsewhere is
// looked for.
int StructRankingDetailItem::positionOf(const Data& entry) {
    const auto& datas = GameSystem::Sys()->rankingDatas;
    if (!datas) return -1;
    const int place = entry.ranking - 1;
    // Compares the object's identity, not its content. Ranking 5 is tried at index 4 first, and
    // the range test keeps a ranking of 0 from reading index -1.
    if (place >= 0 && place < static_cast<int>(datas->size()) && (*datas)[size_t(place)].get() == &entry)
        return place;
    for (size_t i = 0; i < datas->size(); ++i)
        if ((*datas)[i].get() == &entry) return static_cast<int>(i);
    return -1;
}

void StructRankingDetailItem::setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) {
    auto entry = std::dynamic_pointer_cast<Data>(data);
    if (!entry) {
        eng::Log::write("StructRankingDetailItem: setItemData without a ranking entry");
        return;
    }
    dataIndex = positionOf(*entry);
    if (ui::Label* l = nameLabel.get()) l->setText(entry->name);
    if (ui::Label* l = scoreLabel.get()) l->setText(entry->score);
    if (ui::Label* l = rankingLabel.get()) l->setText("NO." + std::to_string(entry->ranking));
    // Ends any earlier wait before the face is chosen, so a late answer for the previous entry
    // cannot draw over this one.
    dataStamp.reset();
    if (!hasAvatar(*entry)) {
        showRank(entry->sylaRank > 0 ? entry->sylaRank : GameSystem::Sys()->gameSylaRank);
        return;
    }
    // A picture stored by an earlier answer is reused without another request.
    if (eng::Texture* picture = entry->image.get()) {
        showPicture(*picture);
        return;
    }
    // Set before the request goes out, so that the answer finds the row waiting for this entry.
    dataStamp = entry;
    for (const eng::Ref<ui::Sprite>& head : headSprites)
        if (ui::Sprite* s = head.get()) s->object().setActive(false);
    show(headLoadingObj, true);
    if (headRender) headRender->object().setActive(false);
    TamberlynDownload::LoadTexture(headImageTag(dataIndex, entry->imageURL), entry->imageURL, &object(),
                                   "onLoadHeadImage", HEAD_IMAGE_SIZE, HEAD_IMAGE_SIZE);
}

void StructRankingDetailItem::showPicture(eng::Texture& picture) {
    for (const eng::Ref<ui::Sprite>& head : headSprites)
        if (ui::Sprite* s = head.get()) s->object().setActive(false);
    show(headLoadingObj, false);
    eng::MeshRenderer* renderer = headRender.get();
    if (!renderer) return;
    renderer->object().setActive(true);
    renderer->material().mainTexture = &picture;
    // The first portrait's size becomes the quad's scale, so 96 by 96 gives (96, 96, 1). Without a
    // portrait the scale stays as it was.
    if (const ui::Sprite* first = headSprites.empty() ? nullptr : headSprites.front().get())
        renderer->transform().setLocalScale(
            {static_cast<float>(first->width()), static_cast<float>(first->height()), 1});
}

void StructRankingDetailItem::showRank(int rank) {
    // Ranks count from 1 and the list from 0, so rank 1 shows index 0. A rank outside the list
    // shows no portrait.
    for (size_t i = 0; i < headSprites.size(); ++i)
        if (ui::Sprite* s = headSprites[i].get()) s->object().setActive(static_cast<int>(i) + 1 == rank);
    show(headLoadingObj, false);
    if (headRender) headRender->object().setActive(false);
}

// An answer left waiting from an earlier detail page arrives once a later page asks for the same
// address: its index then means nothing, so the address must match the entry's too.
std::shared_ptr<StructRankingDetailItem::Data>
StructRankingDetailItem::answeredEntry(const std::string& tag) {
    const std::optional<Tag> read = readTag(tag);
    const auto& datas = GameSystem::Sys()->rankingDatas;
    if (!read || !datas || read->index < 0 || read->index >= static_cast<int>(datas->size())) return nullptr;
    const std::shared_ptr<Data>& entry = (*datas)[size_t(read->index)];
    return entry && entry->imageURL == read->imageURL ? entry : nullptr;
}

void StructRankingDetailItem::onLoadHeadImage(std::shared_ptr<TamberlynDownload::TextureAnswer> answer) {
    if (!answer) return;
    const std::shared_ptr<Data> entry = answeredEntry(answer->tag);
    if (!entry) return;
    // Stored even when this row has moved on, so whichever row binds the entry next can show it at
    // once.
    entry->image = answer->texture;
    // An expired wait locks to null, which never equals the entry found above.
    if (dataStamp.lock() != entry) return;
    dataStamp.reset();
    if (eng::Texture* picture = entry->image.get())
        showPicture(*picture);
    else
        showRank(GameSystem::Sys()->gameSylaRank);
}

eng::Routine StructRankingDetailItem::loadHeadImage(std::string imgUrl) {
    // Disposing the old request also ends the routine waiting on it, which sees the disposal and
    // leaves without touching the row.
    if (imageLoadWWW) imageLoadWWW->dispose();
    imageLoadWWW = nullptr;
    // Taken before the wait, since dataStamp may name another entry afterwards. The shared pointer
    // also keeps the entry alive meanwhile.
    const std::shared_ptr<Data> entry = dataStamp.lock();
    eng::Texture* picture = nullptr;
    if (!TamberlynDownload::isAllowedAddress(imgUrl)) {
        eng::Log::write("StructRankingDetailItem: refused address " + imgUrl);
    } else {
        const std::shared_ptr<eng::WebRequest> www = engine().web().get(imgUrl);
        // The local copy keeps the request alive for the check after the wait, even if the member
        // has been replaced.
        imageLoadWWW = www;
        auto over = [www] { return www->isDone() || www->isDisposed(); };
        co_await eng::waitUntil(over);
        // Leaves before imageLoadWWW is cleared below, as it may already hold the newer request.
        if (www->isDisposed()) co_return; // a newer download of this row took over
        picture = www->error().empty() ? sizedHeadImage(www->bytes()) : nullptr;
    }
    imageLoadWWW = nullptr;
    if (picture && entry) entry->image = picture;
    if (picture)
        showPicture(*picture);
    else
        showRank(GameSystem::Sys()->gameSylaRank);
}

eng::Texture* StructRankingDetailItem::sizedHeadImage(std::span<const uint8_t> bytes) {
    eng::Texture* image = eng::Texture::decode(engine(), bytes, TamberlynDownload::PICTURE_LIMITS);
    const ui::Sprite* first = headSprites.empty() ? nullptr : headSprites.front().get();
    // Without a portrait to take a size from, the picture is returned at its decoded size.
    if (!image || !first) return image;
    eng::Texture* sized = TamberlynDownload::ThreadedScale(image, first->width(), first->height(), true);
    // The decoded picture served only as the source for scaling, so it is released here.
    engine().destroyAsset(image);
    return sized;
}

void StructRankingDetailItem::destroyResource() {
    if (imageLoadWWW) imageLoadWWW->dispose();
    imageLoadWWW = nullptr;
    // The row holds an entry only while it waits, so pictures already delivered through
    // onLoadHeadImage stay with their entries.
    if (const std::shared_ptr<Data> entry = dataStamp.lock()) entry->destroyImage();
}
