/*
 * Checks how JSON text becomes typed values and how those values become text again. Parsing yields
 * an outcome, a value and an error text; most tests go through parseObject, which expects an
 * object at the top. Because equality also compares the number kind, a comparison with a Json
 * built from a C++ int, int64_t, float or double checks the kind as well as the value. Several
 * tests read the shared current log, so they clear it before the step whose messages they check.
 */
#include "engine/json/Json.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using eng::Json;
using Outcome = Json::Parsed::Outcome;

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed check
// the parsed value is still returned, and the calling test goes on with it.
Json parseObject(std::string_view text) {
    Json::Parsed parsed = Json::parse(text);
    EXPECT_EQ(parsed.outcome, Outcome::Object) << text << ": " << parsed.error;
    return parsed.value;
}

TEST(Json, NumbersTakeTheKindTheirTextCalls) {
    // The next float after 1.0f, about 1.00000012. The midpoint between the two is
    // 1.000000059604644775390625, and the last case of the table lies a hair above it, so it must
    // round up to this value.
    const float aboveFloatMidpoint = std::nextafter(1.0f, 2.0f);
    // Whole numbers take the smallest kind that holds them: 2147483647 is an int, 2147483648 an
    // int64_t, and 9223372036854775808, one past INT64_MAX, falls to float. A decimal point or an
    // exponent makes a float even when the value is whole, as in 7.0 and 1e3.
    struct Case {
        const char* text;
        Json expected;
    } cases[] = {
        {"7", Json(7)},
        {"-7", Json(-7)},
        {"0", Json(0)},
        {"2147483647", Json(INT32_MAX)},
        {"-2147483648", Json(INT32_MIN)},
        {"2147483648", Json(int64_t{2147483648})},
        {"-2147483649", Json(int64_t{-2147483649})},
        {"9223372036854775807", Json(INT64_MAX)},
        {"-9223372036854775808", Json(INT64_MIN)},
        {"9223372036854775808", Json(9223372036854775808.0f)},
        {"-9223372036854775809", Json(-9223372036854775809.0f)},
        {"7.0", Json(7.0f)},
        {"1e3", Json(1000.0f)},
        {"1E-2", Json(0.01f)},
        {"0.1", Json(0.1f)},
        {"-0.5", Json(-0.5f)},
        // Just above the midpoint of two floats: rounding through a double would land on 1.0f.
        {"1.0000000596046447753906251", Json(aboveFloatMidpoint)},
    };
    for (const auto& c : cases) {
        const Json value = parseObject(std::string("{\"n\":") + c.text + "}")["n"];
        EXPECT_EQ(value, c.expected) << c.text << " read as " << value.dump();
    }
}

// A bare null counts as NoValue, the same outcome as empty or damaged text, so a caller can't tell
// them apart by outcome. Valid JSON of another kind is NotObject.
TEST(Json, ThreeOutcomesOfParsing) {
    struct Case {
        const char* text;
        Outcome outcome;
    } cases[] = {
        {"", Outcome::NoValue},
        {"   ", Outcome::NoValue},
        {"{", Outcome::NoValue},
        {"{\"a\":}", Outcome::NoValue},
        {"nul", Outcome::NoValue},
        {"{} x", Outcome::NoValue},
        {"{\"a\":1,}", Outcome::NoValue},
        {"null", Outcome::NoValue},
        {" \n null \t", Outcome::NoValue},
        {"\"\xff\"", Outcome::NoValue}, // not UTF-8
        {"[1]", Outcome::NotObject},
        {"\"text\"", Outcome::NotObject},
        {"7", Outcome::NotObject},
        {"false", Outcome::NotObject},
        {"{}", Outcome::Object},
        {"\r\n {\"a\":[1,{\"b\":null}]} \n", Outcome::Object},
    };
    for (const auto& c : cases) {
        const Json::Parsed parsed = Json::parse(c.text);
        EXPECT_EQ(parsed.outcome, c.outcome) << c.text;
        // The error text is empty for Object alone: NotObject has a message too, although its
        // value was read.
        EXPECT_EQ(parsed.error.empty(), c.outcome == Outcome::Object) << c.text << ": " << parsed.error;
        if (c.outcome == Outcome::NoValue) {
            EXPECT_TRUE(parsed.value.isNull()) << c.text;
        }
    }
}

