#include "sdk/TamberlynDownload.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

namespace {
// Byte values as floats, as the texture reads them.
const std::array<float, 256> kUnit = [] {
    std::array<float, 256> values{};
    for (int i = 0; i < 256; ++i) values[size_t(i)] = float(i) / 255.0f;
    return values;
}();

// A slice's copy of the scaler's shared values. Kept in locals, they stay in registers: the slice's
// byte writes could otherwise be the shared values, which would be read again after each one.
struct Slice {
    const uint8_t* src;
    size_t step; // bytes a source pixel
    uint8_t* dst;
    int w, h, w2;
    float ratioX, ratioY;

    eng::Color read(size_t index) const {
        const uint8_t* p = src + index * step;
        return {kUnit[p[0]], kUnit[p[1]], kUnit[p[2]], step == 4 ? kUnit[p[3]] : 1.0f};
    }
    void write(size_t index, eng::Color c) const {
        uint8_t* p = dst + index * 3; // the result is 24-bit
        p[0] = eng::Texture::toByte(c.r);
        p[1] = eng::Texture::toByte(c.g);
        p[2] = eng::Texture::toByte(c.b);
    }
};
} // namespace

eng::Singleton<TamberlynDownload> TamberlynDownload::single{
    GAME_OBJECT_NAME, eng::Singleton<TamberlynDownload>::Kept,
    [](TamberlynDownload& downloader) { downloader.init(); }};
eng::ResetRegistry::Hook TamberlynDownload::resetHook([] {
    srcBytes = nullptr;
    dstBytes = nullptr;
});

// ---- the object ----

TamberlynDownload& TamberlynDownload::Instance() { return single.get(); }

void TamberlynDownload::init() {
    textureLoadRequestQueue.clear();
    textureTable.clear();
    textureLoadList.clear();
    textureLoadTable.clear();
}

bool TamberlynDownload::isAllowedAddress(const std::string& imageURL) {
    return eng::CurlTransport::refusal(imageURL).empty();
}

// ---- requests ----

void TamberlynDownload::LoadTexture(const std::string& tag, const std::string& imageURL,
                                    eng::Object* listener, const std::string& callback, int width,
                                    int height) {
    TamberlynDownload& self = Instance();
    self.textureLoadRequestQueue.push_back({imageURL, listener, callback, tag});
    if (self.textureTable.contains(imageURL) || self.textureLoadTable.contains(imageURL)) return;
    auto load = std::make_shared<TextureLoad>();
    load->imageURL = imageURL;
    load->width = width;
    load->height = height;
    self.textureLoadList.push_back(load);
    self.textureLoadTable.emplace(imageURL, std::move(load));
}

void TamberlynDownload::ReleaseTextures() {
    TamberlynDownload& self = Instance();
    for (auto& [url, texture] : self.textureTable)
        if (eng::Texture* t = texture.get()) self.engine().destroyAsset(t);
    self.textureTable.clear();
    // Clearing `www` tells each running routine that its result is no longer wanted.
    for (const Load& load : self.textureLoadList)
        if (auto www = std::exchange(load->www, nullptr)) www->dispose();
    self.textureLoadList.clear();
    self.textureLoadTable.clear();
}

void TamberlynDownload::update() {
    startWaitingLoads();
    answerCachedRequests();
}

void TamberlynDownload::startWaitingLoads() {
    // Picked first: a routine may finish at once and leave the list while we walk it.
    std::vector<Load> starting;
    int index = 0;
    for (const Load& load : textureLoadList) {
        if (index++ >= MAX_LOADING) break;
        if (!load->loadingState) starting.push_back(load);
    }
    for (const Load& load : starting) {
        load->loadingState = true;
        startRoutine(download(load));
    }
}

void TamberlynDownload::answerCachedRequests() {
    // Taken out before any answer: a callback may ask for more pictures.
    std::vector<std::pair<TextureLoadRequest, eng::Ref<eng::Texture>>> ready;
    std::erase_if(textureLoadRequestQueue, [&](const TextureLoadRequest& request) {
        auto cached = textureTable.find(request.imageURL);
        if (cached == textureTable.end()) return false;
        ready.emplace_back(request, cached->second);
        return true;
    });
    for (auto& [request, texture] : ready) {
        eng::Object* listener = request.listener.get();
        if (!listener) continue;
        auto answer = std::make_shared<TextureAnswer>();
        answer->tag = request.tag;
        answer->texture = texture;
        listener->sendMessage(request.callback, answer);
    }
}

// ---- one download ----

eng::Routine TamberlynDownload::download(Load load) {
    if (!isAllowedAddress(load->imageURL)) {
        eng::Log::write("TamberlynDownload: refused address " + load->imageURL + ": " +
                        eng::CurlTransport::refusal(load->imageURL));
        textureTable[load->imageURL] = nullptr;
        forget(load);
        co_return;
    }
    load->www = engine().web().get(load->imageURL);
    auto over = [load] { return !load->www || load->www->isDone(); };
    co_await eng::waitUntil(over);
    if (load->www) {
        textureTable[load->imageURL] = pictureOf(*load);
        load->www = nullptr;
    }
    forget(load);
}

