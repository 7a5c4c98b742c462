// The game's textures as SDL textures: uploaded on first draw and again whenever the texture was
// applied since; dropped once the texture is destroyed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when it cannot be uploaded.
    SDL_Texture* get(Texture& texture);
    // Forgets the textures that are gone (once a frame).
    void sweep();

private:
    struct Entry {
        Ref<Texture> source;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
    };
    bool upload(const Texture& texture, Entry& entry);

    SDL_Renderer* renderer_;
    std::map<uint64_t, Entry> entries_; // by the texture's entity index and generation
};

} // namespace eng
