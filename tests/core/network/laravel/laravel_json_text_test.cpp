#include "core/network/laravel/laravel_json_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

using namespace tarvo;

TEST(LaravelJsonText, EveryKindHasOneTextForm) {
    struct Case {
        const char* json;
        QString text;
    };
    const Case cases[] = {
        {R"("AWB 7")", QStringLiteral("AWB 7")},
        {R"("الرياض")", QStringLiteral("الرياض")},
        {R"("")", QString()},
        {"120", QStringLiteral("120")},
        {"-3", QStringLiteral("-3")},
        {"18446744073709551615", QStringLiteral("18446744073709551615")},
        {"2.0", QStringLiteral("2.0")},
        {"1.5", QStringLiteral("1.5")},
        {"0.1", QStringLiteral("0.1")},
        {"-0.5", QStringLiteral("-0.5")},
        {"1e20", QStringLiteral("100000000000000000000.0")},
        {"1e-7", QStringLiteral("0.0000001")},
        {"true", QStringLiteral("true")},
        {"false", QStringLiteral("false")},
        {"null", QString()},
        {R"({"a": [1, 2.0, "x"]})", QStringLiteral(R"({"a":[1,2.0,"x"]})")},
        {R"([{"b": null}, "ن"])", QStringLiteral(R"([{"b":null},"ن"])")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(jsonText(Json::parse(c.json)), c.text);
    }
}

TEST(LaravelJsonText, ARealReadsBackAsTheSameNumber) {
    for (const double value : {0.1 + 0.2, 1.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308}) {
        SCOPED_TRACE(value);
        const auto text = jsonText(Json(value));
        EXPECT_TRUE(text.contains(QLatin1Char('.')));
        EXPECT_FALSE(text.contains(QLatin1Char('e')));
        EXPECT_EQ(text.toDouble(), value);
    }
}
