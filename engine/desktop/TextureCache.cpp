/*
 * Keeps an SDL texture for each engine texture drawn, and uploads again when the version differs
 * from the one stored. get does the lookup and calls upload; sweep releases entries whose source
 * reference has become empty.
 */
#include "engine/desktop/TextureCache.h"

#include <SDL.h>
#include <vector>

namespace eng {

namespace {
// Index 2 with generation 3 gives 2 * 2^32 + 3. A texture that reuses an index under another
// generation therefore gets its own entry.
uint64_t keyOf(const Texture& t) {
    return (static_cast<uint64_t>(t.entityId().index) << 32) | t.entityId().generation;
}
} // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::get(Texture& texture) {
    Entry& e = entries_[keyOf(texture)];
    if (!e.source) e.source = &texture;
    if (!e.texture || e.version != texture.version()) {
        if (!upload(texture, e)) return nullptr;
        // Recorded only after a successful upload, so a failed one is tried again at the next get.
        e.version = texture.version();
    }
    return e.texture;
}

bool TextureCache::upload(const Texture& texture, Entry& e) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return false;
    // An SDL texture cannot change size, so new dimensions need a new one; with equal dimensions
    // only the pixels are replaced.
    if (!e.texture || e.width != w || e.height != h) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        e.width = w;
        e.height = h;
        if (!e.texture) return false;
    }
    // Rows stay bottom first: the drawer's texture coordinates are the engine's, v up.
    const std::vector<uint8_t>& data = texture.data();
    if (texture.format() == Texture::Format::RGBA32)
        return SDL_UpdateTexture(e.texture, nullptr, data.data(), w * 4) == 0;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // Widens three bytes a pixel to four: pixel 2 is read from byte 6 and written at byte 8. The
    // loop ends with the shorter buffer, and pixels without data stay transparent black.
    for (size_t i = 0, j = 0; j + 2 < data.size() && i + 3 < rgba.size(); i += 4, j += 3) {
        rgba[i] = data[j];
        rgba[i + 1] = data[j + 1];
        rgba[i + 2] = data[j + 2];
        rgba[i + 3] = 255;
    }
    return SDL_UpdateTexture(e.texture, nullptr, rgba.data(), w * 4) == 0;
}

void TextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

} // namespace eng
