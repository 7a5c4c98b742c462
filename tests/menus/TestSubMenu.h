// A sub menu of the hub tests: it keeps the sub-menu contract with the shared animations (its
// background drops in when it is pushed, slides up on its exits) and writes every call the hub makes on
// it, and every callback it hears, into a journal the test reads. A child object answers the back key,
// as every sub menu's screens do.
#pragma once

#include "menus/MenuBehaviour.h"

#include <string>
#include <vector>

namespace quiz::test {

class TestSubMenu : public MenuBehaviour {
    ENG_COMPONENT(TestSubMenu, MenuBehaviour)
public:
    static constexpr int STATE_ANIMATING = 0;
    static constexpr int STATE_READY = 1;

    // A menu under `parent` (a hub slot or any object of a UI tree) with a background of `bgSize`.
    static TestSubMenu* build(eng::Object& parent, std::string name, std::vector<std::string>& journal,
                              eng::Vec2 bgSize = {720, 900});

    bool isMenuOperable() override;
    void backMenuHome() override;
    void gotoAnotherMenu(MenuBehaviour* another) override;
    void onComeFromAnotherMenu(MenuBehaviour* another) override;
    void refreshValue() override { note("refreshValue"); }
    void onSelfMenuPressed() override { note("onSelfMenuPressed"); }

    // The shared animations, opened for the tests.
    using MenuBehaviour::animateBGIn;
    using MenuBehaviour::animateTitleItemIn;
    using MenuBehaviour::animateTitleItemOut;
    using MenuBehaviour::animateTitleItemOutIn;
    using MenuBehaviour::itemMoveIn;
    using MenuBehaviour::itemMoveOut;

    void onNext(eng::Arg param);
    void onEntered();
    void onExitHome();
    void onExitToAnother();
    void setMenuType(int type) { note("setMenuType(" + std::to_string(type) + ")"); }

    int state = STATE_READY;
    ui::Widget* background = nullptr;
    std::vector<std::string>* journal = nullptr;

    static void bindMethods(eng::ClassInfo& c);

protected:
    void onLevelAdded() override;

private:
    void note(const std::string& entry) const;

    MenuBehaviour* anotherMenuStamp = nullptr;
    bool comeFromAnotherMenu = false;
};

// Writes "name: onAndroidBackKeyPressed" into the journal of its menu.
class BackKeyListener : public eng::Component {
    ENG_COMPONENT(BackKeyListener, eng::Component)
public:
    std::vector<std::string>* journal = nullptr;
    void onAndroidBackKeyPressed();
    static void bindMethods(eng::ClassInfo& c);
};

} // namespace quiz::test
