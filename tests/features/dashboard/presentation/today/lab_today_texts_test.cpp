/*
 * Checks the texts of the lab home and the sorting of what is typed into its ask box, all through
 * functions of plain values. The summary joins the figures above 0 into one sentence, the greeting
 * depends on the hour and the first name, and the ask box leads to a shipment search, the palette
 * or nothing.
 */
#include "features/dashboard/presentation/today/lab_today_texts.h"
#include "features/operations/data/models/operations_today.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(LabTodayTexts, TheDayInOneSentenceLeavingOutWhatIsZero) {
    // Fields left unset are 0, so each object yields just the parts that were assigned. With all
    // of them 0 a sentence of its own takes their place.
    OperationsToday today;
    today.todayCreated = 3;
    today.todayReturned = 1;
    today.backlogOutForDelivery = 5;
    EXPECT_EQ(labTodaySummary(today, true), u"Today: 3 new, 1 returned, 5 with couriers now."_s);
    EXPECT_EQ(labTodaySummary(today, false), u"النهارده: 3 شحنة جديدة، 1 رجعت، و5 مع المناديب دلوقتي."_s);
    OperationsToday delivered;
    delivered.todayDelivered = 4;
    EXPECT_EQ(labTodaySummary(delivered, true), u"Today: 4 delivered."_s);
    EXPECT_EQ(labTodaySummary(delivered, false), u"النهارده: 4 اتسلمت."_s);
    EXPECT_EQ(labTodaySummary(OperationsToday(), true), u"No movement yet today."_s);
    EXPECT_EQ(labTodaySummary(OperationsToday(), false), u"لسه مفيش حركة النهارده."_s);
}

TEST(LabTodayTexts, GreetingByTheHourWithTheFirstName) {
    EXPECT_EQ(labGreeting(u"  Nour   Hassan "_s, QTime(11, 59), true), u"Good morning, Nour"_s);
    // Noon is the border: 11:59 is still morning and 12:00 already evening, with no afternoon
    // between them.
    EXPECT_EQ(labGreeting(u"Nour Hassan"_s, QTime(12, 0), true), u"Good evening, Nour"_s);
    EXPECT_EQ(labGreeting(u"نور حسن"_s, QTime(9, 0), false), u"صباح الخير يا نور"_s);
    // A blank name is treated like an empty one: the greeting ends without a name and without the
    // word or comma that would lead up to it.
    EXPECT_EQ(labGreeting(u" "_s, QTime(20, 0), false), u"مساء الخير"_s);
    EXPECT_EQ(labGreeting(QString(), QTime(8, 0), true), u"Good morning"_s);
}

TEST(LabTodayTexts, TheAskBoxSearchesShipmentsOrOpensThePalette) {
    using Kind = AskTarget::Kind;
    // The expected text is trimmed but otherwise as typed, so the Arabic digits are not turned
    // into Latin ones. Input made of spaces alone becomes empty and leads nowhere.
    const struct {
        const char* typed;
        Kind kind;
        const char* text;
    } cases[] = {
        {"ab", Kind::commandPalette, "ab"},
        {"AB123", Kind::shipmentSearch, "AB123"},
        {" 01012345678 ", Kind::shipmentSearch, "01012345678"},
        {"٣٤٥", Kind::shipmentSearch, "٣٤٥"},
        {"عاوز أعمل شحنة جديدة", Kind::commandPalette, "عاوز أعمل شحنة جديدة"},
        {"a٢", Kind::commandPalette, "a٢"},
        {"   ", Kind::nothing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const AskTarget target = askTargetOf(QString::fromUtf8(c.typed));
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.text, QString::fromUtf8(c.text));
    }
}
