// The entertainment menu's mail page (bench/support/EntertainmentHub.h) with `mails` mails set directly,
// each with a title, a text that fills its label and a prize, opened as the answer of the mail query
// would open it.
#pragma once

#include "engine/core/Engine.h"

#include <memory>

class MenuEntertainment;
namespace ui {
class ScrollView;
}

namespace quiz::bench {

class MailPage {
public:
    // No engine when the page did not open.
    static MailPage open(int mails);

    std::unique_ptr<eng::Engine> engine;
    MenuEntertainment* menu = nullptr;
    ui::ScrollView* scroll = nullptr;
};

} // namespace quiz::bench
