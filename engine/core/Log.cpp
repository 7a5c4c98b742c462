/*
 * Routes each line to the installed sink, or to a process-wide log when none is set, masks it,
 * then stores it under the mutex. The sink pointer is atomic, separate from the mutex that guards
 * a log's lines, secrets and redactor.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace eng {

namespace {
Log& processLog() {
    static Log log;
    return log;
}
std::atomic<Log*> currentSink{nullptr};
} // namespace

void Log::write(std::string_view line) { current().add(line); }

Log& Log::current() {
    Log* sink = currentSink.load(std::memory_order_acquire);
    return sink ? *sink : processLog();
}

// Null brings the process log back. The sink isn't owned, so it must outlive its time as current.
void Log::setCurrent(Log* sink) { currentSink.store(sink, std::memory_order_release); }

void Log::add(std::string_view line) {
    // Masked before the lock below, because redact() takes the same non-recursive mutex and would
    // deadlock inside it.
    std::string text = redact(line);
    std::lock_guard lock(mutex_);
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
    // Keep memory bounded in long sessions: drop the oldest half when full.
    if (lines_.size() >= maxLines_) lines_.erase(lines_.begin(), lines_.begin() + maxLines_ / 2);
    lines_.push_back(std::move(text));
}

std::vector<std::string> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool Log::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Log::addSecret(std::string secret) {
    if (secret.empty()) return;
    std::lock_guard lock(mutex_);
    for (const auto& s : secrets_)
        if (s == secret) return;
    secrets_.push_back(std::move(secret));
}

void Log::setRedactor(std::function<std::string(std::string)> redactor) {
    std::lock_guard lock(mutex_);
    redactor_ = std::move(redactor);
}

std::string Log::redact(std::string_view line) const {
    std::string text(line);
    std::lock_guard lock(mutex_);
    for (const auto& s : secrets_) {
        // The search resumes after the three asterisks just written, so a secret that itself
        // matches asterisks can't loop forever.
        for (size_t pos = text.find(s); pos != std::string::npos; pos = text.find(s, pos + 3))
            text.replace(pos, s.size(), "***");
    }
    if (redactor_) text = redactor_(std::move(text));
    return text;
}

} // namespace eng
