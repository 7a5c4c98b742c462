// The dynamic-font back-end: glyph measuring through the template mesh, the pool of run meshes under
// the dialogue, and opacity on the shown ones.
#include "scenekit/GDialogueDynamicFont.h"

#include "engine/render/DynamicFont.h"
#include "engine/render/TextMesh.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::TextMesh;

// The backend and the dialogue sit on one object and are joined by setDialogueFont, so a test can
// call the backend directly or drive it through setDialogueText.
class GDialogueDynamicFontTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fontAsset = e().createAsset<eng::DynamicFont>();
        eng::Object* templ = e().createObject("TextTemplate");
        templ->setActive(false);
        // Scale 3 and a 30 degree turn are there to be noticed: the run meshes must come out with
        // scale 1 and no rotation, so a mesh that kept the template's transform fails.
        templ->transform().setLocalScale({3, 3, 3});
        templ->transform().setLocalRotation(eng::math::fromEuler({0, 0, 30}));
        prefab = templ->addComponent<TextMesh>();
        prefab->setFont(fontAsset);
        prefab->setFontSize(20);
        prefab->characterSize = 2; // a glyph unit is 0.2 local units

        eng::Object* o = e().createObject("Dialogue");
        backend = o->addComponent<GDialogueDynamicFont>();
        backend->textFontPrefab = prefab;
        dialogue = o->addComponent<GDialogue>();
        dialogue->dialogueSize = {100, 20};
        dialogue->keyWordDefines.push_back({"<r>", "</r>", {1, 0, 0, 1}});
        dialogue->setDialogueFont(backend);
    }

    // Gives the shown meshes in pool order, which is also the order the runs are drawn in.
    // References to destroyed meshes are skipped, so the result may be shorter than the pool.
    std::vector<TextMesh*> active() const {
        std::vector<TextMesh*> out;
        for (const auto& r : backend->textFontPool)
            if (r && r->object().activeSelf()) out.push_back(r.get());
        return out;
    }

    eng::DynamicFont* fontAsset = nullptr;
    TextMesh* prefab = nullptr;
    GDialogueDynamicFont* backend = nullptr;
    GDialogue* dialogue = nullptr;
};

TEST_F(GDialogueDynamicFontTest, MeasuresPreparedGlyphsAtTheTemplatesSizeAndStyle) {
    // Measuring relies on glyphs that prepareText has already requested. Before that call the
    // width is 0, so a layout must prepare its text before it measures.
    EXPECT_FLOAT_EQ(backend->getStringWidth("ab中"), 0) << "glyphs not prepared yet";
    backend->prepareText("ab中");
    EXPECT_EQ(prefab->text(), "ab中");
    // Each Latin glyph advances 10 units and the CJK one 20, so the width is 40 * 0.2 = 8 local
    // units.
    EXPECT_FLOAT_EQ(backend->getStringWidth("ab中"), (10 + 10 + 20) * 0.2f);
    EXPECT_FLOAT_EQ(backend->getStringHeight("a b"), 20 * 0.2f);
    EXPECT_FLOAT_EQ(backend->getStringHeight(" "), 0);

    // Glyphs belong to a style as well as a character: the bold "0" is 12 units wide, not 10, and
    // has to be prepared again after the style changes.
    prefab->setFontStyle(eng::DynamicFont::Style::Bold);
    backend->prepareText("0");
    EXPECT_FLOAT_EQ(backend->getStringWidth("0"), 12 * 0.2f);
    EXPECT_FLOAT_EQ(backend->getStringHeight(""), 20 * 0.2f) << "an empty text measures as \"0\"";
}

// A missing template is tolerated: measures are 0, and begin and update create no mesh, so the
// pool stays empty even though two lines were announced.
TEST_F(GDialogueDynamicFontTest, WithoutTemplateNothingMeasuresOrDraws) {
    backend->textFontPrefab = nullptr;
    backend->prepareText("ab");
    EXPECT_EQ(backend->getStringWidth("ab"), 0);
    EXPECT_EQ(backend->getStringHeight("ab"), 0);
    backend->beginDrawText(2);
    backend->updateDrawText(0, "ab", 1, 2, {});
    EXPECT_TRUE(backend->textFontPool.empty());
}

