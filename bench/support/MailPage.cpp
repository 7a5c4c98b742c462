/*
 * Fills the mail list by hand and calls the menu's own handler, so the page opens without a mail
 * query. The list has to be in GameSystem before the handler runs, and the state check after three
 * seconds tells whether the page came in.
 */
#include "bench/support/MailPage.h"

#include "bench/support/EntertainmentHub.h"
#include "core/GameSystem.h"
#include "core/MailItemData.h"
#include "engine/ui/ScrollView.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/WidgetScrollView.h"

#include <string>
#include <vector>

namespace quiz::bench {

namespace {

GameSystem::Records<MailItemData> mails(int count) {
    std::vector<std::shared_ptr<MailItemData>> list;
    for (int i = 0; i < count; ++i) {
        auto mail = std::make_shared<MailItemData>();
        mail->mailID = "m" + std::to_string(i);
        // Cycles through the types 0 to 4: mail 7 has type 2, and five mails in a row cover the
        // five values.
        mail->type = i % 5;
        mail->title = "Mail " + std::to_string(i);
        mail->content = "A mail long enough to need its label's room, number " + std::to_string(i);
        mail->prize = i;
        mail->dataIndex = i;
        list.push_back(std::move(mail));
    }
    return list;
}

} // namespace

MailPage MailPage::open(int count) {
    EntertainmentHub hub = EntertainmentHub::open();
    if (!hub.engine) return {};
    GameSystem::Sys()->mailDatas = mails(count);
    hub.menu->onReceiveMailInfo(true); // as the answer of the mail query
    hub.engine->runFor(3);
    if (hub.menu->state() != MenuEntertainment::STATE_MAIL) return {};
    return {std::move(hub.engine), hub.menu, hub.menu->mailScrollView->scrollView.get()};
}

} // namespace quiz::bench
