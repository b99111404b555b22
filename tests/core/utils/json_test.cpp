/*
 * Checks how QString and QStringList convert to and from Json: text is stored as UTF-8, survives a
 * dump and parse, and a value of another kind raises the library's type_error instead of being
 * coerced. The tests share no state, so their order does not matter.
 */
#include "core/utils/json.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

using namespace tarvo;

TEST(JsonQString, AQStringTravelsAsUtf8TextBothWays) {
    // The null QString comes back as an empty one, which Qt's == treats as equal.
    const QString texts[] = {QString(), u"delivered"_s, u"شحنة رقم ٤٢"_s, u"emoji 📦 and \"quotes\""_s,
                             u"line\nbreak"_s};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const Json json = text;
        ASSERT_TRUE(json.is_string());
        EXPECT_EQ(json.get_ref<const std::string&>(), text.toUtf8().toStdString());
        EXPECT_EQ(Json::parse(json.dump()).get<QString>(), text);
    }
    const Json body{{"status", u"تم"_s}};
    EXPECT_EQ(body.dump(), R"({"status":"تم"})");
    EXPECT_EQ(body.value("status", QString()), u"تم"_s);
    // The default is used only when the key is absent; a key that holds the wrong kind throws, as
    // a later test checks.
    EXPECT_EQ(body.value("missing", u"none"_s), u"none"_s);
}

TEST(JsonQString, ALoneSurrogateStillGivesJsonThatDumps) {
    // Typed or pasted text can hold one; dump() throws on invalid UTF-8, so none may reach the value.
    const QString broken = u"a"_s + QChar(0xD800) + u"b"_s;
    const Json json{{"note", broken}};
    EXPECT_NO_THROW((void)json.dump());
}

TEST(JsonQString, OtherKindsAreRefusedWithTheLibrarysTypeError) {
    // null is in the list on purpose: it must not read as an empty string.
    const Json others[] = {nullptr, 42, 1.5, true, Json::array({"a"}), Json::object({{"a", "b"}})};
    for (const Json& other : others) {
        SCOPED_TRACE(other.dump());
        EXPECT_THROW((void)other.get<QString>(), Json::type_error);
        EXPECT_THROW((void)Json::object({{"name", other}}).value("name", QString()), Json::type_error);
    }
}

TEST(JsonQString, TextListsAreJsonListsOfTexts) {
    const QStringList ids{u"s1"_s, u"شحنة"_s};
    const Json json = ids;
    EXPECT_EQ(json.dump(), Json::array({"s1", "شحنة"}).dump());
    EXPECT_EQ(json.get<QStringList>(), ids);
    EXPECT_EQ(Json(QStringList()).dump(), "[]");
    // One element that is no text fails the whole list.
    EXPECT_THROW((void)Json::array({"s1", 2}).get<QStringList>(), Json::type_error);
}
