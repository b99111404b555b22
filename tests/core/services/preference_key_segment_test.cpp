#include "core/services/preference_store.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(PreferenceKeySegment, EscapesWhatCouldLeaveTheKeyAndKeepsTheRest) {
    struct Case {
        QString id;
        QString segment;
    };
    const Case cases[] = {
        {QStringLiteral("company-42_A"), QStringLiteral("company-42_A")},
        {QStringLiteral("شركة"), QStringLiteral("شركة")},
        {QStringLiteral("full.v1"), QStringLiteral("full%2Ev1")},
        {QStringLiteral("../x"), QStringLiteral("%2E%2E%2Fx")},
        {QStringLiteral("50%"), QStringLiteral("50%25")},
        {QStringLiteral("a%2Eb"), QStringLiteral("a%252Eb")},  // an escape sequence in an id stays distinct
        {QStringLiteral("a\nb\t"), QStringLiteral("a%0Ab%09")},
        {QString::fromUtf16(u"\u007f\u0085"), QStringLiteral("%7F%C2%85")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(preferenceKeySegment(c.id), c.segment);
    }
}
