/*
 * Turns one request into one answer and one log entry. handle parses the payload and checks the
 * hash, process applies armed failures and the protocol checks in a fixed order, runAction runs
 * the handler in a transaction, and envelope builds the body. Database work happens under
 * dbMutex_, the starting values of new accounts have newAccountMutex_, and holds wait on a mutex
 * of their own. Where both of the first two are needed, dbMutex_ is never taken while
 * newAccountMutex_ is already held.
 */
#include "apps/server/GameServer.h"

#include "apps/server/AccountProfile.h"
#include "apps/server/AppInfo.h"
#include "apps/server/EntertainmentActions.h"
#include "apps/server/HeroineActions.h"
#include "apps/server/MailActions.h"
#include "apps/server/MissionActions.h"
#include "apps/server/PurchaseActions.h"
#include "apps/server/RankedActions.h"
#include "apps/server/RankingActions.h"
#include "apps/server/ShopActions.h"
#include "apps/server/SignActions.h"
#include "apps/server/StageActions.h"
#include "apps/server/UserActions.h"
#include "engine/core/Log.h"
#include "sdk/RequestSignature.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace quiz::server {
namespace {

// Every request carries these; "dev" is optional.
constexpr const char* kBaseFields[] = {"action", "device_id", "token", "access_token",
                                       "store",  "version",   "lang"};

std::string valueOf(const GameServer::Fields& fields, const std::string& key) {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

GameContent loadContent(const std::string& dir, const std::string& vipProductId) {
    std::string error;
    auto content = GameContent::load(dir + "/content.json", vipProductId, error);
    if (!content) throw std::runtime_error(error);
    return std::move(*content);
}

AccountProfile loadProfiles(const std::string& dir, int heartMax) {
    std::string error;
    auto profiles = AccountProfile::load(dir + "/profiles.json", heartMax, error);
    if (!profiles) throw std::runtime_error(error);
    return std::move(*profiles);
}

std::string dataDir(const GameServer::Config& config) {
    return config.dataDir.empty() ? GameContent::defaultDir() : config.dataDir;
}

} // namespace

// Members are initialised in the order the class declares them, and this relies on it: settings_
// is filled before the loaders read it, and db_ is open before the stores are built over it.
GameServer::GameServer(ServerSettings settings, const std::string& databasePath, const Config& config)
    : settings_(std::move(settings)), config_(config),
      content_(loadContent(dataDir(config), settings_.vipProductId)),
      profiles_(loadProfiles(dataDir(config), settings_.heartMax)), db_(databasePath), accounts_(db_),
      tables_(db_), random_(config.seed) {
    // startOf dereferences the preset without a check, so the profile name has to be proved here
    // first. reset relies on this too.
    if (!profiles_.preset(config_.profile))
        throw std::runtime_error("no starting profile \"" + config_.profile + "\" in " + dataDir(config) +
                                 "/profiles.json");
    newAccount_ = startOf(config_.profile);
    UserActions::install(router_);
    PurchaseActions::install(router_);
    StageActions::install(router_);
    RankedActions::install(router_);
    MailActions::install(router_);
    RankingActions::install(router_);
    SignActions::install(router_);
    ShopActions::install(router_);
    EntertainmentActions::install(router_);
    HeroineActions::install(router_);
    MissionActions::install(router_);
}

// Builds the values from the preset alone and takes no lock, so it may be called with
// newAccountMutex_ held, as reset and loadProfile do.
AccountProfile::Start GameServer::startOf(const std::string& profile) const {
    AccountProfile::Start start;
    std::string unused;
    AccountProfile::apply(*profiles_.preset(profile), start.account, start.setup, unused);
    return start;
}

// Returns a copy, so the caller works on one consistent set even if loadProfile replaces it
// meanwhile. The mutex is not recursive: never call this with it held.
AccountProfile::Start GameServer::newAccount() const {
    std::lock_guard lock(newAccountMutex_);
    return newAccount_;
}

bool GameServer::hasBaseFields(const Fields& fields) {
    for (const char* key : kBaseFields)
        if (!fields.count(key)) return false;
    return true;
}

// A Request without fields takes the refusal branch of handle, so it is logged like the others.
GameServer::Answer GameServer::unreadable() {
    Request bad;
    return handle(bad);
}

// The log entry is filled as the request advances, so a request that fails halfway is still logged
// with what was known by then. Its time is the arrival time, even when a hold delays the answer.
GameServer::Answer GameServer::handle(const Request& request) {
    int64_t now = clock_.now();
    RequestLog::Entry entry;
    entry.time = now;
    entry.appKey = request.appKey;
    entry.pathVersion = request.pathVersion;
    Outcome out;
    try {
        if (!request.fields) {
            out = envelope(Reply::refuse("common_2"), std::nullopt, now);
        } else {
            const Fields& fields = *request.fields;
            entry.fields = fields;
            entry.action = valueOf(fields, "action");
            entry.hashValid = RequestSignature::verify(fields, settings_.hashKey);
            // Null when present but not a JSON object; an empty object when absent.
            eng::Json payload = eng::Json::object();
            // A bad payload is only marked here, as null. process refuses it after the signature
            // check, so that a wrong hash is answered first.
            if (auto it = fields.find("payload"); it != fields.end()) {
                auto parsed = eng::Json::parse(it->second);
                payload = parsed.outcome == eng::Json::Parsed::Outcome::Object ? std::move(parsed.value)
                                                                               : eng::Json();
                entry.payload = payload;
            }
            out = process(request, fields, payload, entry.hashValid, now);
        }
    } catch (const std::exception&) {
        out = envelope(Reply::refuse("common_5"), std::nullopt, now);
    }
    entry.status = out.answer.status;
    entry.result = out.result;
    entry.code = out.code;
    log_.add(std::move(entry));
    return out.answer;
}

// The order of the checks decides which code a request with several faults gets: signature, base
// fields, payload, version, then action. The first two refusals name no account; the later ones
// report the session's account if there is one.
GameServer::Outcome GameServer::process(const Request& request, const Fields& fields,
                                        const eng::Json& payload, bool authentic, int64_t now) {
    std::string action = valueOf(fields, "action");
    // Comes before every check, so an armed failure also strikes a request with a bad hash or an
    // unknown action.
    if (auto failure = failures_.take(action)) {
        if (failure->kind != ArmedFailures::Kind::Hold) return armed(*failure, fields, authentic, now);
        hold(failure->holdSeconds);
        // Time has passed during the hold, so hearts, sessions and clocks must be reckoned from
        // the new time.
        now = clock_.now();
    }
    // A forged or damaged request learns nothing about any account.
    if (!authentic) return envelope(Reply::refuse("common_1"), std::nullopt, now);
    if (!hasBaseFields(fields)) return envelope(Reply::refuse("common_2"), std::nullopt, now);
    if (!payload.isObject()) return envelope(Reply::refuse("common_2"), sessionAccount(fields, now), now);
    // The minimum is 0 until setMinVersion raises it. With a minimum of 6, a request to version 5
    // gets common_3 even if its action is unknown.
    if (request.pathVersion < minVersion_)
        return envelope(Reply::refuse("common_3"), sessionAccount(fields, now), now);
    const ActionRouter::Route* route = router_.find(action);
    if (!route) return envelope(Reply::refuse("common_2"), sessionAccount(fields, now), now);
    return runAction(*route, fields, payload, now);
}

// Loads no account: runAction and loadProfile set ctx.account afterwards, where they need one.
ActionContext GameServer::context(const Fields& fields, const eng::Json& payload, int64_t now,
                                  const AccountProfile::Start& start) {
    return ActionContext{fields,   payload, now,         accounts_, tables_,     settings_,
                         content_, random_, publicBase_, start,     std::nullopt};
}

// Must run inside the caller's transaction and before its commit, so that account, player state
// and the handler's own writes are stored together or not at all.
void GameServer::keep(ActionContext& ctx, Reply& reply) {
    if (ctx.account) ctx.save(*ctx.account);
    if (ctx.playerState) tables_.players.save(*ctx.playerState);
    // The completions need an object to go into, and a handler may answer without a payload.
    if (!reply.payload.isObject()) reply.payload = eng::Json::object();
    if (ctx.missionsDone.size()) reply.payload.set("mission_complete", ctx.missionsDone);
    if (ctx.achievementsDone.size()) reply.payload.set("achievement_complete", ctx.achievementsDone);
}

// Runs the handler and commits only if it accepts. On a refusal or an exception the transaction
// ends without a commit, and the player is then read again from the database, so the answer never
// shows changes that were not kept.
GameServer::Outcome GameServer::runAction(const ActionRouter::Route& route, const Fields& fields,
                                          const eng::Json& payload, int64_t now) {
    const AccountProfile::Start start = newAccount();
    Reply reply;
    std::optional<Player> player;
    {
        std::lock_guard lock(dbMutex_);
        ActionContext ctx = context(fields, payload, now, start);
        try {
            Database::Transaction tx(db_);
            if (route.access == ActionRouter::Access::Session) {
                auto uid = accounts_.sessionUid(valueOf(fields, "access_token"), now);
                // envelope takes newAccountMutex_ here while dbMutex_ is held. Taking the two in
                // the opposite order elsewhere could deadlock.
                if (!uid) return envelope(Reply::refuse("common_4"), std::nullopt, now);
                ctx.account = accounts_.byUid(*uid);
                if (!ctx.account) return envelope(Reply::refuse("common_4"), std::nullopt, now);
                // Done before the handler, so that it judges and spends the hearts due by now, not
                // the count last saved.
                ctx.account->recoverHearts(now, settings_.heartMax, settings_.heartSeconds);
            }
            reply = route.handler(ctx);
            // A refused action changes nothing.
            if (reply.result) {
                keep(ctx, reply);
                tx.commit();
            }
        } catch (const std::exception& e) {
            eng::Log::write(std::string("quiz-server: ") + valueOf(fields, "action") +
                            " failed: " + e.what());
            // Replaces whatever the handler answered, because the commit itself may be what
            // failed.
            reply = Reply::refuse("common_5");
        }
        // The transaction is closed by now. A route without a session has an account here only if
        // its handler set one.
        if (ctx.account) player = freshPlayer(ctx.account->uid, now);
    }
    // The answer is written from copies, so the database is free for the next request meanwhile.
    return envelope(reply, player, now);
}

// The first two kinds skip the envelope to give the client an answer that is not the protocol's
// JSON; their result stays false in the log. Other kinds give a normal refusal with the armed
// code.
GameServer::Outcome GameServer::armed(const ArmedFailures::Failure& failure, const Fields& fields,
                                      bool authentic, int64_t now) {
    Outcome out;
    switch (failure.kind) {
    case ArmedFailures::Kind::Http500:
        out.answer = {500, "text/plain", "Internal Server Error"};
        out.code = "http_500";
        return out;
    case ArmedFailures::Kind::NotJson:
        out.answer = {200, "text/html", "<html><body>Service Unavailable</body></html>"};
        out.code = "not_json";
        return out;
    default:
        break;
    }
    std::optional<Player> player;
    // An armed failure can strike an unsigned request, so account data also needs a matching hash.
    if (failure.withUserInfo && authentic) player = sessionAccount(fields, now);
    return envelope(Reply::refuse(failure.code), player, now);
}

// Takes dbMutex_ itself, so it must not be called with that lock held; runAction uses freshPlayer
// instead.
std::optional<GameServer::Player> GameServer::sessionAccount(const Fields& fields, int64_t now) {
    std::lock_guard lock(dbMutex_);
    auto uid = accounts_.sessionUid(valueOf(fields, "access_token"), now, false);
    if (!uid) return std::nullopt;
    return freshPlayer(*uid, now);
}

// The caller holds dbMutex_. Hearts and week are brought up to `now` in the returned copies only;
// nothing is saved, so reporting a player does not change the stored one.
std::optional<GameServer::Player> GameServer::freshPlayer(int64_t uid, int64_t now) {
    auto account = accounts_.byUid(uid);
    if (!account) return std::nullopt;
    account->recoverHearts(now, settings_.heartMax, settings_.heartSeconds);
    PlayerState state = tables_.players.load(uid);
    state.rollWeek(now, content_.resigns);
    return Player{std::move(*account), state};
}

// Without a player the answer has no "user_info", and "app_info" is built from the starting
// account and an empty state. That path locks newAccountMutex_, so the caller must not hold it.
GameServer::Outcome GameServer::envelope(const Reply& reply, const std::optional<Player>& player,
                                         int64_t now) const {
    eng::Json payload = reply.payload.isObject() ? reply.payload : eng::Json::object();
    // A bad signature gets an empty payload: the request proves no right to any account's data.
    if (reply.code != "common_1") {
        if (player) {
            payload.set("user_info", player->account.userInfo(now, settings_.heartMax));
            payload.set("app_info", AppInfo::build(player->account, player->state, now));
        } else {
            PlayerState fresh;
            fresh.rollWeek(now, content_.resigns);
            payload.set("app_info", AppInfo::build(newAccount().account, fresh, now));
        }
    }
    eng::Json body = eng::Json::object();
    body.set("result", reply.result);
    if (!reply.result) body.set("code", reply.code);
    // The payload goes in as text, not as a nested object: {"result":true,"payload":"{...}"}. A
    // client has to parse it a second time.
    body.set("payload", payload.dump());
    Outcome out;
    out.answer.body = body.dump();
    out.result = reply.result;
    out.code = reply.code;
    return out;
}

// Returns after the given time, or at once when stopping_ is set. No database lock is held here,
// so other requests go on meanwhile.
void GameServer::hold(double seconds) {
    std::unique_lock lock(holdMutex_);
    holdWake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_; });
}

