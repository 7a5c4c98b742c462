// The hub as the desktop draws it, headless into a software renderer: logged in over the scripted
// server with the game's own assets, the entertainment menu at hand, and the reading of the picture:
// the window area of a widget and the pixels of a colour in it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/desktop/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "tests/support/ScriptedServer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace quiz::test {

class HubPictureFixture : public ::testing::Test, protected ScriptedServer {
protected:
    static constexpr int kWidth = 360, kHeight = 640;
    // A rectangle of the window, top-left origin.
    struct Area {
        int x0, y0, x1, y1;
    };

    void SetUp() override;
    void TearDown() override;
    void draw();
    const eng::Camera& camera() const;
    // The window area of a widget, or nothing when the clip of its panel cuts it.
    std::optional<Area> wholeArea(const ui::Widget& w) const;
    static Area window(eng::Vec2 lo, eng::Vec2 hi);
    eng::Color pixel(int x, int y) const;
    int pixelsNear(const Area& a, eng::Color colour) const;

    std::unique_ptr<eng::Engine> engine;
    GameMenu* hub = nullptr;
    MenuEntertainment* menu = nullptr;
    bool ttf = false; // without the font library the labels draw in the fallback
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    eng::Screenshot shot;
};

} // namespace quiz::test
