// What the server received, for tests to assert on: the action, every field with the credentials and
// the device id shortened, whether the hash held, the decoded payload, the server time and the
// outcome. Bounded: the oldest entries go first.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace quiz::server {

class RequestLog {
public:
    using Fields = std::map<std::string, std::string>;

    struct Entry {
        int64_t time = 0;
        std::string appKey;
        int64_t pathVersion = 0;
        std::string action;
        Fields fields;
        bool hashValid = false;
        eng::Json payload; // null when absent or unreadable
        int status = 200;
        bool result = false;
        std::string code;
    };

    static constexpr size_t CAPACITY = 10000;

    void add(Entry entry);
    void clear();
    size_t size() const;
    // Every entry, oldest first, redacted.
    eng::Json toJson() const;

    // The first four characters and "…"; "" stays "" so that tests can see an empty credential.
    static std::string redact(const std::string& secret);
    static Fields redactFields(Fields fields);
    static eng::Json redactPayload(eng::Json payload);

private:
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
};

} // namespace quiz::server
