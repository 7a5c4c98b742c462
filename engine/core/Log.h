// The debug log: one line a message. Tests capture the lines; secrets registered with
// addSecret() are masked before a line is stored or printed, so they never reach the log.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    // Writes one line to the current sink (the current engine's, or the process default).
    static void write(std::string_view line);

    // The sink the static functions use; the engine installs its own while it is current.
    static Log& current();
    static void setCurrent(Log* sink);

    void add(std::string_view line);
    std::vector<std::string> lines() const;
    bool contains(std::string_view fragment) const;
    void clear();

    // Echo every line to stderr (the desktop program turns this on).
    void setEcho(bool echo) { echo_ = echo; }
    // A value that must never appear in the log; occurrences are replaced by "***".
    void addSecret(std::string secret);
    // An extra rewrite applied to every line after the secrets are masked.
    void setRedactor(std::function<std::string(std::string)> redactor);

private:
    std::string redact(std::string_view line) const;

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> secrets_;
    std::function<std::string(std::string)> redactor_;
    bool echo_ = false;
    size_t maxLines_ = 100000;
};

} // namespace eng