// One odd value keeps the document: a number beyond the float range saturates (and the log names its
// key), an escaped surrogate without its partner reads as U+FFFD.
TEST(Json, OddValuesKeepTheDocument) {
    const float max = std::numeric_limits<float>::max();
    // U+FFFD written as its three UTF-8 bytes.
    const std::string replacement = "\xEF\xBF\xBD";
    // For the array case the expected value is not compared; the loop checks the element inside it
    // instead. In the case with three surrogate escapes the first has no partner and is replaced,
    // while the next two pair up as U+10200, the bytes F0 90 88 80.
    struct Case {
        const char* text;
        Json expected;
        const char* logged; // a fragment of the log line, or "" for none
    } cases[] = {
        {R"({"coin":1e40,"game_id":5})", Json(max), R"("coin" is beyond)"},
        {R"({"coin":-1e39,"game_id":5})", Json(-max), R"("coin" is beyond)"},
        {R"({"coin":[1e40],"game_id":5})", Json::array(), R"("coin" is beyond)"},
        // Beyond the double range as well, and a whole number of 40 digits.
        {R"({"coin":-1e400,"game_id":5})", Json(-max), R"("coin" is beyond)"},
        {R"({"coin":1234567890123456789012345678901234567890,"game_id":5})", Json(max),
         R"("coin" is beyond)"},
        {R"({"coin":"\ud800","game_id":5})", Json(replacement), "U+FFFD"},
        {R"({"coin":"a\udc00b\ud800","game_id":5})", Json("a" + replacement + "b" + replacement), "U+FFFD"},
        {R"({"coin":"\ud800\ud800\ude00","game_id":5})", Json(replacement + "\xF0\x90\x88\x80"), "U+FFFD"},
        // An escaped backslash before "ud800" is text, not an escape.
        {R"({"coin":"\\ud800","game_id":5})", Json("\\ud800"), ""},
        {R"({"coin":"\"\ud83d\ude00","game_id":5})", Json("\"\xF0\x9F\x98\x80"), ""},
    };
    for (const auto& c : cases) {
        eng::Log& log = eng::Log::current();
        // Emptied for each case, since the line count below must cover this one parse.
        log.clear();
        const Json::Parsed parsed = Json::parse(c.text);
        ASSERT_EQ(parsed.outcome, Outcome::Object) << c.text << ": " << parsed.error;
        // game_id comes after the odd value, so reading 5 here shows that the parser carried on
        // past it.
        EXPECT_EQ(parsed.value.find("game_id")->asInt(), 5) << c.text;
        const Json& coin = *parsed.value.find("coin");
        if (coin.isArray())
            EXPECT_EQ(coin.at(0), Json(max)) << c.text;
        else
            EXPECT_EQ(coin, c.expected) << c.text << " read as " << coin.dump();
        // One line at most per case, even for the text with two lone surrogates, which puts two
        // replacement characters in the value.
        EXPECT_EQ(log.lines().size(), *c.logged ? 1u : 0u) << c.text;
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.text;
        }
    }
    // The same rules hold with no key around the value: a top-level number saturates and a
    // top-level lone surrogate is replaced.
    EXPECT_EQ(Json::parse("1e39").value, Json(max));
    const Json both = Json::parse(R"({"a":1e400,"b":[2,-1e999],"c":3})").value;
    EXPECT_EQ(both.find("a")->asFloat(), max);
    EXPECT_EQ(both.find("b")->at(1).asFloat(), -max);
    EXPECT_EQ(both.find("c")->asInt(), 3);
    EXPECT_EQ(Json::parse("\"\\ud83d\"").value, Json(replacement));
    // Damage that is not one odd value still leaves no document.
    EXPECT_EQ(Json::parse(R"({"coin":"\ud8"})").outcome, Outcome::NoValue);
}

