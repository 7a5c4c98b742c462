// Downloads pictures by address for the screens (ranking avatars), scales each to the size its first
// caller asked for and keeps it, by address, until ReleaseTextures. One kept object,
// "_TamberlynDownload", made on first use. At most three downloads run at once, started in the order
// asked; an address is never fetched twice while it is cached or loading. Every caller gets the message
// `callback` with a TextureAnswer {tag, texture}; the texture is none when there was no picture.
//
// Scaling is bilinear and spreads the target rows over the engine's worker threads, which see only the
// pictures' raw rows (each slice reads bytes as floats and writes its own rows back as bytes); texture
// objects stay on the main thread.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/msg/Record.h"
#include "engine/render/Texture.h"

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class WebRequest;
}

class TamberlynDownload : public eng::Component {
    ENG_COMPONENT(TamberlynDownload, eng::Component)
public:
    static constexpr const char* GAME_OBJECT_NAME = "_TamberlynDownload";
    // Downloads running at once.
    static constexpr int MAX_LOADING = 3;
    // Avatar addresses come from server answers: what one may make us hold before it is scaled.
    static constexpr eng::Texture::Limits PICTURE_LIMITS{
        .maxBytes = 1 << 20, .maxWidth = 1024, .maxHeight = 1024};

    struct TextureLoadRequest {
        std::string imageURL;
        eng::Ref<eng::Object> listener; // none: the request is dropped unanswered once its address is cached
        std::string callback;
        std::string tag; // given back to the caller
    };

    struct TextureLoad {
        bool loadingState = false; // false: waiting, true: started
        std::string imageURL;
        std::shared_ptr<eng::WebRequest> www; // the running transfer; cleared by ReleaseTextures
        int width = -1;                       // target size; -1: the picture's own
        int height = -1;
    };
    using Load = std::shared_ptr<TextureLoad>;

    // The rows [start, end) of one scaling slice.
    struct ThreadData {
        int start;
        int end;
        ThreadData(int s, int e) : start(s), end(e) {}
    };

    // What a caller receives: its tag and the texture (none when the download gave no picture).
    struct TextureAnswer : eng::Record {
        std::string tag;
        eng::Ref<eng::Texture> texture;
    };

    // Queues the request; starts a download unless the address is cached or already loading. A later
    // request for the same address gets the texture at the size of the first one.
    static void LoadTexture(const std::string& tag, const std::string& imageURL, eng::Object* listener,
                            const std::string& callback, int width, int height);
    // Destroys every cached texture and stops every download; their results are thrown away. Waiting
    // requests stay queued and are answered only if their address is asked for again.
    static void ReleaseTextures();
    static TamberlynDownload& Instance();

    // A new 24-bit texture of newWidth x newHeight (a size below 1 counts as 1), or null when no such
    // texture can be made. Main thread only: one scaling runs at a time.
    static eng::Texture* ThreadedScale(const eng::Texture* tex, int newWidth, int newHeight,
                                       bool useBilinear);
    // Row workers over the shared scaler fields; each writes only its own rows.
    static void BilinearScale(ThreadData data);
    static void PointScale(ThreadData data);
    static eng::Color ColorLerpUnclamped(eng::Color c1, eng::Color c2, float value);

    // An address this downloader may fetch: absolute https with a host, or http to a loopback host.
    static bool isAllowedAddress(const std::string& imageURL);

    std::vector<TextureLoadRequest> textureLoadRequestQueue;
    std::unordered_map<std::string, eng::Ref<eng::Texture>> textureTable; // none: no picture there
    std::list<Load> textureLoadList;
    std::unordered_map<std::string, Load> textureLoadTable;

protected:
    void update() override;

private:
    static eng::Singleton<TamberlynDownload> single;
    static eng::ResetRegistry::Hook resetHook;

    // The scaler's shared state, read by its workers: the source's raw rows (read as floats by the
    // slices) and the result's raw rows (each slice writes its own).
    static inline const uint8_t* srcBytes = nullptr;
    static inline size_t srcStep = 3; // bytes a source pixel
    static inline uint8_t* dstBytes = nullptr;
    static inline int w = 0;
    static inline int h = 0;
    static inline float ratioX = 0;
    static inline float ratioY = 0;
    static inline int w2 = 0;

    void init();
    void startWaitingLoads();
    void answerCachedRequests();
    eng::Routine download(Load load);
    // The picture of a finished transfer, scaled to the load's size; none when there is no picture.
    eng::Ref<eng::Texture> pictureOf(const TextureLoad& load) const;
    void forget(const Load& load);

    // The target rows in `cores` slices on the engine's worker pool; the calling thread does the last.
    static void scaleRows(eng::Engine& engine, bool useBilinear, int cores, int targetHeight);
};
