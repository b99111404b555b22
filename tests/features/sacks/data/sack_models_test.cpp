/*
 * Covers the sack model and its text helpers without any backend. Codes typed or scanned by people
 * are first brought to one form, and both the splitting of a list and the matching of a sack are
 * checked against that form. The model is read from JSON through `sackWith`, and its place and
 * stage are worked out from the fields read. Counts are worded last, under a language set for each
 * row.
 */
#include "features/sacks/data/models/sack.h"
#include "features/sacks/data/models/sack_codes.h"
#include "features/sacks/presentation/sack_format.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Sack sackWith(const char* json) { return Sack::fromJson(Json::parse(json)); }

}  // namespace

TEST(NormalizeSackCode, FoldsDigitsDropsEverySpaceAndUpperCases) {
    // The first row mixes Arabic-Indic and Persian digits in one code, and both become 0-9 while
    // the hyphen stays. QString treats null and empty as equal, so the blank rows don't tell the
    // two apart.
    const struct {
        QString typed;
        QString code;
    } cases[] = {
        {u" ab ١٢۳-x "_s, u"AB123-X"_s},
        {u"   "_s, QString()},
        {QString(), QString()},
        {u"١٢٣٤٥"_s, u"12345"_s},
        {u"۱۲۳۴۵"_s, u"12345"_s},
        {u"ab-7"_s, u"AB-7"_s},
        {u"\u00A0ab\u00A07\u202F"_s, u"AB7"_s},       // no-break spaces, inside too
        {u"\uFEFF12\u200A3\u3000"_s, u"123"_s},       // a byte order mark and other Unicode spaces
        {u"شك-١"_s, u"شك-1"_s},                      // Arabic letters stay
        {u"a\U0001F600b"_s, u"A\U0001F600B"_s},       // a surrogate pair is one character
    };
    for (const auto& c : cases) EXPECT_EQ(normalizeSackCode(c.typed), c.code) << c.typed.toStdString();
}

