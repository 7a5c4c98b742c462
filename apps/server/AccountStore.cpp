/*
 * Keeps accounts, their login sessions, devices and purchase orders in SQLite. Constructing the
 * store creates the schema, including tables that the methods here touch only in clear(). Account
 * rows are written by create() and save() and read back through one shared column list, so the
 * lookups by uid, token and network id all return the same full Account. Sessions map a temporary
 * access token to a uid, apart from the account's own lasting token.
 */
#include "apps/server/AccountStore.h"

#include <array>
#include <openssl/rand.h>

namespace quiz::server {
namespace {

constexpr int kSchemaVersion = 2;

// This runs at every start, and IF NOT EXISTS skips whatever is already there. A column added to a
// CREATE TABLE here therefore reaches new databases only; an existing table needs a change of its
// own.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    uid INTEGER PRIMARY KEY,
    token TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    network_id TEXT UNIQUE,
    level INTEGER NOT NULL, exp INTEGER NOT NULL, coin INTEGER NOT NULL, diamond INTEGER NOT NULL,
    heart INTEGER NOT NULL, heart_at INTEGER NOT NULL, has_ad INTEGER NOT NULL, unread_mail INTEGER NOT NULL,
    magic_tree_base INTEGER NOT NULL, magic_tree_level INTEGER NOT NULL, magic_tree_exp INTEGER NOT NULL,
    display_avatar_type TEXT NOT NULL,
    discount TEXT NOT NULL -- unused: the discount follows the purchases (PlayerState)
);
CREATE TABLE IF NOT EXISTS sessions (
    access_token TEXT PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_expiry ON sessions(expires_at);
CREATE TABLE IF NOT EXISTS devices (
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    device_id TEXT NOT NULL,
    PRIMARY KEY (uid, device_id)
);
CREATE TABLE IF NOT EXISTS orders (
    order_id TEXT PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    product_id TEXT NOT NULL,
    answer TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS player_state (
    uid INTEGER PRIMARY KEY REFERENCES accounts(uid) ON DELETE CASCADE,
    gauge INTEGER NOT NULL, heroine_reward_at INTEGER NOT NULL, gift_at INTEGER NOT NULL,
    wheel_id INTEGER NOT NULL, stage_plays INTEGER NOT NULL, stage_score INTEGER NOT NULL,
    stage_num INTEGER NOT NULL, stage_star INTEGER NOT NULL, sign_week INTEGER NOT NULL,
    signed_days INTEGER NOT NULL, resigns INTEGER NOT NULL, purchases INTEGER NOT NULL,
    last_purchase_day INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS stages (
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    stage INTEGER NOT NULL, star INTEGER NOT NULL, score INTEGER NOT NULL,
    PRIMARY KEY (uid, stage)
);
CREATE TABLE IF NOT EXISTS games (
    game_id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    mode TEXT NOT NULL, stage INTEGER NOT NULL, boosters INTEGER NOT NULL, started_at INTEGER NOT NULL,
    end_key TEXT NOT NULL, answer TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS bests (
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    mode TEXT NOT NULL, week INTEGER NOT NULL, value REAL NOT NULL,
    PRIMARY KEY (uid, mode, week)
);
-- The rankings read their first rows in order, ties by uid.
CREATE INDEX IF NOT EXISTS bests_rising ON bests(mode, week, value, uid);
CREATE INDEX IF NOT EXISTS bests_falling ON bests(mode, week, value DESC, uid);
CREATE INDEX IF NOT EXISTS players_by_stage_score ON player_state(stage_score DESC, uid);
CREATE INDEX IF NOT EXISTS players_by_stage_num ON player_state(stage_num DESC, uid);
CREATE INDEX IF NOT EXISTS players_by_stage_star ON player_state(stage_star DESC, uid);
CREATE INDEX IF NOT EXISTS players_by_stage_plays ON player_state(stage_plays DESC, uid);
CREATE INDEX IF NOT EXISTS accounts_by_level ON accounts(level DESC, uid);
CREATE INDEX IF NOT EXISTS accounts_by_coin ON accounts(coin DESC, uid);
CREATE INDEX IF NOT EXISTS accounts_by_diamond ON accounts(diamond DESC, uid);
CREATE TABLE IF NOT EXISTS mail (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    type TEXT NOT NULL, prize_type TEXT NOT NULL, title_zh TEXT NOT NULL, title_en TEXT NOT NULL,
    message_zh TEXT NOT NULL, message_en TEXT NOT NULL, img TEXT NOT NULL, prize_value INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS mail_by_uid ON mail(uid);
CREATE TABLE IF NOT EXISTS counters (
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    event TEXT NOT NULL, period INTEGER NOT NULL, value INTEGER NOT NULL,
    PRIMARY KEY (uid, event, period)
);
CREATE TABLE IF NOT EXISTS completions (
    uid INTEGER NOT NULL REFERENCES accounts(uid) ON DELETE CASCADE,
    kind TEXT NOT NULL, id INTEGER NOT NULL, period INTEGER NOT NULL, tier INTEGER NOT NULL,
    PRIMARY KEY (uid, kind, id, period, tier)
);
)sql";

// The order is a contract: create() lists its values in it and read() fetches columns by position,
// from uid at 0 to display_avatar_type at 15. A column put in the middle shifts both.
constexpr const char* kColumns =
    "uid, token, name, network_id, level, exp, coin, diamond, heart, heart_at, has_ad, unread_mail, "
    "magic_tree_base, magic_tree_level, magic_tree_exp, display_avatar_type, discount";

} // namespace

AccountStore::AccountStore(Database& db) : db_(db) { createSchema(); }

void AccountStore::createSchema() {
    // SQLite reports user_version 0 for a database that never set it, so a new file passes this
    // test. A higher version than this code knows is refused before anything is written.
    auto version = db_.queryInteger("PRAGMA user_version").value_or(0);
    if (version > kSchemaVersion)
        throw Database::Error("the database was written by a newer server (schema " +
                              std::to_string(version) + ")");
    // Tables and version number are committed together, so a failure between them cannot leave a
    // version that does not match the tables.
    Database::Transaction tx(db_);
    db_.exec(kSchema);
    db_.exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    tx.commit();
}

// Makes both account tokens and session access tokens: 16 bytes from OpenSSL's random generator as
// 32 lowercase hex digits. When the generator fails it throws, so a token is never built from the
// zeroed array.
std::string AccountStore::newToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw Database::Error("no random bytes for a token");
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        // The high half of the byte comes first: 0xA7 becomes "a7".
        token += digits[b >> 4];
        token += digits[b & 15];
    }
    return token;
}

// Takes everything but the identity from `start`: uid, token and network id are set here, whatever
// `start` holds. The returned copy carries them, so the caller should go on with that one.
Account AccountStore::create(const Account& start, std::string_view deviceId) {
    Account account = start;
    // MAX over an empty table is NULL, which is the case the FIRST_UID fallback covers. Otherwise
    // the new uid is one above the highest.
    account.uid = db_.queryInteger("SELECT MAX(uid) + 1 FROM accounts").value_or(FIRST_UID);
    account.token = newToken();
    account.networkId.clear();
    // network_id is a literal NULL and takes no parameter, so from there on parameter numbers run
    // one behind the columns: level is the fifth column but parameter 4. The 17 columns take 16
    // parameters.
    Database::Statement st(db_, std::string("INSERT INTO accounts (") + kColumns +
                                    ") VALUES (?,?,?,NULL,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    st.bind(1, account.uid).bind(2, account.token).bind(3, account.name);
    st.bind(4, account.level).bind(5, account.exp).bind(6, account.coin).bind(7, account.diamond);
    st.bind(8, account.heart).bind(9, account.heartAt).bind(10, account.hasAd ? 1 : 0);
    st.bind(11, account.unreadMail).bind(12, account.magicTreeBase).bind(13, account.magicTreeLevel);
    st.bind(14, account.magicTreeExp).bind(15, account.displayAvatarType).bind(16, std::string_view(""));
    st.run();
    // The device row refers to the account's uid, so the account has to be inserted first.
    noteDevice(account.uid, deviceId);
    return account;
}

// Writes every column except uid and token, so a token changed in memory is not stored. IS NOT
// compares NULL as a value: with <>, binding a network id for the first time would compare NULL
// with text, yield NULL and skip the update. A uid without a row changes nothing and raises no
// error.
void AccountStore::save(const Account& a) {
    // A row that already holds these values is not written, so that a request that changes nothing
    // writes nothing and costs no disk sync.
    Database::Statement st(
        db_, "UPDATE accounts SET name=?1, network_id=?2, level=?3, exp=?4, coin=?5, diamond=?6, "
             "heart=?7, heart_at=?8, has_ad=?9, unread_mail=?10, magic_tree_base=?11, "
             "magic_tree_level=?12, magic_tree_exp=?13, display_avatar_type=?14, discount=?15 "
             "WHERE uid=?16 AND (name, network_id, level, exp, coin, diamond, heart, heart_at, "
             "has_ad, unread_mail, magic_tree_base, magic_tree_level, magic_tree_exp, "
             "display_avatar_type, discount) IS NOT (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
             "?11, ?12, ?13, ?14, ?15)");
    st.bind(1, a.name);
    // An unbound account is stored as NULL because the column is UNIQUE: SQLite allows many NULLs
    // there, but only one empty string.
    if (a.networkId.empty())
        st.bindNull(2);
    else
        st.bind(2, a.networkId);
    st.bind(3, a.level).bind(4, a.exp).bind(5, a.coin).bind(6, a.diamond).bind(7, a.heart);
    st.bind(8, a.heartAt).bind(9, a.hasAd ? 1 : 0).bind(10, a.unreadMail).bind(11, a.magicTreeBase);
    st.bind(12, a.magicTreeLevel)
        .bind(13, a.magicTreeExp)
        .bind(14, a.displayAvatarType)
        .bind(15, std::string_view(""));
    st.bind(16, a.uid);
    st.run();
}

// Expects a statement that has stepped onto a row and selects kColumns. The int fields are
// clamped, so a stored negative number reads as 0 and one too large as INT32_MAX; heartAt stays in
// 64 bits, being a time.
Account AccountStore::read(const Database::Statement& st) {
    Account a;
    a.uid = st.integer(0);
    a.token = st.text(1);
    a.name = st.text(2);
    a.networkId = st.text(3);
    a.level = Account::clampToInt(st.integer(4));
    a.exp = Account::clampToInt(st.integer(5));
    a.coin = Account::clampToInt(st.integer(6));
    a.diamond = Account::clampToInt(st.integer(7));
    a.heart = Account::clampToInt(st.integer(8));
    a.heartAt = st.integer(9);
    a.hasAd = st.integer(10) != 0;
    a.unreadMail = Account::clampToInt(st.integer(11));
    a.magicTreeBase = Account::clampToInt(st.integer(12));
    a.magicTreeLevel = Account::clampToInt(st.integer(13));
    a.magicTreeExp = Account::clampToInt(st.integer(14));
    a.displayAvatarType = st.text(15);
    return a;
}

// `where` becomes part of the SQL text, so it must be a fixed condition with a single placeholder;
// the value looked for goes in through `key`, which is bound.
std::optional<Account> AccountStore::selectOne(std::string_view where, std::string_view key) {
    Database::Statement st(db_,
                           std::string("SELECT ") + kColumns + " FROM accounts WHERE " + std::string(where));
    st.bind(1, key);
    if (!st.step()) return std::nullopt;
    return read(st);
}

// The integer counterpart, so that a uid is bound as a number and not as text.
std::optional<Account> AccountStore::selectOne(std::string_view where, int64_t key) {
    Database::Statement st(db_,
                           std::string("SELECT ") + kColumns + " FROM accounts WHERE " + std::string(where));
    st.bind(1, key);
    if (!st.step()) return std::nullopt;
    return read(st);
}

std::optional<Account> AccountStore::byUid(int64_t uid) { return selectOne("uid = ?", uid); }

std::optional<Account> AccountStore::byToken(std::string_view token) {
    if (token.empty()) return std::nullopt;
    return selectOne("token = ?", token);
}

std::optional<Account> AccountStore::byNetworkId(std::string_view networkId) {
    // An empty id stands for an unbound account in memory, so it must not be looked up as if it
    // named one.
    if (networkId.empty()) return std::nullopt;
    return selectOne("network_id = ?", networkId);
}

// The primary key covers uid and device together. Noting the same pair again is ignored, while one
// device may belong to several accounts.
void AccountStore::noteDevice(int64_t uid, std::string_view deviceId) {
    Database::Statement st(db_, "INSERT OR IGNORE INTO devices (uid, device_id) VALUES (?, ?)");
    st.bind(1, uid).bind(2, deviceId).run();
}

std::string AccountStore::openSession(int64_t uid, int64_t now) {
    // Each login also clears out expired sessions of all accounts, helped by the index on
    // expires_at. A session whose expiry equals `now` is removed, in line with sessionUid(), which
    // asks for a later one.
    Database::Statement prune(db_, "DELETE FROM sessions WHERE expires_at <= ?");
    prune.bind(1, now).run();
    std::string accessToken = newToken();
    Database::Statement st(db_, "INSERT INTO sessions (access_token, uid, expires_at) VALUES (?, ?, ?)");
    st.bind(1, accessToken).bind(2, uid).bind(3, now + SESSION_SECONDS).run();
    return accessToken;
}

// Gives the uid of a session that is still running, or nothing for an empty, unknown or expired
// token. With `extend` the session's end moves forward as it is used.
std::optional<int64_t> AccountStore::sessionUid(std::string_view accessToken, int64_t now, bool extend) {
    if (accessToken.empty()) return std::nullopt;
    Database::Statement st(db_,
                           "SELECT uid, expires_at FROM sessions WHERE access_token = ? AND expires_at > ?");
    st.bind(1, accessToken).bind(2, now);
    if (!st.step()) return std::nullopt;
    const int64_t uid = st.integer(0);
    const int64_t expires = now + SESSION_SECONDS;
    // The expiry is rewritten only once at least SESSION_TOUCH_SECONDS have passed since it was
    // last set, which saves a write on most requests in a quick series. If that were 60, a request
    // after 59 seconds would only read and one after 60 would write.
    if (!extend || st.integer(1) > expires - SESSION_TOUCH_SECONDS) return uid;
    Database::Statement touch(db_, "UPDATE sessions SET expires_at = ? WHERE access_token = ?");
    touch.bind(1, expires).bind(2, accessToken).run();
    return uid;
}

// Returns the stored answer along with the buyer's uid and the product, so a caller can tell
// whether a repeated order id belongs to the same purchase.
std::optional<AccountStore::Order> AccountStore::findOrder(std::string_view orderId) {
    Database::Statement st(db_, "SELECT uid, product_id, answer FROM orders WHERE order_id = ?");
    st.bind(1, orderId);
    if (!st.step()) return std::nullopt;
    return Order{st.integer(0), st.text(1), st.text(2)};
}

// order_id is the primary key, so a second insert of the same id breaks the constraint;
// findOrder() tells beforehand whether it is taken.
void AccountStore::addOrder(std::string_view orderId, const Order& order) {
    Database::Statement st(db_, "INSERT INTO orders (order_id, uid, product_id, answer) VALUES (?, ?, ?, ?)");
    st.bind(1, orderId).bind(2, order.uid).bind(3, order.productId).bind(4, order.answer).run();
}

// Empties the tables but keeps the schema. Rows that refer to accounts go before the accounts
// themselves, so the order holds whether or not foreign keys are enforced, and the transaction
// makes it all or nothing. Afterwards uids start again at FIRST_UID, while the AUTOINCREMENT ids
// of games and mail continue, since SQLite keeps those counters in a table of its own.
void AccountStore::clear() {
    Database::Transaction tx(db_);
    db_.exec("DELETE FROM completions; DELETE FROM counters; DELETE FROM mail; DELETE FROM bests; "
             "DELETE FROM games; DELETE FROM stages; DELETE FROM player_state; DELETE FROM orders; "
             "DELETE FROM devices; DELETE FROM sessions; DELETE FROM accounts;");
    tx.commit();
}

} // namespace quiz::server