// NotObject still hands over what was read, so a caller that can use an array need not parse
// again. The error names the kind that was found.
TEST(Json, NotObjectKeepsTheValue) {
    const Json::Parsed parsed = Json::parse("[1,\"a\"]");
    ASSERT_EQ(parsed.outcome, Outcome::NotObject);
    ASSERT_TRUE(parsed.value.isArray());
    EXPECT_EQ(parsed.value.at(0), Json(1));
    EXPECT_EQ(parsed.value.at(1), Json("a"));
    EXPECT_NE(parsed.error.find("array"), std::string::npos) << parsed.error;
}

// A pair decodes as 0x10000 + (high - 0xD800) * 0x400 + (low - 0xDC00): for d83d and de00 that is
// 0x10000 + 0xF400 + 0x200 = 0x1F600. The last case covers the short escapes, including the
// optional one for a slash.
TEST(Json, EscapesDecodeToUtf8) {
    struct Case {
        const char* escaped;
        const char* utf8;
    } cases[] = {
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"}, // surrogate pair -> U+1F600
        {"\\u00e9", "\xC3\xA9"},
        {"\\u4e2d\\u6587", "\xE4\xB8\xAD\xE6\x96\x87"},
        {"\\\"\\\\\\/\\b\\f\\n\\r\\t", "\"\\/\b\f\n\r\t"},
    };
    for (const auto& c : cases) {
        const Json value = parseObject(std::string("{\"s\":\"") + c.escaped + "\"}");
        EXPECT_EQ(value.find("s")->asString(), c.utf8) << c.escaped;
    }
}

TEST(Json, CjkKeysAreFoundAndWrittenRaw) {
    const std::string text = "{\"中文\":{\"開始\":\"開始遊戲\"},\"語言\":[\"繁體\",\"English\"]}";
    const Json table = parseObject(text);
    const Json* sheet = table.find("中文");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->find("開始")->asString(), "開始遊戲");
    EXPECT_EQ(table.find("語言")->at(0).asString(), "繁體");
    EXPECT_EQ(table.dump(), text);
}

TEST(Json, WritesCompactly) {
    Json list = Json::array();
    list.push_back("a");
    list.push_back(1);
    list.push_back(true);
    list.push_back(Json());
    Json payload = Json::object();
    payload.set("mail_ids", list);
    // Quote, backslash and control characters below 0x20 are escaped on writing; the slash, 0x7f
    // and the CJK character go out as they are.
    payload.set("name", "q\"b\\s/\n\t\x01\x7f中");
    // Must be written as a float: widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    payload.set("time", 0.1f);
    payload.set("total", 12.5);
    payload.set("id", int64_t{5000000000});
    payload.set("empty", Json::object());
    EXPECT_EQ(payload.dump(),
              "{\"mail_ids\":[\"a\",1,true,null],\"name\":\"q\\\"b\\\\s/\\n\\t\\u0001\x7f中\","
              "\"time\":0.1,\"total\":12.5,\"id\":5000000000,\"empty\":{}}");
}

// The shortest digits that still give back the same float. Whole values keep their ".0", because
// "7" would read back as an int and fail the isFloat check.
TEST(Json, FloatsWriteShortestAndReadBackAsTheSameFloat) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {7.0f, "7.0"},
        {-0.0f, "-0.0"},
        {16777216.0f, "16777216.0"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {1.0f / 3.0f, "0.33333334"},
    };
    for (const auto& c : cases) {
        Json payload = Json::object();
        payload.set("f", c.value);
        const std::string text = payload.dump();
        EXPECT_EQ(text, std::string("{\"f\":") + c.text + "}");
        const Json back = parseObject(text);
        ASSERT_TRUE(back.find("f")->isFloat()) << text;
        // -0.0f == 0.0f is true, so the value comparison alone would miss a lost sign.
        EXPECT_EQ(std::signbit(back.find("f")->asFloat()), std::signbit(c.value)) << text;
        EXPECT_EQ(back.find("f")->asFloat(), c.value) << text;
    }
}

