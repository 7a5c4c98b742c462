// The dialogue's font back-end on the engine's dynamic font: measures glyphs through a template text
// mesh and draws each coloured run with a text mesh from a pool under the dialogue. Pooled meshes are
// switched off, never destroyed; the active ones are always the front of the pool.
#pragma once

#include "engine/render/TextMesh.h"
#include "scenekit/GDialogue.h"

#include <vector>

class GDialogueDynamicFont : public GDialogue::Font {
    ENG_COMPONENT(GDialogueDynamicFont, GDialogue::Font)
public:
    eng::Ref<eng::TextMesh> textFontPrefab;
    eng::Ref<eng::Object> dialogueObj;
    std::vector<eng::Ref<eng::TextMesh>> textFontPool;
    int usingFontIndex = 0;

    void initFont(eng::Object* dialogueObject) override;
    void prepareText(const std::string& text) override;
    float getStringWidth(const std::string& text) override;
    float getStringHeight(const std::string& text) override;
    void setDrawTextOpacity(float alpha) override;
    void beginDrawText(int totalLineCount) override;
    void updateDrawText(int lineIndex, const std::string& text, float x, float y,
                        eng::Color textColor) override;
    void endDrawText() override {}

    void visitFields(eng::FieldVisitor& v) override;

private:
    // Scale from glyph units to the mesh's local units.
    float glyphScale() const;
    eng::TextMesh* newMesh();
    eng::TextMesh* pooled(size_t index) const;
};