eng::Ref<eng::Texture> TamberlynDownload::pictureOf(const TextureLoad& load) const {
    const eng::WebRequest& www = *load.www;
    if (!www.error().empty()) {
        eng::Log::write("TamberlynDownload: " + load.imageURL + " failed: " + www.error());
        return nullptr;
    }
    eng::Texture* image = eng::Texture::decode(engine(), www.bytes(), PICTURE_LIMITS);
    if (!image) {
        eng::Log::write("TamberlynDownload: " + load.imageURL + " holds no usable picture");
        return nullptr;
    }
    const int width = load.width == -1 ? image->width() : load.width;
    const int height = load.height == -1 ? image->height() : load.height;
    eng::Texture* scaled = ThreadedScale(image, width, height, true);
    engine().destroyAsset(image);
    return scaled;
}

void TamberlynDownload::forget(const Load& load) {
    // By identity: after a release the list may hold a newer download of the same address.
    textureLoadList.remove(load);
    if (auto it = textureLoadTable.find(load->imageURL); it != textureLoadTable.end() && it->second == load)
        textureLoadTable.erase(it);
}

// ---- scaling ----

eng::Texture* TamberlynDownload::ThreadedScale(const eng::Texture* tex, int newWidth, int newHeight,
                                               bool useBilinear) {
    if (!tex || tex->width() < 1 || tex->height() < 1) return nullptr;
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    eng::Engine& engine = eng::Engine::current();
    eng::Texture* result = eng::Texture::create(engine, newWidth, newHeight, eng::Texture::Format::RGB24);
    if (!result) return nullptr;

    const int width = tex->width();
    const int height = tex->height();
    srcBytes = tex->data().data();
    srcStep = tex->format() == eng::Texture::Format::RGBA32 ? 4 : 3;
    dstBytes = result->pixelBytes().data();
    if (useBilinear) {
        // A one-pixel side has no neighbour to step towards.
        ratioX = width > 1 ? 1.0f / (float(newWidth) / float(width - 1)) : 0.0f;
        ratioY = height > 1 ? 1.0f / (float(newHeight) / float(height - 1)) : 0.0f;
    } else {
        ratioX = float(width) / float(newWidth);
        ratioY = float(height) / float(newHeight);
    }
    w = width;
    h = height;
    w2 = newWidth;
    const int cores = std::clamp(engine.platform().processorCount, 1, newHeight);
    scaleRows(engine, useBilinear, cores, newHeight);
    srcBytes = nullptr;
    dstBytes = nullptr;
    result->apply();
    return result;
}

void TamberlynDownload::scaleRows(eng::Engine& engine, bool useBilinear, int cores, int targetHeight) {
    void (*worker)(ThreadData) = useBilinear ? &BilinearScale : &PointScale;
    const int slice = targetHeight / cores;
    engine.service<eng::WorkerPool>().run(cores, [&](int k) {
        worker(ThreadData(slice * k, k == cores - 1 ? targetHeight : slice * (k + 1)));
    });
}

void TamberlynDownload::BilinearScale(ThreadData data) {
    const Slice s{srcBytes, srcStep, dstBytes, w, h, w2, ratioX, ratioY};
    for (int y = data.start; y < data.end; ++y) {
        const float fy = float(y) * s.ratioY;
        // fy and fx are never negative: the conversion to int is their floor.
        const int yFloor = std::min(int(fy), s.h - 1);
        // Neighbours are clamped to the picture, so one-pixel sides read their own edge.
        const size_t row0 = size_t(yFloor) * s.w;
        const size_t row1 = size_t(std::min(yFloor + 1, s.h - 1)) * s.w;
        const float yLerp = fy - float(yFloor);
        for (int x = 0; x < s.w2; ++x) {
            const float fx = float(x) * s.ratioX;
            const int xFloor = std::min(int(fx), s.w - 1);
            const int x1 = std::min(xFloor + 1, s.w - 1);
            const float xLerp = fx - float(xFloor);
            const eng::Color top = ColorLerpUnclamped(s.read(row0 + xFloor), s.read(row0 + x1), xLerp);
            const eng::Color bottom = ColorLerpUnclamped(s.read(row1 + xFloor), s.read(row1 + x1), xLerp);
            s.write(size_t(y) * s.w2 + x, ColorLerpUnclamped(top, bottom, yLerp));
        }
    }
}

void TamberlynDownload::PointScale(ThreadData data) {
    const Slice s{srcBytes, srcStep, dstBytes, w, h, w2, ratioX, ratioY};
    for (int y = data.start; y < data.end; ++y) {
        const size_t row = size_t(s.w) * std::min(int(s.ratioY * float(y)), s.h - 1);
        for (int x = 0; x < s.w2; ++x) {
            const int column = std::min(int(s.ratioX * float(x)), s.w - 1);
            s.write(size_t(y) * s.w2 + x, s.read(row + column));
        }
    }
}

eng::Color TamberlynDownload::ColorLerpUnclamped(eng::Color c1, eng::Color c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}
