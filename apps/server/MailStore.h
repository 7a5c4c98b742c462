// The mail box of each account, oldest first. Opening a mail removes it: a prize is credited first, a
// notice is simply deleted.
#pragma once

#include "apps/server/Database.h"
#include "apps/server/GameContent.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quiz::server {

class MailStore {
public:
    struct Mail {
        int64_t id = 0;
        GameContent::Mail content;
    };

    explicit MailStore(Database& db) : db_(db) {}

    void add(int64_t uid, const GameContent::Mail& mail);
    std::vector<Mail> list(int64_t uid);
    std::optional<Mail> find(int64_t uid, int64_t id);
    void remove(int64_t id);
    int count(int64_t uid);

private:
    Database& db_;
};

} // namespace quiz::server
