/*
 * Text is measured by adding up glyph figures from the template mesh's font, and drawn by handing
 * out pooled meshes one after another. A drawing pass begins with beginDrawText, which switches
 * the old meshes off and rewinds usingFontIndex; each updateDrawText call then takes the next
 * mesh. Opacity lives in the colours of the active meshes, so it has to be applied again after a
 * pass, because updateDrawText overwrites the whole colour.
 */
#include "scenekit/GDialogueDynamicFont.h"

#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>

void GDialogueDynamicFont::initFont(eng::Object* dialogueObject) { dialogueObj = dialogueObject; }

void GDialogueDynamicFont::prepareText(const std::string& text) {
    // The mesh asks its font for every glyph of the text, so all of them measure.
    if (eng::TextMesh* t = textFontPrefab.get()) t->setText(text);
}

// Reads through the template, so both measuring methods return 0 before they get here when it is
// missing. With a characterSize of 20 the factor is 2, and advances adding up to 25 measure 50.
float GDialogueDynamicFont::glyphScale() const { return textFontPrefab->characterSize / 10; }

float GDialogueDynamicFont::getStringWidth(const std::string& text) {
    eng::TextMesh* t = textFontPrefab.get();
    if (!t || !t->font()) return 0;
    float sum = 0;
    for (char32_t c : eng::Utf8::decode(text))
        if (auto g = t->font()->characterInfo(c, t->fontSize(), t->fontStyle())) sum += g->advance;
    return sum * glyphScale();
}

float GDialogueDynamicFont::getStringHeight(const std::string& text) {
    eng::TextMesh* t = textFontPrefab.get();
    if (!t || !t->font()) return 0;
    float tallest = 0;
    // An empty string is measured as a single "0", so a blank line still gets a height.
    for (char32_t c : eng::Utf8::decode(text.empty() ? std::string("0") : text))
        if (auto g = t->font()->characterInfo(c, t->fontSize(), t->fontStyle()))
            tallest = std::max(tallest, std::abs(g->height));
    return tallest * glyphScale();
}

eng::TextMesh* GDialogueDynamicFont::pooled(size_t index) const {
    return index < textFontPool.size() ? textFontPool[index].get() : nullptr;
}

void GDialogueDynamicFont::setDrawTextOpacity(float alpha) {
    // Stops at the first inactive mesh, which works only while the active ones stay together at
    // the front of the pool.
    for (size_t i = 0; eng::TextMesh* t = pooled(i); ++i) {
        if (!t->object().activeSelf()) break;
        t->color.a = alpha;
    }
}

void GDialogueDynamicFont::beginDrawText(int totalLineCount) {
    // Meshes destroyed from outside leave the pool rather than leave a hole in it.
    std::erase_if(textFontPool, [](const eng::Ref<eng::TextMesh>& r) { return !r; });
    // One mesh a line is just the starting stock: 3 lines cut into 5 coloured runs make
    // updateDrawText add 2 more.
    while (textFontPool.size() < static_cast<size_t>(std::max(0, totalLineCount))) {
        eng::TextMesh* t = newMesh();
        if (!t) break;
        textFontPool.push_back(t);
    }
    usingFontIndex = 0;
    // Relies on the erase above, since an empty slot would end this loop early and leave later
    // meshes showing.
    for (size_t i = 0; eng::TextMesh* t = pooled(i); ++i) {
        if (!t->object().activeSelf()) break;
        t->setText("");
        t->object().setActive(false);
    }
}

// The line index is ignored because meshes are taken per run, not per line.
void GDialogueDynamicFont::updateDrawText(int, const std::string& text, float x, float y,
                                          eng::Color textColor) {
    eng::TextMesh* t = pooled(static_cast<size_t>(usingFontIndex));
    if (!t) {
        t = newMesh();
        if (!t) return;
        textFontPool.push_back(t);
    }
    ++usingFontIndex;
    t->object().setActive(true);
    t->setText(text);
    t->color = textColor;
    t->transform().setLocalPosition({x, y, 0});
}

eng::TextMesh* GDialogueDynamicFont::newMesh() {
    eng::TextMesh* prefab = textFontPrefab.get();
    if (!prefab) return nullptr;
    eng::Object* parent = dialogueObj ? dialogueObj.get() : &object();
    eng::Object* copy = engine().instantiate(&prefab->object(), parent);
    if (!copy) return nullptr;
    // The local placement is reset so that the x and y set later count from the parent's origin,
    // at the parent's own scale.
    copy->setParent(parent);
    copy->transform().setLocalPosition({0, 0, 0});
    copy->transform().setLocalRotation(eng::Quat(1, 0, 0, 0));
    copy->transform().setLocalScale({1, 1, 1});
    eng::TextMesh* t = copy->getComponent<eng::TextMesh>();
    if (t) t->setText("");
    copy->setActive(false);
    return t;
}

void GDialogueDynamicFont::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("textFontPrefab", textFontPrefab);
    v("dialogueObj", dialogueObj);
    v("textFontPool", textFontPool);
    v("usingFontIndex", usingFontIndex);
}
