/*
 * Checks the sentences made from sacks, in Arabic and in English. Each test builds its sacks from
 * JSON through Sack::fromJson, puts a language in force and compares whole strings, so wording,
 * spacing and the choice of fields are all fixed here. The sacks are built before the language is
 * chosen and read under both, which shows that the texts are made at the moment of the call and
 * not stored in the sack.
 */
#include "features/sacks/presentation/sack_texts.h"

#include "core/theme/app_palette.h"
#include "features/sacks/data/models/sack.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Lays the given keys over a base row. A key in both takes the given value, so
// {"merchant_name":""} blanks the company, while "{}" leaves the base as it is. The base has no
// status and no times.
Sack textSack(const char* json) {
    Json row = Json::parse(R"({"code":"10001","merchant_name":"Nile Co","origin":"Cairo branch",
        "destination":"Damanhour branch","city":"Beheira"})");
    const Json extra = Json::parse(json);
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return Sack::fromJson(row);
}

}  // namespace

TEST(SackTexts, EachStageHasItsWordsTimeAndColour) {
    // The stage follows from more than the status. A sack out for delivery turns amber when it has
    // no pickup time, and a created one changes its words, though not its colour, once it has a
    // courier. A delivered sack without a time keeps the space after the verb.
    const struct {
        const char* json;
        QString ar;
        QString en;
        quint32 colour;
    } cases[] = {
        {R"({"status":"delivered","delivered_at":"2024-03-05T13:30:00"})", u"اتسلمت 5/3 1:30 م"_s,
         u"Delivered 5/3 1:30 PM"_s, AppPalette::emerald500},
        {R"({"status":"delivered"})", u"اتسلمت "_s, u"Delivered "_s, AppPalette::emerald500},
        {R"({"status":"out_for_delivery","picked_up_at":"2024-03-05T09:07:00"})", u"في الطريق · استلمها 5/3 9:07 ص"_s,
         u"On the way · taken 5/3 9:07 AM"_s, AppPalette::sky500},
        {R"({"status":"out_for_delivery"})", u"مع المندوب، لسه ماصورهاش وهو بياخدها"_s,
         u"With the courier, not photographed yet"_s, AppPalette::amber500},
        {R"({"status":"created"})", u"مستنية مندوب"_s, u"Waiting for a courier"_s, AppPalette::blue600},
        {R"({"status":"created","courier_id":"c1"})", u"مستنية تطلع"_s, u"Waiting to go out"_s, AppPalette::blue600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Sack sack = textSack(c.json);
        EXPECT_EQ(sackStageColor(sack.stage()), c.colour);
        ScopedLanguage arabic(u"ar"_s);
        EXPECT_EQ(sackStatusText(sack), c.ar);
        // Changes the language inside the same scope, so one sack is read twice without being
        // built again.
        ScopedLanguage::set(u"en"_s);
        EXPECT_EQ(sackStatusText(sack), c.en);
    }
}

// The owner line is the start of the route line, which adds the destination and the city in
// brackets.
TEST(SackTexts, TheLinesMadeFromASackReadInEachLanguage) {
    const Sack sack = textSack("{}");
    struct Case {
        const char* language;
        QString owner;
        QString route;
        QString registered;
        QString sheets;
    };
    const Case cases[] = {
        {"ar", u"Nile Co · من Cairo branch"_s, u"Nile Co · من Cairo branch لـ Damanhour branch (Beheira)"_s,
         u"اتسجل 3 شكاير"_s, u"2 ورقة"_s},
        {"en", u"Nile Co · from Cairo branch"_s, u"Nile Co · from Cairo branch to Damanhour branch (Beheira)"_s,
         u"3 sacks registered"_s, u"2 sheet(s)"_s},
    };
    for (const Case& c : cases) {
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(sackOwnerLine(sack), c.owner);
        EXPECT_EQ(sackRouteLine(sack), c.route);
        EXPECT_EQ(sacksRegisteredTitle(3), c.registered);
        EXPECT_EQ(sackSheetsText(2), c.sheets);
    }
    ScopedLanguage english(u"en"_s);
    // One sack takes the singular, which the count of 3 above cannot show.
    EXPECT_EQ(sacksRegisteredTitle(1), u"1 sack registered"_s);
}

TEST(SackTexts, TheBannerSpeaksOfWhatTheCourierHolds) {
    // The second number decides the sentence: at 0 the courier is told to photograph on delivery,
    // above 0 how many pickup photos are still due. The last case has one sack in all, which
    // Arabic words without a numeral.
    const struct {
        const char* language;
        qint64 total;
        qint64 waiting;
        QString text;
    } cases[] = {
        {"en", 3, 0, u"3 sacks on the way. Photograph them when you hand them over."_s},
        {"en", 3, 2, u"You hold 3 sacks; 2 still need the pickup photo"_s},
        {"ar", 3, 0, u"معاك 3 شكاير في الطريق. صورها وانت بتسلمها."_s},
        {"ar", 1, 1, u"معاك شكارة واحدة، منهم 1 لسه ماصورتهاش وانت بتستلمها"_s},
    };
    for (const auto& c : cases) {
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(sackBannerText(c.total, c.waiting), c.text);
    }
}

TEST(SackTexts, TheCourierPageWordsItsModesActionsAndOutcomes) {
    const Sack picked = textSack(R"({"picked_up_at":"2024-03-05T09:07:00"})");
    // The company is blank here, not absent, so its group key must fall back to the origin alone,
    // with no dash left over.
    const Sack waiting = textSack(R"({"merchant_name":"  ","origin":"Cairo branch"})");
    struct Case {
        const char* language;
        SackHandoverMode mode;
        QString segment;
        QString action;
        QString done;
        QString pickedLine;
        QString key;
    };
    // Row and group complement each other. Pickup groups by company and origin, so its row names
    // the destination; delivery groups by destination, so its row names the company.
    const Case cases[] = {
        {"en", SackHandoverMode::pickup, u"Pickup (2)"_s, u"Photograph and take (1)"_s,
         u"Done: pickup of 2 sacks recorded with the photo."_s, u"Damanhour branch (Beheira) · Taken 5/3 9:07 AM"_s,
         u"Cairo branch"_s},
        {"en", SackHandoverMode::delivery, u"Delivery (2)"_s, u"Photograph and hand over (1)"_s,
         u"Done: delivery of 2 sacks recorded with the photo."_s, u"Nile Co · Taken 5/3 9:07 AM"_s,
         u"Damanhour branch (Beheira)"_s},
        {"ar", SackHandoverMode::pickup, u"استلام (2)"_s, u"صور واستلم (1)"_s, u"تمام، اتسجل استلام شكارتين بالصورة."_s,
         u"Damanhour branch (Beheira) · استلمتها 5/3 9:07 ص"_s, u"Cairo branch"_s},
        {"ar", SackHandoverMode::delivery, u"تسليم (2)"_s, u"صور وسلم (1)"_s, u"تمام، اتسجل تسليم شكارتين بالصورة."_s,
         u"Nile Co · استلمتها 5/3 9:07 ص"_s, u"Damanhour branch (Beheira)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << int(c.mode));
        ScopedLanguage language(QString::fromLatin1(c.language));
        // The segment and the outcome are asked for 2 sacks and the action for 1, which is why the
        // numbers in the table differ.
        EXPECT_EQ(sackModeSegment(c.mode, 2), c.segment);
        EXPECT_EQ(sackHandoverAction(c.mode, 1), c.action);
        EXPECT_EQ(sackHandoverDone(c.mode, 2), c.done);
        EXPECT_EQ(courierSackRowLine(picked, c.mode), c.pickedLine);
        EXPECT_EQ(courierSackGroupKey(waiting, c.mode), c.key);
    }
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(courierSackGroupKey(textSack("{}"), SackHandoverMode::pickup), u"Nile Co — Cairo branch"_s);
    // With neither a company nor a pickup time there is nothing to join, so the line is empty and
    // holds no lone separator.
    EXPECT_EQ(courierSackRowLine(textSack(R"({"merchant_name":""})"), SackHandoverMode::delivery), QString());
    // The code is repeated in the digits it was typed in, even within an English sentence.
    EXPECT_EQ(sackCodeNotListed(u"٤٤"_s), u"Code ٤٤ is not in this list."_s);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(sackCodeNotListed(u"44"_s), u"الكود 44 مش معاك هنا."_s);
    // Arabic is in force here, yet the kinds stay English: they are identifiers, not words for
    // display.
    EXPECT_EQ(sackHandoverKind(SackHandoverMode::pickup), u"pickup"_s);
    EXPECT_EQ(sackHandoverKind(SackHandoverMode::delivery), u"delivery"_s);
}
