#include "tests/core/NetworkingFixture.h"

#include "core/MenuPopup.h"
#include "engine/net/FakeTransport.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiPointer.h"

namespace quiz::test {

void Replies::bindMethods(eng::ClassInfo& c) {
    c.bind("onReply", &Replies::onReply);
    c.bind("onLogin", &Replies::onLogin);
}

void NetworkingTest::start(eng::PlatformKind platform, std::shared_ptr<eng::PrefStore> prefs) {
    engine.reset();
    eng::EngineConfig config = headlessConfig(platform);
    auto transport = std::make_shared<eng::FakeTransport>();
    config.transport = transport;
    config.prefs = std::move(prefs);
    attach(transport);
    engine = std::make_unique<eng::Engine>(config);
    ui::Builder::root(*engine);
    replies_ = engine->createObject("Listener")->addComponent<Replies>();
    frames(1);
}

namespace {

bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

} // namespace

bool NetworkingTest::popupOpen() const {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && popup->isOpening();
}

bool NetworkingTest::masked() const {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && popup->isLoading();
}

std::string NetworkingTest::popupMessage() const {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && popup->messageLabelM ? popup->messageLabelM->text() : std::string("<no popup>");
}

std::vector<std::string> NetworkingTest::popupButtons() const {
    std::vector<std::string> out;
    const MenuPopup* popup = MenuPopup::Current();
    if (!popup) return out;
    if (shown(popup->btnOKObjM)) out.push_back(popup->btnOKLabelM->text());
    if (shown(popup->btnYesObjM)) out.push_back(popup->btnYesLabelM->text());
    if (shown(popup->btnNoObjM)) out.push_back(popup->btnNoLabelM->text());
    return out;
}

void NetworkingTest::press(int button) {
    ASSERT_TRUE(popupOpen()) << "no popup to press";
    e().runFor(0.5f); // the opening animation
    const MenuPopup& popup = *MenuPopup::Current();
    eng::Object* target = shown(popup.btnOKObjM) ? popup.btnOKObjM.get()
                          : button == 0          ? popup.btnYesObjM.get()
                                                 : popup.btnNoObjM.get();
    ASSERT_NE(target, nullptr);
    UiPointer(e()).tap(*target);
    e().runFor(0.7f); // the closing animation, then the answer
}

} // namespace quiz::test
