// One mail of the mail box, filled by the server client from "mailbox_get_mail"; the mail row of the
// entertainment menu binds it.
#pragma once

#include "engine/ui/ClickListener.h"
#include "toolkit/GMenuList.h"

#include <string>

class MailItemData : public GMenuList::IDataItem {
public:
    ui::ClickListener::ClickHandler clickDelegate; // set by the menu before the list is bound
    std::string mailID;
    int type = 0; // 0 diamond, 1 coin, 2 heart prize, 3 announcement, 4 daily
    std::string title;
    std::string content;
    std::string imgUrl; // not shown
    int prize = 0;
    int dataIndex = 0; // position in GameSystem::mailDatas
};
