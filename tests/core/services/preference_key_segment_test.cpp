/*
 * Checks how an id becomes one segment of a preference key: letters of any script shown, digits,
 * hyphens and underscores stay, while dots, slashes, percent signs and control characters turn
 * into percent escapes.
 */
#include "core/services/preference_store.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(PreferenceKeySegment, EscapesWhatCouldLeaveTheKeyAndKeepsTheRest) {
    struct Case {
        QString id;
        QString segment;
    };
    // The escapes are of UTF-8 bytes: U+0085 is C2 85 there, so one character gives %C2%85.
    const Case cases[] = {
        {u"company-42_A"_s, u"company-42_A"_s},
        {u"شركة"_s, u"شركة"_s},
        {u"full.v1"_s, u"full%2Ev1"_s},
        {u"../x"_s, u"%2E%2E%2Fx"_s},
        {u"50%"_s, u"50%25"_s},
        {u"a%2Eb"_s, u"a%252Eb"_s},  // an escape sequence in an id stays distinct
        {u"a\nb\t"_s, u"a%0Ab%09"_s},
        {QString::fromUtf16(u"\u007f\u0085"), u"%7F%C2%85"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(preferenceKeySegment(c.id), c.segment);
    }
}
