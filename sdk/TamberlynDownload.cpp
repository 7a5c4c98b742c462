#include "sdk/TamberlynDownload.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>

namespace {
// The pixels as floats into `out`, row after row from the bottom as getPixels gives them, but read
// straight from the raw rows: pixel by pixel costs more than the whole bilinear pass.
void readPixels(const eng::Texture& tex, std::vector<eng::Color>& out) {
    static const std::array<float, 256> unit = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) values[size_t(i)] = float(i) / 255.0f;
        return values;
    }();
    const std::vector<uint8_t>& bytes = tex.data();
    const bool alpha = tex.format() == eng::Texture::Format::RGBA32;
    const size_t step = alpha ? 4 : 3;
    out.clear();
    out.reserve(size_t(tex.width()) * tex.height());
    for (size_t p = 0; p + step <= bytes.size(); p += step)
        out.push_back(
            {unit[bytes[p]], unit[bytes[p + 1]], unit[bytes[p + 2]], alpha ? unit[bytes[p + 3]] : 1.0f});
}
} // namespace

eng::Singleton<TamberlynDownload> TamberlynDownload::single{
    GAME_OBJECT_NAME, eng::Singleton<TamberlynDownload>::Kept,
    [](TamberlynDownload& downloader) { downloader.init(); }};
eng::ResetRegistry::Hook TamberlynDownload::resetHook([] {
    texColors = {};
    newColors = {};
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
    // The scaler keeps its arrays between the pictures of a page; a page that lets go of its
    // pictures lets go of them too.
    texColors = {};
    newColors = {};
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
    readPixels(*tex, texColors);
    newColors.assign(size_t(newWidth) * newHeight, eng::Color{});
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
    scaleRows(useBilinear, cores, newHeight);

    result->setPixels(newColors);
    result->apply();
    return result;
}

void TamberlynDownload::scaleRows(bool useBilinear, int cores, int targetHeight) {
    void (*worker)(ThreadData) = useBilinear ? &BilinearScale : &PointScale;
    {
        std::lock_guard lock(mutex);
        finishCount = 0;
    }
    const int slice = targetHeight / cores;
    std::vector<std::thread> threads;
    threads.reserve(size_t(cores - 1));
    for (int k = 0; k < cores - 1; ++k) {
        const ThreadData data(slice * k, slice * (k + 1));
        try {
            threads.emplace_back(runSlice, worker, data);
        } catch (const std::system_error&) {
            runSlice(worker, data); // no thread to spare: do the slice here
        }
    }
    runSlice(worker, ThreadData(slice * (cores - 1), targetHeight));
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [cores] { return finishCount >= cores; });
    }
    for (std::thread& t : threads) t.join();
}

void TamberlynDownload::runSlice(void (*worker)(ThreadData), ThreadData data) {
    try {
        worker(data);
    } catch (...) {
        // Still counted below: a lost slice must not leave the main thread waiting for ever.
    }
    {
        std::lock_guard lock(mutex);
        ++finishCount;
    }
    finished.notify_all();
}

void TamberlynDownload::BilinearScale(ThreadData data) {
    for (int y = data.start; y < data.end; ++y) {
        const float fy = float(y) * ratioY;
        const int yFloor = std::min(int(std::floor(fy)), h - 1);
        // Neighbours are clamped to the picture, so one-pixel sides read their own edge.
        const size_t row0 = size_t(yFloor) * w;
        const size_t row1 = size_t(std::min(yFloor + 1, h - 1)) * w;
        const float yLerp = fy - float(yFloor);
        for (int x = 0; x < w2; ++x) {
            const float fx = float(x) * ratioX;
            const int xFloor = std::min(int(std::floor(fx)), w - 1);
            const int x1 = std::min(xFloor + 1, w - 1);
            const float xLerp = fx - float(xFloor);
            const eng::Color top = ColorLerpUnclamped(texColors[row0 + xFloor], texColors[row0 + x1], xLerp);
            const eng::Color bottom =
                ColorLerpUnclamped(texColors[row1 + xFloor], texColors[row1 + x1], xLerp);
            newColors[size_t(y) * w2 + x] = ColorLerpUnclamped(top, bottom, yLerp);
        }
    }
}

void TamberlynDownload::PointScale(ThreadData data) {
    for (int y = data.start; y < data.end; ++y) {
        const size_t row = size_t(w) * std::min(int(ratioY * float(y)), h - 1);
        for (int x = 0; x < w2; ++x) {
            const int column = std::min(int(ratioX * float(x)), w - 1);
            newColors[size_t(y) * w2 + x] = texColors[row + column];
        }
    }
}

eng::Color TamberlynDownload::ColorLerpUnclamped(eng::Color c1, eng::Color c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}