void GameServer::interruptHolds() {
    {
        std::lock_guard lock(holdMutex_);
        // Set under the mutex so that a thread about to wait cannot miss the wake-up. It is never
        // cleared, so later holds end at once too.
        stopping_ = true;
    }
    holdWake_.notify_all();
}

// Both locks are taken together, so no action sees the accounts cleared but the old starting
// values or random sequence still in place. Reseeding makes the draws repeat from the start.
void GameServer::reset() {
    std::scoped_lock lock(dbMutex_, newAccountMutex_);
    accounts_.clear();
    newAccount_ = startOf(config_.profile);
    random_.seed(config_.seed);
    log_.clear();
    failures_.clear();
    clock_.reset();
    minVersion_ = 0;
}

// Merges the preset and the loose values into one object, then applies it to the starting values
// or to a stored account. A rejected value leaves either one as it was.
std::optional<int64_t> GameServer::loadProfile(const eng::Json& control, std::string& error) {
    if (!control.isObject()) {
        error = "a profile is a JSON object";
        return std::nullopt;
    }
    eng::Json values = eng::Json::object();
    if (const eng::Json* name = control.find("preset")) {
        auto preset = profiles_.preset(name->asString());
        if (!preset) {
            error = "unknown preset \"" + name->asString() + "\"";
            return std::nullopt;
        }
        values = std::move(*preset);
    }
    // Loose values are set after the preset and so win: {"preset":"rich","coin":5} gives the rich
    // profile with 5 coins. "uid" and "preset" only steer the call.
    for (const auto& [key, value] : control.members())
        if (key != "uid" && key != "preset") values.set(key, value);
    int64_t now = clock_.now();
    const eng::Json* uidField = control.find("uid");
    if (!uidField) {
        std::lock_guard lock(newAccountMutex_);
        // A named profile replaces the starting values; loose values change them.
        AccountProfile::Start start =
            control.find("preset") ? startOf(control.find("preset")->asString()) : newAccount_;
        // Works on a copy; newAccount_ is replaced only once all values were accepted.
        if (!AccountProfile::apply(values, start.account, start.setup, error)) return std::nullopt;
        newAccount_ = start;
        return 0;
    }
    // Accepts both 10001 and "10001".
    int64_t uid = uidField->isString() ? std::atoll(uidField->asString().c_str()) : uidField->asLong();
    const AccountProfile::Start start = newAccount();
    std::lock_guard lock(dbMutex_);
    Fields none;
    eng::Json empty = eng::Json::object();
    ActionContext ctx = context(none, empty, now, start);
    ctx.account = accounts_.byUid(uid);
    if (!ctx.account) {
        error = "no account " + std::to_string(uid);
        return std::nullopt;
    }
    // Comes before the values are applied, so that this catch-up cannot alter the hearts they set.
    ctx.account->recoverHearts(now, settings_.heartMax, settings_.heartSeconds);
    AccountProfile::Setup setup;
    if (!AccountProfile::apply(values, *ctx.account, setup, error)) return std::nullopt;
    // Opened only after the values were accepted; until then just the copy in ctx has changed.
    Database::Transaction tx(db_);
    AccountProfile::setUp(ctx, setup);
    // keep wants a reply for the completions, but a control call has none to send.
    Reply unused;
    keep(ctx, unused);
    tx.commit();
    return uid;
}

// Shows what an answer to this account would report at this moment, without a session and without
// saving anything.
std::optional<eng::Json> GameServer::accountView(int64_t uid) {
    int64_t now = clock_.now();
    std::lock_guard lock(dbMutex_);
    auto player = freshPlayer(uid, now);
    if (!player) return std::nullopt;
    eng::Json view = eng::Json::object();
    view.set("user_info", player->account.userInfo(now, settings_.heartMax));
    view.set("app_info", AppInfo::build(player->account, player->state, now));
    return view;
}

} // namespace quiz::server
