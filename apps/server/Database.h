// The server's SQLite connection. Callers serialise access themselves (one request at a time holds the
// connection); every change runs inside a Transaction so that a stop at any moment leaves either the
// whole request or none of it on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace quiz::server {

class Database {
public:
    // Any failure of SQLite: the request that met it is rolled back and answered as an internal error.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // One prepared statement; parameters are numbered from 1 as in SQL, columns from 0. Statements are
    // prepared once per text and kept by the database for the next use.
    class Statement {
    public:
        Statement(Database& db, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& bind(int index, int64_t value);
        Statement& bind(int index, int value) { return bind(index, static_cast<int64_t>(value)); }
        Statement& bind(int index, double value);
        Statement& bind(int index, std::string_view value);
        Statement& bindNull(int index);
        // True while a row is available.
        bool step();
        // Runs a statement that returns no rows.
        void run();

        int64_t integer(int column) const;
        double real(int column) const;
        std::string text(int column) const;
        bool isNull(int column) const;

    private:
        Database& db_;
        std::string sql_;
        sqlite3_stmt* stmt_ = nullptr;
    };

    // BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless commit() ran.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        Database& db_;
        bool open_ = true;
    };

    // ":memory:" for a private in-memory database. Throws Error when the file cannot be opened or is
    // not a database.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    int64_t lastInsertId() const;
    // Rows changed by the last statement.
    int changes() const;
    // The first column of the first row, or nothing when there is no row.
    std::optional<int64_t> queryInteger(std::string_view sql);

    [[noreturn]] void fail(std::string_view what) const;

private:
    // A kept statement of this text, or a new one.
    sqlite3_stmt* take(std::string_view sql);
    // Back for the next use, reset and unbound.
    void give(std::string_view sql, sqlite3_stmt* stmt);

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> kept_;
};

} // namespace quiz::server
