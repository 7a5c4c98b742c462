/*
 * Creates accounts, logs them in and changes the details a player may set. registerAccount() and
 * login() are open to requests without a session and put the account into ctx themselves; the
 * handlers that change an account are registered for a session and rely on ctx.account being
 * there. Missing or unusable values are refused with common_2, while a refusal that depends on the
 * stored accounts has a code of its own.
 */
#include "apps/server/UserActions.h"

#include "apps/server/AccountProfile.h"

namespace quiz::server {
namespace {

// Gives null both for a missing key and for a value of another type, so callers refuse the two
// alike.
const eng::Json* stringMember(const eng::Json& payload, std::string_view key) {
    const eng::Json* value = payload.find(key);
    return value && value->isString() ? value : nullptr;
}

} // namespace

void UserActions::install(ActionRouter& router) {
    using Access = ActionRouter::Access;
    router.add("user_register", Access::Open, registerAccount);
    router.add("user_login", Access::Open, login);
    router.add("user_get_info", Access::Session, getInfo);
    router.add("user_set_name", Access::Session, setName);
    router.add("user_bind", Access::Session, bind);
    router.add("user_set_display_avatar_type", Access::Session, setDisplayAvatarType);
}

Reply UserActions::registerAccount(ActionContext& ctx) {
    Account start = ctx.newAccount.account;
    start.recoverHearts(ctx.now, ctx.settings.heartMax, ctx.settings.heartSeconds);
    ctx.account = ctx.accounts.create(start, ctx.field("device_id"));
    // The default name needs the uid, which is known only after create(): account 42 becomes
    // "Player42".
    if (ctx.account->name.empty()) ctx.account->name = "Player" + std::to_string(ctx.account->uid);
    AccountProfile::setUp(ctx, ctx.newAccount.setup);
    eng::Json payload = eng::Json::object();
    payload.set("token", ctx.account->token);
    return Reply::ok(std::move(payload));
}

Reply UserActions::login(ActionContext& ctx) {
    const eng::Json* type = stringMember(ctx.payload, "type");
    const eng::Json* value = stringMember(ctx.payload, "value");
    if (!type || !value) return Reply::refuse("common_2");
    bool byNetwork = type->asString() == "network";
    if (!byNetwork && type->asString() != "token") return Reply::refuse("common_2");
    auto account =
        byNetwork ? ctx.accounts.byNetworkId(value->asString()) : ctx.accounts.byToken(value->asString());
    if (!account) return Reply::refuse("user_login_2");
    ctx.accounts.noteDevice(account->uid, ctx.field("device_id"));
    eng::Json payload = eng::Json::object();
    payload.set("access_token", ctx.accounts.openSession(account->uid, ctx.now));
    // A switch by game-service id hands the device the account's long-lived token.
    if (byNetwork) payload.set("token", account->token);
    // Moved last, since the lines above still read the uid and the token from `account`.
    ctx.account = std::move(account);
    return Reply::ok(std::move(payload));
}

Reply UserActions::getInfo(ActionContext&) { return Reply::ok(); }

bool UserActions::acceptableName(const std::string& name) {
    size_t characters = 0;
    // Stays true for an empty name and for one of spaces alone, so both are refused at the end.
    bool blank = true;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
        if (c != ' ') blank = false;
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // skipped, so "é" (C3 A9) counts as 1.
        if ((c & 0xC0) != 0x80) ++characters;
    }
    return !blank && characters <= MAX_NAME_LENGTH;
}

Reply UserActions::setName(ActionContext& ctx) {
    const eng::Json* name = stringMember(ctx.payload, "name");
    if (!name) return Reply::refuse("common_2");
    if (!acceptableName(name->asString())) return Reply::refuse("user_set_name_1");
    ctx.account->name = name->asString();
    ctx.save(*ctx.account);
    return Reply::ok();
}

Reply UserActions::bind(ActionContext& ctx) {
    const eng::Json* value = stringMember(ctx.payload, "value");
    // An empty networkId marks an account as unbound, so an empty id can't be bound.
    if (!value || value->asString().empty()) return Reply::refuse("common_2");
    std::string id = value->asString();
    Account& account = *ctx.account;
    // Repeating a bind that is already in place succeeds. This must come before the holder lookup,
    // which could find this very account and refuse it.
    if (account.networkId == id) return Reply::ok();
    auto holder = ctx.accounts.byNetworkId(id);
    // Tested before the account's own earlier bind, so an account bound to one id that asks for
    // another player's gets user_bind_3, not user_bind_2.
    if (holder) return Reply::refuse("user_bind_3");
    // An account keeps the first id it was bound to.
    if (!account.networkId.empty()) return Reply::refuse("user_bind_2");
    account.networkId = id;
    ctx.save(account);
    return Reply::ok();
}

} // namespace quiz::server

namespace quiz::server {

Reply UserActions::setDisplayAvatarType(ActionContext& ctx) {
    const eng::Json* type = stringMember(ctx.payload, "display_avatar_type");
    if (!type) return Reply::refuse("common_2");
    const std::string& kind = type->asString();
    // A closed list: a new kind is refused until it is added here.
    if (kind != "system" && kind != "network" && kind != "custom") return Reply::refuse("common_2");
    ctx.account->displayAvatarType = kind;
    return Reply::ok();
}

} // namespace quiz::server
