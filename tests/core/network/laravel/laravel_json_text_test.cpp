/*
 * Pins the text jsonText gives for a JSON value: a top-level string loses its quotes, null gives
 * empty text, numbers appear without an exponent, and objects and arrays become compact JSON.
 */
#include "core/network/laravel/laravel_json_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

using namespace tarvo;

// A real keeps its fraction even when it is whole, so 2.0 stays "2.0" while 120 has no point.
TEST(LaravelJsonText, EveryKindHasOneTextForm) {
    struct Case {
        const char* json;
        QString text;
    };
    const Case cases[] = {
        {R"("AWB 7")", u"AWB 7"_s},
        {R"("الرياض")", u"الرياض"_s},
        {R"("")", QString()},
        {"120", u"120"_s},
        {"-3", u"-3"_s},
        {"18446744073709551615", u"18446744073709551615"_s},
        {"2.0", u"2.0"_s},
        {"1.5", u"1.5"_s},
        {"0.1", u"0.1"_s},
        {"-0.5", u"-0.5"_s},
        {"1e20", u"100000000000000000000.0"_s},
        {"1e-7", u"0.0000001"_s},
        {"true", u"true"_s},
        {"false", u"false"_s},
        {"null", QString()},
        {R"({"a": [1, 2.0, "x"]})", uR"({"a":[1,2.0,"x"]})"_s},
        {R"([{"b": null}, "ن"])", uR"([{"b":null},"ن"])"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(jsonText(Json::parse(c.json)), c.text);
    }
}

TEST(LaravelJsonText, ARealReadsBackAsTheSameNumber) {
    // The last two values are the smallest and largest positive doubles, where writing without an
    // exponent needs the most digits.
    for (const double value : {0.1 + 0.2, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308}) {
        SCOPED_TRACE(value);
        const auto text = jsonText(Json(value));
        EXPECT_TRUE(text.contains(QLatin1Char('.')));
        EXPECT_FALSE(text.contains(QLatin1Char('e')));
        EXPECT_EQ(text.toDouble(), value);
    }
}
