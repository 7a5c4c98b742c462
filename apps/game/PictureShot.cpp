/*
 * Joins a frame's picture with the areas to be looked at, checks it once while the shot is being
 * built, and keeps the problems found so that they can be printed later as one line.
 */
#include "apps/game/PictureShot.h"

#include "apps/game/DrawnTextCheck.h"

namespace quiz {

PictureShot PictureShot::take(std::string screen, eng::Screenshot picture, std::vector<PictureCheck::Area> widgets,
                              const eng::Letterbox& letterbox, const eng::Screenshot& before) {
    // Taken before `widgets` is moved from, and before the labels join the same list.
    const size_t count = widgets.size();
    PictureShot shot{std::move(screen), std::move(picture), std::move(widgets), count, {}};
    for (PictureCheck::Area& label : DrawnTextCheck::labels(letterbox)) shot.areas.push_back(std::move(label));
    shot.problems = PictureCheck::check(shot.picture, before, shot.areas);
    return shot;
}

std::string PictureShot::problemText() const {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : "; ") + problem;
    return text;
}

} // namespace quiz