TEST(ParseSackCodes, SplitsOnSpacesCommasAndSemicolonsAndKeepsTheFirstOfEachCode) {
    // Codes are normalised before they are compared, so 12345 is kept once and the Arabic digits
    // come out as 12346.
    EXPECT_EQ(parseSackCodes(u"12345, 12345;١٢٣٤٦\n12347"_s), (QStringList{u"12345"_s, u"12346"_s, u"12347"_s}));
    // The Arabic comma and the no-break space separate too. The later "B" equals the first "b"
    // once upper-cased and is dropped, while the order of first sight stays: B, A, C.
    EXPECT_EQ(parseSackCodes(u"b\u060Ca\u00A0B ;; ,\t c"_s), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    EXPECT_TRUE(parseSackCodes(u" ,;\n "_s).isEmpty());
    QString many;
    for (int i = 0; i < 250; ++i) many += QString::number(10000 + i) + u' ';
    EXPECT_EQ(parseSackCodes(many).size(), 250) << "no upper limit of its own";
}

TEST(SackModel, ReadsEveryFieldTolerantly) {
    // Values of the wrong type are converted where that makes sense: the text "7.6" rounds to 8
    // pieces, the number 5 becomes the id "5" and the latitude is read from text. A date that
    // can't be read becomes no date, and the entry "junk" is skipped without losing the handover
    // before it.
    const Sack sack = sackWith(R"({"id":12,"tracking_number":"SK-9","code":"00042","status":"out_for_delivery",
        "merchant_name":"Fast Co","origin":"Cairo branch","destination":"فرع دمنهور","city":"البحيرة",
        "pieces":"7.6","courier_id":5,"courier_name":null,"receiver_group_name":"Group",
        "created_at":"2024-03-05T09:07:00","picked_up_at":"bad","delivered_at":null,
        "handovers":[{"kind":"delivery","lat":"30.1","lng":31},"junk"]})");
    EXPECT_EQ(sack.id, u"12"_s);
    EXPECT_EQ(sack.trackingNumber, u"SK-9"_s);
    EXPECT_EQ(sack.pieces, 8);
    EXPECT_EQ(sack.courierId, u"5"_s);
    EXPECT_EQ(sack.courierName, std::nullopt);
    EXPECT_EQ(sack.createdAt, QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    EXPECT_EQ(sack.pickedUpAt, std::nullopt);
    ASSERT_EQ(sack.handovers.size(), 1);
    EXPECT_TRUE(sack.handovers[0].isDelivery());
    EXPECT_EQ(sack.handovers[0].lat, 30.1);

    // Words for a number give no number, and an object where a list belongs gives an empty list.
    const Sack empty = sackWith(R"({"pieces":"many","handovers":{"kind":"pickup"}})");
    EXPECT_EQ(empty.id, QString());
    EXPECT_EQ(empty.city, QString());
    EXPECT_EQ(empty.pieces, std::nullopt);
    EXPECT_TRUE(empty.handovers.isEmpty());
    EXPECT_EQ(Sack::fromJson(Json::array()).id, QString()) << "no object at all";
}

TEST(SackModel, PlaceAddsTheCityUnlessTheDestinationHoldsIt) {
    // The city is left out when the destination contains it, and an empty city adds no empty
    // brackets.
    const struct {
        const char* destination;
        const char* city;
        QString place;
    } cases[] = {
        {"فرع دمنهور", "دمنهور", u"فرع دمنهور"_s},
        {"فرع دمنهور", "البحيرة", u"فرع دمنهور (البحيرة)"_s},
        {"فرع دمنهور", "", u"فرع دمنهور"_s},
        {"Giza branch", "giza", u"Giza branch (giza)"_s},  // exact, case-sensitive
    };
    for (const auto& c : cases) {
        Sack sack;
        sack.destination = QString::fromUtf8(c.destination);
        sack.city = QString::fromUtf8(c.city);
        EXPECT_EQ(sack.place(), c.place);
    }
}

TEST(SackModel, StageFollowsStatusPickupAndCourierInOrder) {
    // Delivered wins over everything else in the row. For a sack that is out, the pickup time
    // decides between `onTheWay` and `withCourierNotPictured`; for one just created, the courier
    // does, and a null courier counts as none.
    const struct {
        const char* json;
        SackStage stage;
    } cases[] = {
        {R"({"status":"delivered","courier_id":"c","picked_up_at":"2024-03-05T09:07:00"})", SackStage::delivered},
        {R"({"status":"out_for_delivery","picked_up_at":"2024-03-05T09:07:00"})", SackStage::onTheWay},
        {R"({"status":"out_for_delivery"})", SackStage::withCourierNotPictured},
        {R"({"status":"rescheduled"})", SackStage::withCourierNotPictured},
        {R"({"status":"not_received_from_courier","picked_up_at":"2024-03-05T08:00:00Z"})", SackStage::onTheWay},
        {R"({"status":"created"})", SackStage::waitingForCourier},
        {R"({"status":"created","courier_id":null})", SackStage::waitingForCourier},
        {R"({"status":"created","courier_id":"c1"})", SackStage::waitingToGoOut},
    };
    for (const auto& c : cases) EXPECT_EQ(sackWith(c.json).stage(), c.stage) << c.json;
}

TEST(SackModel, MatchesTheWholeNormalisedCodeOrTrackingNumber) {
    // The stored code is in lower case on purpose: both sides have to be normalised for " AB-١٢ "
    // to match "ab-12".
    const Sack sack = sackWith(R"({"code":"ab-12","tracking_number":"SK-100"})");
    EXPECT_TRUE(sack.matches(u" AB-١٢ "_s));
    EXPECT_TRUE(sack.matches(u"sk-100"_s));
    EXPECT_FALSE(sack.matches(u"AB-1"_s)) << "a part of a code is no match";
    // Both sides normalise to empty text here, so plain equality would call this a match.
    EXPECT_FALSE(sackWith("{}").matches(u"  "_s)) << "blank never matches, not even an empty code";
}

TEST(SackCount, WordsTheNumberInEachLanguage) {
    // Arabic words one and two without a numeral, uses the plural from 3 to 10, and goes back to
    // the singular at 11 and above, as it does for 0.
    const struct {
        const char* language;
        qint64 count;
        QString text;
    } cases[] = {
        {"en", 0, u"0 sacks"_s},         {"en", 1, u"1 sack"_s},          {"en", 2, u"2 sacks"_s},
        {"ar", 0, u"0 شكارة"_s},         {"ar", 1, u"شكارة واحدة"_s},     {"ar", 2, u"شكارتين"_s},
        {"ar", 3, u"3 شكاير"_s},         {"ar", 10, u"10 شكاير"_s},       {"ar", 11, u"11 شكارة"_s},
        {"ar", 200, u"200 شكارة"_s},
    };
    for (const auto& c : cases) {
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(sackCount(c.count), c.text) << c.language << ' ' << c.count;
    }
}