TEST_F(GDialogueDynamicFontTest, OneMeshPerRunUnderTheDialogueAtTheRunsPlace) {
    // With this anchor the first line starts at the dialogue's origin. "cd" then sits at x = 2
    // glyphs * 10 * 0.2 = 4, and the second line is one line height lower, at y = -20 * 0.2 = -4.
    dialogue->dialogueAnchor = GDialogue::Anchor::TopLeft;
    dialogue->setDialogueText("ab<r>cd</r>[/br]e");
    const std::vector<TextMesh*> shown = active();
    ASSERT_EQ(shown.size(), 4u); // "ab", "cd", "", "e"
    EXPECT_EQ(shown[0]->text(), "ab");
    EXPECT_EQ(shown[1]->text(), "cd");
    EXPECT_EQ(shown[1]->color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(shown[3]->text(), "e");
    EXPECT_EQ(shown[1]->transform().localPosition(), (eng::Vec3{4, 0, 0}));
    EXPECT_EQ(shown[3]->transform().localPosition(), (eng::Vec3{0, -4, 0}));
    for (TextMesh* t : shown) {
        EXPECT_EQ(t->object().parent(), &dialogue->object());
        EXPECT_EQ(t->transform().localScale(), (eng::Vec3{1, 1, 1}));
        EXPECT_NEAR(t->transform().localEulerAngles().z, 0, 1e-4f);
        EXPECT_EQ(t->font(), fontAsset);
        EXPECT_EQ(t->fontSize(), 20);
    }
    // The index counts the meshes handed out in this draw, the one for the empty run after "cd"
    // included.
    EXPECT_EQ(backend->usingFontIndex, 4);
}

TEST_F(GDialogueDynamicFontTest, PoolIsReusedFromTheFrontAndNeverShrinks) {
    dialogue->setDialogueText("a<r>b</r>c[/br]d");
    // Copying the references keeps the identity of the first meshes, so the later comparison can
    // tell a reused mesh from a new one.
    const std::vector<eng::Ref<TextMesh>> first = backend->textFontPool;
    ASSERT_EQ(first.size(), 4u);

    dialogue->setDialogueText("x");
    ASSERT_EQ(backend->textFontPool.size(), 4u);
    EXPECT_TRUE(backend->textFontPool[0].sameAs(first[0]));
    const std::vector<TextMesh*> shown = active();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], first[0].get());
    EXPECT_EQ(shown[0]->text(), "x");
    // Meshes left over from the longer text stay in the pool, but their text is cleared so that no
    // old run remains on them.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(backend->textFontPool[i]->text(), "") << i;
}

// The line count is just a starting size: the new meshes are inactive and none counts as used. A
// text with more runs than lines needs more meshes, as four runs on two lines do above.
TEST_F(GDialogueDynamicFontTest, BeginDrawGrowsThePoolToTheLineCount) {
    backend->beginDrawText(3);
    ASSERT_EQ(backend->textFontPool.size(), 3u);
    EXPECT_TRUE(active().empty());
    EXPECT_EQ(backend->usingFontIndex, 0);
}

TEST_F(GDialogueDynamicFontTest, PoolMeshDestroyedFromOutsideIsReplaced) {
    dialogue->setDialogueText("a[/br]b");
    // The pool does not own its meshes exclusively, so an entry can go dead between draws. The
    // next draw has to fill that place again, and "a" must still come before "b".
    e().destroy(&backend->textFontPool[0]->object());
    frame();
    dialogue->refresh();
    const std::vector<TextMesh*> shown = active();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "a");
    EXPECT_EQ(shown[1]->text(), "b");
}

TEST_F(GDialogueDynamicFontTest, OpacityReachesTheShownMeshesOnly) {
    dialogue->setDialogueText("a[/br]b[/br]c");
    // The shorter text hides the second and third meshes. They keep the alpha of 1 they were drawn
    // with, which shows that the opacity call skips them.
    dialogue->setDialogueText("a");
    dialogue->setDialogueOpacity(0.3f);
    EXPECT_FLOAT_EQ(backend->textFontPool[0]->color.a, 0.3f);
    EXPECT_FLOAT_EQ(backend->textFontPool[1]->color.a, 1);
    dialogue->refresh();
    EXPECT_FLOAT_EQ(backend->textFontPool[0]->color.a, 0.3f) << "redrawn with the dialogue's alpha";
}

} // namespace
} // namespace quiz::test
