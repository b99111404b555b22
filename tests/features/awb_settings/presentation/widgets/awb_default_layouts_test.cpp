/*
 * Checks the built-in layouts: a name picks a list of elements, and the given time becomes the
 * ending of their ids. An unknown or empty name gives an empty list, not some default layout.
 */
#include "features/awb_settings/presentation/widgets/awb_default_layouts.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(AwbDefaultLayouts, EachLayoutHoldsItsElementsKeyedByTheTimeAndAnyOtherNameNone) {
    const struct {
        const char* name;
        int count;
    } cases[] = {{"thermal_10x15", 9}, {"a4_classic", 8}, {"compact", 4}, {"classic", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(awbDefaultLayout(QString::fromLatin1(c.name), 7).size(), c.count) << c.name;

    const QList<AwbElement> thermal = awbDefaultLayout(u"thermal_10x15"_s, 1700000000123);
    // The whole element is compared, so a change to any of these values, or to which element comes
    // first, fails here.
    EXPECT_EQ(thermal.front(), (AwbElement{.id = u"logo1700000000123"_s,
                                           .type = AwbElementType::logo,
                                           .fieldKey = u"logo"_s,
                                           .label = u"logo"_s,
                                           .x = 20,
                                           .y = 20,
                                           .width = 60,
                                           .height = 60,
                                           .fontSize = 12,
                                           .isBold = false}));
    // Picked by position, the eighth of nine, so reordering the layout breaks this check.
    const AwbElement& qr = thermal[7];
    EXPECT_EQ(qr.id, u"qr1700000000123"_s);
    EXPECT_EQ(qr.fieldKey, u"tracking_number"_s);  // the key only names it
    EXPECT_EQ(qr.label, u"QR تتبع"_s);
    // The last of the four compact elements, set larger than the logo's 12 and in bold.
    const AwbElement cod = awbDefaultLayout(u"compact"_s, 1).back();
    EXPECT_EQ(cod.label, u"التحصيل"_s);
    EXPECT_EQ(cod.fontSize, 14);
    EXPECT_TRUE(cod.isBold);
}

}  // namespace
