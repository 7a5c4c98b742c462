/*
 * Checks that a click message, sent by name with a reference to the button, ends up in the
 * engine's log with the button's name. The reference may outlive its button, in which case the
 * name is logged as empty.
 */
#include "core/DevelopTest.h"

#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

namespace quiz::test {
namespace {

class DevelopTestComponent : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tester = e().createObject("DevelopTest")->addComponent<DevelopTest>();
        frame();
    }
    DevelopTest* tester = nullptr;
};

TEST_F(DevelopTestComponent, ClickLogsTheButtonName) {
    eng::Object* button = e().createObject("BtnStart");
    tester->object().sendMessage("onBtnClicked", eng::Ref<eng::Object>(button));
    EXPECT_TRUE(e().log().contains("onBtnClicked = BtnStart"));
}

TEST_F(DevelopTestComponent, ClickFromAGoneButtonLogsAnEmptyName) {
    eng::Object* button = e().createObject("BtnGone");
    eng::Ref<eng::Object> ref(button);
    e().destroy(button);
    frame();
    tester->object().sendMessage("onBtnClicked", ref);
    const auto lines = e().log().lines();
    // Looks for a whole line equal to this text; a substring search would also accept a line that
    // goes on with a name.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "onBtnClicked = "), lines.end());
}

} // namespace
} // namespace quiz::test