// Checks writing only: the parser reads fractions as float, so a double does not come back as the
// same kind.
TEST(Json, DoublesWriteShortest) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {125.0, "125.0"}, {-2.5e-300, "-2.5e-300"}};
    for (const auto& c : cases) EXPECT_EQ(Json(c.value).dump(), c.text);
}

// JSON has no notation for infinity or NaN, so null keeps the output parseable. One value is a
// float and the other a double, which covers both kinds.
TEST(Json, NonFiniteNumbersWriteAsNull) {
    eng::Log::current().clear();
    Json payload = Json::object();
    payload.set("inf", std::numeric_limits<float>::infinity());
    payload.set("nan", std::nan(""));
    EXPECT_EQ(payload.dump(), "{\"inf\":null,\"nan\":null}");
    EXPECT_TRUE(eng::Log::current().contains("non-finite"));
}

TEST(Json, InvalidUtf8IsReplacedSoTheOutputStaysJson) {
    eng::Log::current().clear();
    Json payload = Json::object();
    // The literal is split because a hex escape takes as many hex digits as follow: "\xffb" would
    // be one escape, not the byte FF and the letter b.
    payload.set("name", "a\xff"
                        "b");
    const std::string text = payload.dump();
    EXPECT_EQ(text, "{\"name\":\"a\xEF\xBF\xBD"
                    "b\"}");
    EXPECT_EQ(Json::parse(text).outcome, Outcome::Object);
    EXPECT_TRUE(eng::Log::current().contains("U+FFFD"));
}

TEST(Json, OrderIsKeptOnWrite) {
    const std::string document = "{\"zeta\":1,\"alpha\":{\"y\":2,\"b\":3},\"mid\":[3,1,2]}";
    EXPECT_EQ(parseObject(document).dump(), document);

    Json built = Json::object();
    built["z"] = 1;
    built["a"] = 2;
    built.set("m", 3);
    built.set("z", 4); // a changed key keeps its place
    EXPECT_EQ(built.dump(), "{\"z\":4,\"a\":2,\"m\":3}");
    // erase tells whether the key was there, so the second call returns false and changes nothing.
    EXPECT_TRUE(built.erase("a"));
    EXPECT_FALSE(built.erase("a"));
    EXPECT_EQ(built.dump(), "{\"z\":4,\"m\":3}");
}

TEST(Json, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    EXPECT_EQ(parseObject("{\"a\":1,\"b\":2,\"a\":3}").dump(), "{\"a\":3,\"b\":2}");

    // Large enough that the reader finds repeats through its index.
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // k5 and k99 repeat keys already at places 5 and 99, so only "last" adds a member: 100 + 1 =
    // 101.
    text += "\"k5\":\"again\",\"k99\":[],\"last\":0}";
    const Json table = parseObject(text);
    EXPECT_EQ(table.size(), 101u);
    EXPECT_EQ(table.members()[5].first, "k5");
    EXPECT_EQ(table.members()[5].second, Json("again"));
    EXPECT_TRUE(table.members()[99].second.isArray());
    EXPECT_EQ(table.members().back().first, "last");
}

// 512 levels parse and the 513th is refused. The million brackets are never closed, so they could
// not parse anyway; what counts is that the call returns instead of overflowing the stack.
TEST(Json, NestingIsBoundedInsteadOfExhaustingTheStack) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Json::parse(nested(512)).outcome, Outcome::NotObject);
    const Json::Parsed deep = Json::parse(nested(513));
    EXPECT_EQ(deep.outcome, Outcome::NoValue);
    EXPECT_NE(deep.error.find("nesting"), std::string::npos) << deep.error;
    EXPECT_EQ(Json::parse(std::string(1000000, '[')).outcome, Outcome::NoValue);
}

