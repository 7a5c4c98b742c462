/*
 * Lists an account's mails, opens them for their prizes and sends the welcome mails. Opening
 * removes a mail, and both opening and sending recount the unread number kept in the account.
 */
#include "apps/server/MailActions.h"

#include "apps/server/PayloadField.h"

namespace quiz::server {

void MailActions::install(ActionRouter& router) {
    router.add("mailbox_get_mail", ActionRouter::Access::Session, list);
    router.add("mailbox_open_mail", ActionRouter::Access::Session, open);
}

Reply MailActions::list(ActionContext& ctx) {
    std::string lang = ctx.field("lang");
    eng::Json mails = eng::Json::array();
    for (const auto& m : ctx.tables.mail.list(ctx.account->uid)) {
        eng::Json entry = eng::Json::object();
        // Ids go out as text, and open accepts them only as text.
        entry.set("id", std::to_string(m.id));
        entry.set("type", m.content.type);
        entry.set("prize_type", m.content.prizeType);
        entry.set("title", m.content.title.in(lang));
        entry.set("message", m.content.message.in(lang));
        entry.set("img", m.content.img);
        entry.set("prize_value", m.content.prizeValue);
        mails.push_back(std::move(entry));
    }
    eng::Json out = eng::Json::object();
    out.set("mail", std::move(mails));
    return Reply::ok(std::move(out));
}

Reply MailActions::open(ActionContext& ctx) {
    const eng::Json* ids = ctx.payload.find("mail_ids");
    if (!ids || !ids->isArray()) return Reply::refuse("common_2");
    Account& a = *ctx.account;
    for (const auto& item : ids->items()) {
        if (!item.isString()) return Reply::refuse("common_2");
        auto id = PayloadField::decimal(item.asString());
        // An id that is no decimal number is treated like an unknown mail. So is a repeated one:
        // with ["5","5"] the first removes mail 5, the second finds nothing, and the whole request
        // is refused.
        auto mail = id ? ctx.tables.mail.find(a.uid, *id) : std::nullopt;
        // The whole request is rolled back with the refusal, mails already opened by it included.
        if (!mail) return Reply::refuse("mailbox_open_mail_1");
        if (mail->content.type == "prize") a.credit(mail->content.prizeType, mail->content.prizeValue);
        ctx.tables.mail.remove(mail->id);
    }
    // Counted afresh rather than reduced, so it agrees with the mails left.
    a.unreadMail = ctx.tables.mail.count(a.uid);
    return Reply::ok();
}

// Needs ctx.account to be set, with its final uid.
void MailActions::sendWelcome(ActionContext& ctx) {
    for (const auto& m : ctx.content.welcomeMail) ctx.tables.mail.add(ctx.account->uid, m);
    ctx.account->unreadMail = ctx.tables.mail.count(ctx.account->uid);
}

} // namespace quiz::server
