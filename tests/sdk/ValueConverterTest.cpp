// The converters that read loosely typed answer values.
#include "sdk/ValueConverter.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using Opt = std::optional<int64_t>;

// Takes just the parsed value from the parse result. The argument is JSON text, so a JSON string
// needs its own escaped quotes: "12" gives a number, "\"12\"" gives a text.
eng::Json value(const char* json) { return eng::Json::parse(json).value; }

struct NumberCase {
    const char* json;
    // nullopt stands for a refused value. The two columns part where a number fits 64 bits but not
    // 32, as 5000000000 does.
    std::optional<int> asInt;
    Opt asLong;
};

TEST(ValueConverter, WholeNumbersFromTextNumbersAndFloats) {
    // Fractions are cut towards zero (2.9 gives 2, -2.9 gives -2) and spaces around a number in a
    // text are ignored, but one stray letter or an empty text refuses the whole value. JSON null
    // is no refusal: it reads as 0.
    const NumberCase cases[] = {
        {"12", 12, 12},
        {"\"12\"", 12, 12},
        {"\" -7 \"", -7, -7},
        {"2.9", 2, 2},
        {"-2.9", -2, -2},
        {"5000000000", std::nullopt, 5000000000}, // read as a long: no int
        {"\"5000000000\"", std::nullopt, 5000000000},
        {"\"12a\"", std::nullopt, std::nullopt},
        {"\"\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt},
        {"null", 0, 0},
    };
    for (const NumberCase& c : cases) {
        // The checks below are shared by the whole table, so the trace is what names the failing
        // row.
        SCOPED_TRACE(c.json);
        const eng::Json v = value(c.json);
        EXPECT_EQ(ValueConverter::toInt(&v), c.asInt);
        EXPECT_EQ(ValueConverter::toLong(&v), c.asLong);
    }
    // A null pointer reads as 0, the same as JSON null.
    EXPECT_EQ(ValueConverter::toInt(nullptr), 0);
}

TEST(ValueConverter, FloatsBoolsAndTexts) {
    const eng::Json text = value("\"1.5\""), whole = value("3"), flag = value("true"),
                    word = value("\"true\"");
    const eng::Json other = value("\"yes\""), array = value("[]"), fraction = value("0.25");
    EXPECT_EQ(ValueConverter::toFloat(&text), 1.5f);
    EXPECT_EQ(ValueConverter::toFloat(&whole), 3.0f);
    EXPECT_EQ(ValueConverter::toFloat(&other), std::nullopt);
    EXPECT_EQ(ValueConverter::toBool(&flag), true);
    EXPECT_EQ(ValueConverter::toBool(&word), true);
    // A text other than "true" can still be a bool: "yes" gives false, while the number 3 is
    // refused.
    EXPECT_EQ(ValueConverter::toBool(&other), false);
    EXPECT_EQ(ValueConverter::toBool(&whole), std::nullopt);
    EXPECT_EQ(ValueConverter::toString(&whole), "3");
    EXPECT_EQ(ValueConverter::toString(&fraction), "0.25");
    EXPECT_EQ(ValueConverter::toString(&flag), std::nullopt);
    EXPECT_EQ(ValueConverter::toString(&array), std::nullopt);
    EXPECT_EQ(ValueConverter::toString(nullptr), "");
}

TEST(ValueConverter, RefusalsAreLoggedWithTheValue) {
    eng::Log log;
    // The log is a local object, so it must be taken out again with setCurrent(nullptr) before the
    // test returns, or the current log would point at a dead object.
    eng::Log::setCurrent(&log);
    const eng::Json bad = value("\"12a\""), array = value("[1]");
    // The result is dropped on purpose, since the refusal's log line is what counts here.
    ValueConverter::toInt(&bad);
    ValueConverter::toString(&array);
    eng::Log::setCurrent(nullptr);
    // A text is logged bare, without its quotes, and an array as its JSON.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"value is not a correct int type = 12a",
                                                     "value is not a correct string type = [1]"}));
}

} // namespace
