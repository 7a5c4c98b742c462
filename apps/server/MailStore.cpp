/*
 * Reads and writes mail rows in SQLite. Queries on an account's box filter by uid, and read()
 * turns each selected row back into a Mail with its row id beside the content.
 */
#include "apps/server/MailStore.h"

namespace quiz::server {
namespace {

// read() takes these columns by position, so a change to the order here has to be made there too.
constexpr const char* kColumns =
    "id, type, prize_type, title_zh, title_en, message_zh, message_en, img, prize_value";

MailStore::Mail read(const Database::Statement& st) {
    MailStore::Mail m;
    m.id = st.integer(0);
    m.content.type = st.text(1);
    m.content.prizeType = st.text(2);
    m.content.title = {st.text(3), st.text(4)};
    m.content.message = {st.text(5), st.text(6)};
    m.content.img = st.text(7);
    m.content.prizeValue = static_cast<int>(st.integer(8));
    return m;
}

} // namespace

// The row's id is left out of the insert and comes from the database; list() sorts by it, and
// callers use it to name a mail.
void MailStore::add(int64_t uid, const GameContent::Mail& m) {
    Database::Statement st(db_, "INSERT INTO mail (uid, type, prize_type, title_zh, title_en, message_zh, "
                                "message_en, img, prize_value) VALUES (?,?,?,?,?,?,?,?,?)");
    st.bind(1, uid).bind(2, m.type).bind(3, m.prizeType).bind(4, m.title.zh).bind(5, m.title.en);
    st.bind(6, m.message.zh).bind(7, m.message.en).bind(8, m.img).bind(9, m.prizeValue).run();
}

std::vector<MailStore::Mail> MailStore::list(int64_t uid) {
    Database::Statement st(db_, std::string("SELECT ") + kColumns + " FROM mail WHERE uid = ? ORDER BY id");
    st.bind(1, uid);
    std::vector<Mail> out;
    while (st.step()) out.push_back(read(st));
    return out;
}

// Needs both uid and id to match, so another account's mail gives nullopt, just like an id that
// does not exist.
std::optional<MailStore::Mail> MailStore::find(int64_t uid, int64_t id) {
    Database::Statement st(db_, std::string("SELECT ") + kColumns + " FROM mail WHERE uid = ? AND id = ?");
    st.bind(1, uid).bind(2, id);
    if (!st.step()) return std::nullopt;
    return read(st);
}

// Goes by id alone; the owner is matched in find(), not here. An id without a row deletes nothing.
void MailStore::remove(int64_t id) {
    Database::Statement st(db_, "DELETE FROM mail WHERE id = ?");
    st.bind(1, id).run();
}

int MailStore::count(int64_t uid) {
    Database::Statement st(db_, "SELECT COUNT(*) FROM mail WHERE uid = ?");
    st.bind(1, uid);
    return st.step() ? static_cast<int>(st.integer(0)) : 0;
}

} // namespace quiz::server
