#include "core/DevelopTest.h"

#include "engine/core/Log.h"

#include <string>

void DevelopTest::bindMethods(eng::ClassInfo& c) { c.bind("onBtnClicked", &DevelopTest::onBtnClicked); }

void DevelopTest::onBtnClicked(eng::Ref<eng::Object> btnObj) {
    // A click whose button is already gone still reports, with an empty name.
    eng::Log::write("onBtnClicked = " + (btnObj ? btnObj->name() : std::string()));
}
