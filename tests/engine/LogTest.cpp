// The log keeps one line a message and never holds a registered secret.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTest, SecretsAreMaskedWhereverTheyAppear) {
    eng::Log log;
    log.addSecret("tok3n");
    log.addSecret(""); // ignored: an empty secret would mask everything
    log.add("login with tok3n and again tok3n");
    log.add("nothing to hide");
    log.setRedactor([](std::string s) { return s + " [r]"; });
    log.add("hash=tok3n");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"login with *** and again ***", "nothing to hide", "hash=*** [r]"}));
    EXPECT_FALSE(log.contains("tok3n"));
}

TEST(LogTest, StaticWriteGoesToTheCurrentSink) {
    eng::Log mine;
    eng::Log::setCurrent(&mine);
    eng::Log::write("hello");
    eng::Log::setCurrent(nullptr);
    eng::Log::write("elsewhere");
    EXPECT_EQ(mine.lines(), (std::vector<std::string>{"hello"}));
}

} // namespace
