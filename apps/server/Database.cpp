/*
 * Wraps one SQLite connection and turns its error codes into exceptions. A Statement borrows a
 * prepared statement from the kept ones and its destructor hands it back, so the Database must
 * outlive its Statements. A Transaction issues BEGIN, COMMIT and ROLLBACK as ordinary Statements
 * on the same connection, so whatever runs on it in between belongs to that transaction.
 */
#include "apps/server/Database.h"

#include <sqlite3.h>
#include <string>

namespace quiz::server {

Database::Database(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle; its message has to be copied before the
        // close frees it.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error("cannot open database " + path + ": " + message);
    }
    // A lock held by another connection is retried for up to 5 seconds before it counts as an
    // error.
    sqlite3_busy_timeout(db_, 5000);
    // The destructor does not run when a constructor throws, so the connection is closed here.
    try {
        // WAL keeps readers and the writer apart; FULL makes every commit durable before it is answered.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=FULL");
        exec("PRAGMA foreign_keys=ON");
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

Database::~Database() {
    // Finalized before the close, which SQLite refuses while prepared statements remain.
    for (auto& [sql, stmt] : kept_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

sqlite3_stmt* Database::take(std::string_view sql) {
    auto it = kept_.find(std::string(sql));
    if (it != kept_.end()) {
        sqlite3_stmt* stmt = it->second;
        // Taking the entry out gives the caller sole use; a nested Statement of the same text
        // prepares its own.
        kept_.erase(it);
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        fail("prepare");
    return stmt;
}

void Database::give(std::string_view sql, sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    // A reset alone keeps the bound values, and they would carry over into the next use.
    sqlite3_clear_bindings(stmt);
    // A second statement of the same text in use at once is not kept.
    if (!kept_.emplace(std::string(sql), stmt).second) sqlite3_finalize(stmt);
}

void Database::exec(std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw Error(text);
    }
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

std::optional<int64_t> Database::queryInteger(std::string_view sql) {
    Statement st(*this, sql);
    // A NULL also counts as nothing, such as MAX() over an empty table, which still returns one
    // row.
    if (!st.step() || st.isNull(0)) return std::nullopt;
    return st.integer(0);
}

void Database::fail(std::string_view what) const {
    throw Error(std::string(what) + ": " + sqlite3_errmsg(db_));
}

Database::Statement::Statement(Database& db, std::string_view sql)
    : db_(db), sql_(sql), stmt_(db.take(sql)) {}

Database::Statement::~Statement() { db_.give(sql_, stmt_); }

Database::Statement& Database::Statement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_.fail("bind");
    return *this;
}

Database::Statement& Database::Statement::bind(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) db_.fail("bind");
    return *this;
}

Database::Statement& Database::Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the step.
    if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
        db_.fail("bind");
    return *this;
}

Database::Statement& Database::Statement::bindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_.fail("bind");
    return *this;
}

bool Database::Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.fail("step");
}

void Database::Statement::run() {
    while (step()) {
    }
}

int64_t Database::Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double Database::Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Database::Statement::text(int column) const {
    // The text is fetched before its size, because fetching may convert the value and change its
    // length.
    const auto* bytes = sqlite3_column_text(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size))
                 : std::string();
}

bool Database::Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

// IMMEDIATE takes the write lock now, so a conflict with another writer shows up before any change
// is made.
Database::Transaction::Transaction(Database& db) : db_(db) { Statement(db_, "BEGIN IMMEDIATE").run(); }

Database::Transaction::~Transaction() {
    if (!open_) return;
    try {
        // Errors are caught because an exception leaving a destructor would end the program.
        Statement(db_, "ROLLBACK").run();
    } catch (const Error&) {
        // A failed rollback leaves SQLite to roll back itself when the connection closes.
    }
}

void Database::Transaction::commit() {
    Statement(db_, "COMMIT").run();
    // Reached only when COMMIT succeeded; if it throws, the destructor still rolls back.
    open_ = false;
}

} // namespace quiz::server
