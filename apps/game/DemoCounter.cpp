/*
 * Shows a running count of taps in one label and answers Escape in another, skipping whichever
 * label is not there.
 */
#include "apps/game/DemoCounter.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"

#include <string>

namespace quiz {

void DemoCounter::onTap() {
    // Counted before the label is looked up, so taps() stays right without one.
    ++taps_;
    if (ui::Label* l = countLabel.get()) l->setText("點擊 Clicks: " + std::to_string(taps_));
}

void DemoCounter::update() {
    if (!engine().input().escapeDown()) return;
    if (ui::Label* l = statusLabel.get()) l->setText("返回鍵 Back key (Escape)");
}

void DemoCounter::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("countLabel", countLabel, eng::FieldVisitor::Required);
    v("statusLabel", statusLabel, eng::FieldVisitor::Required);
}

} // namespace quiz