TEST(Json, ReadersGiveTheFallbackForTheWrongKind) {
    const Json doc = parseObject("{\"i\":7,\"l\":5000000000,\"f\":2.5,\"s\":\"12\",\"b\":true,\"n\":null}");
    // Dereferences find without a check, so the key must be one of those in doc.
    const auto& v = [&doc](const char* key) -> const Json& { return *doc.find(key); };
    EXPECT_EQ(v("i").asInt(-1), 7);
    EXPECT_EQ(v("l").asInt(-1), -1); // does not fit: no wrap-around
    EXPECT_EQ(v("f").asInt(-1), -1); // no truncation
    EXPECT_EQ(v("s").asInt(-1), -1); // no text conversion
    EXPECT_EQ(v("i").asLong(-1), 7);
    EXPECT_EQ(v("l").asLong(-1), 5000000000);
    EXPECT_EQ(v("f").asLong(-1), -1);
    EXPECT_EQ(v("i").asFloat(-1), 7.0f);
    EXPECT_EQ(v("f").asFloat(-1), 2.5f);
    EXPECT_EQ(v("b").asFloat(-1), -1.0f);
    EXPECT_EQ(v("l").asDouble(-1), 5e9);
    EXPECT_EQ(v("s").asString("x"), "12");
    EXPECT_EQ(v("i").asString("x"), "x");
    EXPECT_TRUE(v("b").asBool(false));
    EXPECT_TRUE(v("i").asBool(true)); // the fallback, not a truth test of 7
    EXPECT_FALSE(v("n").asBool(false));
    // The range decides here, not the stored kind: an int64_t of 7 fits an int and is returned.
    EXPECT_EQ(Json(int64_t{7}).asInt(-1), 7);
}

// find returns null for a missing key or a non-object, while at returns a reference to a null
// value, so chained reads need a pointer check after find but not after at.
TEST(Json, LookupsOnMissingOrWrongKindsAreSafe) {
    const Json doc = parseObject("{\"list\":[1],\"text\":\"t\"}");
    EXPECT_EQ(doc.find("absent"), nullptr);
    EXPECT_FALSE(doc.contains("absent"));
    EXPECT_EQ(doc.find("text")->find("x"), nullptr);
    EXPECT_TRUE(doc.find("list")->at(1).isNull());
    EXPECT_TRUE(doc.at(0).isNull()); // an object is no array
    EXPECT_TRUE(doc.find("text")->items().empty());
    EXPECT_TRUE(doc.find("list")->members().empty());
    EXPECT_EQ(doc.find("text")->size(), 0u);
}

TEST(Json, WritingIntoNullBuildsTheContainer) {
    Json object;
    // The first index adds member "a" holding null, and the second turns that null into an object.
    object["a"]["b"] = 1;
    EXPECT_EQ(object.dump(), "{\"a\":{\"b\":1}}");
    Json list;
    list.push_back("x");
    EXPECT_EQ(list.dump(), "[\"x\"]");

    eng::Log::current().clear();
    Json text("t");
    // A string can't hold members, so set replaces it with a new object; the old text is lost and
    // the log says so.
    text.set("k", 1);
    EXPECT_EQ(text.dump(), "{\"k\":1}");
    EXPECT_TRUE(eng::Log::current().contains("set on a string"));
}

TEST(Json, EqualityComparesKindsValuesAndMembersInAnyOrder) {
    EXPECT_EQ(parseObject("{\"a\":1,\"b\":[1,2]}"), parseObject("{\"b\":[1,2],\"a\":1}"));
    EXPECT_NE(parseObject("{\"a\":1}"), parseObject("{\"a\":1,\"b\":2}"));
    EXPECT_NE(parseObject("{\"a\":1}"), parseObject("{\"b\":1}"));
    EXPECT_NE(parseObject("{\"a\":[1,2]}"), parseObject("{\"a\":[2,1]}"));
    // Same number, different kind: unequal, even though asInt would return 1 for both. Code that
    // compares values must build the expected side with the right type.
    EXPECT_NE(Json(1), Json(int64_t{1}));
    EXPECT_NE(Json(1), Json(1.0f));
    EXPECT_NE(Json(1.0f), Json(1.0));
    EXPECT_NE(Json(), Json(false));
    EXPECT_EQ(Json("a"), Json(std::string("a")));
}

} // namespace
