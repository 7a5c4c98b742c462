/*
 * Keeps the metrics in a service of the engine that starts out with the fixed ones, so current has
 * something to return before any install.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/core/Engine.h"
#include "engine/ui/FixedFontMetrics.h"

namespace ui {

namespace {
struct InstalledMetrics {
    std::shared_ptr<const FontMetrics> metrics = std::make_shared<FixedFontMetrics>();
};
} // namespace

const FontMetrics& FontMetrics::current(eng::Engine& engine) {
    return *engine.service<InstalledMetrics>().metrics;
}

void FontMetrics::install(eng::Engine& engine, std::shared_ptr<const FontMetrics> metrics) {
    // Null is ignored, because current dereferences the pointer unchecked.
    if (metrics) engine.service<InstalledMetrics>().metrics = std::move(metrics);
}

} // namespace ui
