/*
 * Stands in for a real sub menu, so hub tests can follow the calls it receives. Being pushed
 * activates the object and starts the entry animation; each exit starts an animation whose end
 * callback hands control back to the base class. The state blocks further exits while an animation
 * runs. The menu and its back key listener write to one journal owned by the test, which must
 * outlive both.
 */
#include "tests/menus/TestSubMenu.h"

#include "engine/core/Engine.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Panel.h"
#include "scenes/GameMenuPart.h"
#include "toolkit/GAudio.h"

namespace quiz::test {

TestSubMenu* TestSubMenu::build(eng::Object& parent, std::string name, std::vector<std::string>& journal,
                                eng::Vec2 bgSize) {
    eng::Engine& engine = parent.engine();
    eng::Object* o = engine.createObject(std::move(name), &parent);
    o->setLayer(parent.layer());
    o->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = o->addComponent<TestSubMenu>();
    menu->journal = &journal;
    ui::Sprite* bg = ui::Builder::sprite(o, "Background", "test_menu_back", {0, 0}, bgSize);
    ui::Builder::collider(*bg); // presses over the world stop here
    menu->background = bg;
    eng::Object* screen = engine.createObject("Screen", o);
    screen->addComponent<BackKeyListener>()->journal = &journal;
    // The menu starts hidden, and being added to a level is what activates it.
    o->setActive(false);
    return menu;
}

// The animations receive their end callbacks as strings, so those methods have to be bound under
// exactly these names.
void TestSubMenu::bindMethods(eng::ClassInfo& c) {
    c.bind("onNext", &TestSubMenu::onNext);
    c.bind("onEntered", &TestSubMenu::onEntered);
    c.bind("onExitHome", &TestSubMenu::onExitHome);
    c.bind("onExitToAnother", &TestSubMenu::onExitToAnother);
    c.bind("setMenuType", &TestSubMenu::setMenuType);
}

void TestSubMenu::note(const std::string& entry) const {
    if (journal) journal->push_back(object().name() + ": " + entry);
}

bool TestSubMenu::isMenuOperable() { return state != STATE_ANIMATING && object().activeSelf(); }

void TestSubMenu::onLevelAdded() {
    object().setActive(true);
    state = STATE_ANIMATING;
    // Arriving from another menu skips the entry animation and is ready at once. The flag is
    // cleared on use, so the next ordinary push animates again.
    if (comeFromAnotherMenu) {
        comeFromAnotherMenu = false;
        onEntered();
        return;
    }
    animateBGIn(background, {0, 0, 0}, "onEntered", {});
}

void TestSubMenu::onEntered() { state = STATE_READY; }

void TestSubMenu::backMenuHome() {
    note("backMenuHome");
    // The journal entry is written before this check, so a call refused during an animation or on
    // a hidden menu still shows up there.
    if (!isMenuOperable()) return;
    state = STATE_ANIMATING;
    animateBGOut(background, "onExitHome", {});
}

void TestSubMenu::gotoAnotherMenu(MenuBehaviour* another) {
    note("gotoAnotherMenu(" + (another ? another->object().name() : std::string("null")) + ")");
    if (!isMenuOperable()) return;
    // The end callback is given no arguments, so the target waits here until the exit animation is
    // over.
    anotherMenuStamp = another;
    state = STATE_ANIMATING;
    animateBGOut(background, "onExitToAnother", {});
}

void TestSubMenu::onComeFromAnotherMenu(MenuBehaviour* another) {
    note("onComeFromAnotherMenu(" + (another ? another->object().name() : std::string("null")) + ")");
    comeFromAnotherMenu = true;
}

void TestSubMenu::onExitHome() { finishBackHome(); }

void TestSubMenu::onExitToAnother() { finishGotoAnother(anotherMenuStamp); }

void TestSubMenu::onNext(eng::Arg param) {
    // An argument that holds no int is noted as "onNext()", while 3 gives "onNext(3)".
    const auto* number = std::get_if<int>(&param.value());
    note("onNext(" + (number ? std::to_string(*number) : std::string()) + ")");
}

void BackKeyListener::bindMethods(eng::ClassInfo& c) {
    c.bind("onAndroidBackKeyPressed", &BackKeyListener::onAndroidBackKeyPressed);
}

// The listener sits on a child object, so it climbs to the nearest ancestor with a TestSubMenu and
// signs with that name. Without one it stops at the root and uses the root's name.
void BackKeyListener::onAndroidBackKeyPressed() {
    eng::Object* o = &object();
    while (o->parent() && !o->getComponent<TestSubMenu>()) o = o->parent();
    if (journal) journal->push_back(o->name() + ": onAndroidBackKeyPressed");
}

} // namespace quiz::test
