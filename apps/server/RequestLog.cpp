#include "apps/server/RequestLog.h"

namespace quiz::server {

std::string RequestLog::redact(const std::string& secret) {
    if (secret.empty()) return secret;
    return secret.substr(0, 4) + "…";
}

RequestLog::Fields RequestLog::redactFields(Fields fields) {
    for (const char* key : {"token", "access_token", "hash", "device_id"}) {
        auto it = fields.find(key);
        if (it != fields.end()) it->second = redact(it->second);
    }
    // The token login carries the token in its payload too.
    auto payload = fields.find("payload");
    if (payload != fields.end()) {
        auto parsed = eng::Json::parse(payload->second);
        if (parsed.outcome == eng::Json::Parsed::Outcome::Object)
            payload->second = redactPayload(std::move(parsed.value)).dump();
    }
    return fields;
}

eng::Json RequestLog::redactPayload(eng::Json payload) {
    if (!payload.isObject()) return payload;
    for (const char* key : {"token", "access_token"})
        if (eng::Json* v = payload.find(key); v && v->isString()) *v = redact(v->asString());
    const eng::Json* type = payload.find("type");
    eng::Json* value = payload.find("value");
    if (type && type->asString() == "token" && value && value->isString()) *value = redact(value->asString());
    return payload;
}

void RequestLog::add(Entry entry) {
    entry.fields = redactFields(std::move(entry.fields));
    entry.payload = redactPayload(std::move(entry.payload));
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
    if (entries_.size() > CAPACITY) entries_.pop_front();
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

size_t RequestLog::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

eng::Json RequestLog::toJson() const {
    std::lock_guard lock(mutex_);
    eng::Json list = eng::Json::array();
    for (const Entry& e : entries_) {
        eng::Json item = eng::Json::object();
        item.set("time", e.time);
        item.set("app_key", e.appKey);
        item.set("path_version", e.pathVersion);
        item.set("action", e.action);
        eng::Json fields = eng::Json::object();
        for (const auto& [k, v] : e.fields) fields.set(k, v);
        item.set("fields", std::move(fields));
        item.set("hash_valid", e.hashValid);
        item.set("payload", e.payload);
        item.set("status", e.status);
        item.set("result", e.result);
        item.set("code", e.code);
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace quiz::server
