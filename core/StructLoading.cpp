/*
 * Puts the current language's text on the loading label, doing nothing when the label is missing,
 * and lists the three template references, each marked as required.
 */
#include "core/StructLoading.h"

#include "core/GameSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void StructLoading::resetValue() {
    if (loadTextLabel) loadTextLabel->setText(GameSystem::Sys()->getText("TEXT_NOW_LOADING"));
}

void StructLoading::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("imageObj", imageObj, eng::FieldVisitor::Required);
    v("maskSprite", maskSprite, eng::FieldVisitor::Required);
    v("loadTextLabel", loadTextLabel, eng::FieldVisitor::Required);
}
