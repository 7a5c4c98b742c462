// The mail box: "mailbox_get_mail" lists the account's mails oldest first, in the request's language;
// "mailbox_open_mail" opens a list of them at once (all or none): a prize is credited and leaves the
// box, a notice is deleted.
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class MailActions {
public:
    static void install(ActionRouter& router);

    static Reply list(ActionContext& ctx);
    static Reply open(ActionContext& ctx);
    // Puts the content's welcome mail into the account's box.
    static void sendWelcome(ActionContext& ctx);
};

} // namespace quiz::server
