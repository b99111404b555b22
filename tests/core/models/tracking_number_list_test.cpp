/*
 * Tests how pasted text becomes a list of tracking numbers: split at separators, with repeats
 * dropped whatever their case, in order of first appearance.
 */
#include "core/models/tracking_number_list.h"

#include <gtest/gtest.h>

using namespace tarvo;

// Case matters only for display: "trv9 TRV9 Trv9" gives the single entry "trv9". Runs of
// separators yield no empty entries.
TEST(TrackingNumberList, PastedNumbersSplitAtEverySeparatorOnceEachInTheirFirstForm) {
    const struct {
        const char* name;
        QString text;
        QStringList numbers;
    } cases[] = {
        {"commas, semicolons, an Arabic comma and blanks", u"TRV1, trv1;TRV2،TRV3  TRV2"_s,
         {u"TRV1"_s, u"TRV2"_s, u"TRV3"_s}},
        {"the first form stays", u"trv9 TRV9 Trv9"_s, {u"trv9"_s}},
        {"lines, tabs and runs of separators", u"A-1\r\n\tA-2,,;;\n\nA-3 ;, A-4"_s,
         {u"A-1"_s, u"A-2"_s, u"A-3"_s, u"A-4"_s}},
        {"a no-break space and a byte-order mark are blanks", u"X1\u00A0X2\uFEFFX3\u2003X4"_s,
         {u"X1"_s, u"X2"_s, u"X3"_s, u"X4"_s}},
        {"Arabic-Indic digits are kept as typed", u"TRV١٢٣ trv١٢٣"_s, {u"TRV١٢٣"_s}},
        {"nothing but separators", u" ,;، \n"_s, {}},
        {"empty", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseTrackingNumbers(c.text), c.numbers);
    }
}

// Three rounds of 1000 numbers, the middle one in lower case, make 3000 lines. The first round
// fixes form and order, so the list runs from TRV-0 to TRV-999.
TEST(TrackingNumberList, AThousandDuplicatesLeaveOneNumberEachInOrder) {
    QStringList pasted;
    for (int round = 0; round < 3; ++round)
        for (int n = 0; n < 1000; ++n) pasted << (round == 1 ? u"trv-%1"_s : u"TRV-%1"_s).arg(n);
    const QStringList numbers = parseTrackingNumbers(pasted.join(u'\n'));
    ASSERT_EQ(numbers.size(), 1000);
    EXPECT_EQ(numbers.first(), u"TRV-0"_s);
    EXPECT_EQ(numbers.last(), u"TRV-999"_s);
}
