// The game's popup as a player reads it: the window shown (untitled or titled), its text and its buttons
// in answer order; and the road step that answers it once it has opened in full.
#pragma once

#include "apps/game/RoadKit.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class MenuPopup;

namespace quiz {

struct OpenPopup {
    const MenuPopup* popup = nullptr;
    bool titled = false;

    // The popup open now, or none.
    static OpenPopup find();
    explicit operator bool() const { return popup != nullptr; }

    // No action runs on the object.
    static bool idle(const eng::Object* object);

    const eng::Object* window() const;
    // Opened in full: the window's scale-in and the mask's fade done.
    bool settled() const;
    const ui::Label* message() const;
    std::string text() const;

    // The shown buttons in answer order: OK alone, or Yes then No.
    std::vector<std::pair<const eng::Object*, const ui::Label*>> buttons() const;
    const eng::Object* button(size_t answer) const;
    // Its picture's widgets: the title when titled, the text, each shown button and its caption.
    RoadKit::Widgets widgets() const;

    // The popup opened in full with this text (any text when none is given) and this many buttons.
    static std::function<bool()> showing(std::function<std::string()> text, size_t buttons);
    // Taps the button `answer` of the popup once it shows so.
    static RoadStep answer(RoadKit& kit, std::string name, std::function<std::string()> text, size_t buttons,
                           size_t answer);
};

} // namespace quiz
