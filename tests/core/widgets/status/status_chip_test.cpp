/*
 * Checks how status kinds become colours, how chips paint them, and how shipment statuses and raw
 * status texts map onto kinds and labels. Two tables hold the expected values: one gives each kind
 * its colours, the other gives each shipment status its kind, and the tests loop over them. The
 * theme in force is shared by the whole program, so the tests run on a fixture that puts the light
 * theme back.
 */
#include "core/models/shipment_status.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/status/shipment_status_kind.h"
#include "core/widgets/status/shipment_status_value_badge.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <QtGui/QPixmap>

using namespace tarvo;
using color_space::withOpacity;

namespace {

// Restores the light theme whatever a test switched to.
class StatusChipTest : public ::testing::Test {
protected:
    // Done in the destructor so that it also happens when a test stops early at a failed
    // assertion.
    ~StatusChipTest() override { setThemeInForce(AppTheme::lightTheme()); }
};

// Colours are 0xAARRGGBB. Only the light background and border are spelled out, because the dark
// ones are computed in the test from the foreground.
struct KindCase {
    AppStatusKind kind;
    quint32 fg;  // 0: the theme's secondary text colour
    quint32 lightBg;
    quint32 lightBorder;
};

// Several kinds share a full set of colours, such as warning and pending, while partial takes
// warning's background and border under a foreground of its own. The loop sees only what is
// listed, so a new kind goes unchecked until it has a row here.
const KindCase kindCases[] = {
    {AppStatusKind::neutral, 0, 0xFFF1F5F9, 0xFFE2E8F0},
    {AppStatusKind::success, 0xFF10B981, 0xFFECFDF5, 0xFFA7F3D0},
    {AppStatusKind::warning, 0xFFF59E0B, 0xFFFFFBEB, 0xFFFDE68A},
    {AppStatusKind::danger, 0xFFEF4444, 0xFFFEF2F2, 0xFFFECACA},
    {AppStatusKind::info, 0xFF0EA5E9, 0xFFF0F9FF, 0xFFBAE6FD},
    {AppStatusKind::accent, 0xFF8B5CF6, 0xFFCFFAFE, 0xFFCFFAFE},
    {AppStatusKind::pending, 0xFFF59E0B, 0xFFFFFBEB, 0xFFFDE68A},
    {AppStatusKind::delivered, 0xFF10B981, 0xFFECFDF5, 0xFFA7F3D0},
    {AppStatusKind::inTransit, 0xFF0EA5E9, 0xFFF0F9FF, 0xFFBAE6FD},
    {AppStatusKind::returned, 0xFFEF4444, 0xFFFEF2F2, 0xFFFECACA},
    {AppStatusKind::partial, 0xFFF97316, 0xFFFFFBEB, 0xFFFDE68A},
};

TEST_F(StatusChipTest, EveryKindHasItsLightColoursAndFadesItsForegroundWhenDark) {
    const AppThemeData light = AppTheme::lightTheme();
    const AppThemeData dark = AppTheme::darkTheme();
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(int(c.kind));
        // The 0 of the neutral row is resolved once per theme, as the secondary text colour
        // differs between them.
        const quint32 lightFg = c.fg ? c.fg : AppColors::textSubOn(light);
        const quint32 darkFg = c.fg ? c.fg : AppColors::textSubOn(dark);
        EXPECT_EQ(AppStatusKindX::fg(c.kind, light), lightFg);
        EXPECT_EQ(AppStatusKindX::bg(c.kind, light), c.lightBg);
        EXPECT_EQ(AppStatusKindX::border(c.kind, light), c.lightBorder);
        EXPECT_EQ(AppStatusKindX::fg(c.kind, dark), darkFg);
        // In the dark theme the background and border are the foreground itself at 0.18 and 0.32
        // opacity; success, for example, uses 0xFF10B981 for all three.
        EXPECT_EQ(AppStatusKindX::bg(c.kind, dark), withOpacity(darkFg, 0.18));
        EXPECT_EQ(AppStatusKindX::border(c.kind, dark), withOpacity(darkFg, 0.32));
    }
    // If both themes had the same secondary text colour, the neutral row could not tell which
    // theme was used.
    EXPECT_NE(AppColors::textSubOn(light), AppColors::textSubOn(dark));
}

TEST_F(StatusChipTest, AChipPaintsInTheColoursOfTheThemeInForceUnlessAColourOverridesThem) {
    AppStatusChip chip(u"تم"_s, AppStatusKind::success);
    EXPECT_EQ(chip.colours(), (AppStatusChip::Colours{0xFF10B981, 0xFFECFDF5, 0xFFA7F3D0}));
    // Nothing is called on the chip itself, so it has to follow the theme on its own.
    setThemeInForce(AppTheme::darkTheme());
    EXPECT_EQ(chip.colours(), (AppStatusChip::Colours{0xFF10B981, withOpacity(0xFF10B981, 0.18), withOpacity(0xFF10B981, 0.32)}));

    chip.setColor(0xFF123456);
    // An override fades at 0.10 and 0.28, not at the dark theme's 0.18 and 0.32, and gives the
    // same result in both themes.
    const AppStatusChip::Colours overridden{0xFF123456, withOpacity(0xFF123456, 0.10), withOpacity(0xFF123456, 0.28)};
    EXPECT_EQ(chip.colours(), overridden);
    setThemeInForce(AppTheme::lightTheme());
    EXPECT_EQ(chip.colours(), overridden);
}

TEST_F(StatusChipTest, DenseChipsAreSmallerAndALongLabelIsCutToTheWidthGiven) {
    AppStatusChip regular(u"Out for Delivery"_s, AppStatusKind::inTransit);
    AppStatusChip dense(u"Out for Delivery"_s, AppStatusKind::inTransit);
    // Label and kind are equal, so any difference in size comes from the density alone.
    dense.setDense(true);
    EXPECT_LT(dense.sizeHint().width(), regular.sizeHint().width());
    EXPECT_LT(dense.sizeHint().height(), regular.sizeHint().height());
    EXPECT_EQ(regular.labelFont().weight(), QFont::ExtraBold);

    regular.resize(regular.sizeHint());
    EXPECT_EQ(regular.shownLabel(), u"Out for Delivery"_s);
    // The size hint just above was enough for the whole label; half of that width forces a cut,
    // which must end in the ellipsis character U+2026.
    regular.resize(regular.sizeHint().width() / 2, regular.sizeHint().height());
    EXPECT_TRUE(regular.shownLabel().endsWith(QChar(0x2026))) << regular.shownLabel().toStdString();
}

struct StatusKindCase {
    ShipmentStatus status;
    AppStatusKind kind;
};

// Many statuses share a kind: returned also stands for notReceivedFromCourier, lost and damaged.
const StatusKindCase statusKinds[] = {
    {ShipmentStatus::created, AppStatusKind::neutral},
    {ShipmentStatus::pendingPickup, AppStatusKind::pending},
    {ShipmentStatus::inWarehouse, AppStatusKind::info},
    {ShipmentStatus::processing, AppStatusKind::accent},
    {ShipmentStatus::outForDelivery, AppStatusKind::inTransit},
    {ShipmentStatus::delivered, AppStatusKind::delivered},
    {ShipmentStatus::partialDelivered, AppStatusKind::partial},
    {ShipmentStatus::returned, AppStatusKind::returned},
    {ShipmentStatus::returnInWarehouse, AppStatusKind::danger},
    {ShipmentStatus::lineInWarehouse, AppStatusKind::neutral},
    {ShipmentStatus::notReceivedFromCourier, AppStatusKind::returned},
    {ShipmentStatus::returnedToMerchant, AppStatusKind::neutral},
    {ShipmentStatus::rescheduled, AppStatusKind::warning},
    {ShipmentStatus::lost, AppStatusKind::returned},
    {ShipmentStatus::damaged, AppStatusKind::returned},
};

TEST_F(StatusChipTest, EveryShipmentStatusBadgeShowsItsLabelInItsKindAndRelabelsOnALanguageSwitch) {
    for (const StatusKindCase& c : statusKinds) {
        SCOPED_TRACE(shipmentStatusDbValue(c.status).toStdString());
        // Kinds are compared as well as colours, since danger and returned look the same and a
        // mix-up between them would not show in the colour.
        EXPECT_EQ(shipmentStatusKind(c.status), c.kind);
        ShipmentStatusBadge badge(c.status);
        EXPECT_EQ(badge.kind(), c.kind);
        EXPECT_FALSE(badge.isDense());
        EXPECT_EQ(badge.label(), ShipmentStatusLabel::forStatus(c.status, false));
        // The fallback is a colour that no row of kindCases lists, so a stored value that failed
        // to parse would be noticed.
        EXPECT_EQ(shipmentStatusColor(shipmentStatusDbValue(c.status), 0xFF000001), AppStatusKindX::fg(c.kind));
    }
    ShipmentStatusBadge badge(ShipmentStatus::lost, true);
    EXPECT_TRUE(badge.isDense());
    // The badge was made before the switch, so this checks that an existing one changes its label;
    // true as the second argument of forStatus asks for the English text.
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(badge.label(), ShipmentStatusLabel::forStatus(ShipmentStatus::lost, true));
}

TEST_F(StatusChipTest, AValueBadgeParsesStoredValuesAndNamesAndShowsAnythingElseAsGivenInNeutral) {
    struct Case {
        QString text;
        std::optional<ShipmentStatus> status;
        QString label;  // for unknown texts
    };
    // A known status is found from its stored form or its enum name, with spaces around it
    // ignored. An unknown text keeps even its spaces: " odd " is shown as " odd ".
    const Case cases[] = {
        {u"  delivered \t"_s, ShipmentStatus::delivered, {}},
        {u"outForDelivery"_s, ShipmentStatus::outForDelivery, {}},
        {u"return_in_warehouse"_s, ShipmentStatus::returnInWarehouse, {}},
        {u"in_transit"_s, std::nullopt, u"in_transit"_s},
        {u" odd "_s, std::nullopt, u" odd "_s},
        {QString(), std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ShipmentStatusValueBadge badge(c.text);
        // Unlike ShipmentStatusBadge, this badge is dense without being asked.
        EXPECT_TRUE(badge.isDense());
        EXPECT_EQ(badge.status(), c.status);
        if (c.status) {
            EXPECT_EQ(badge.kind(), shipmentStatusKind(*c.status));
            EXPECT_EQ(badge.label(), ShipmentStatusLabel::forStatus(*c.status, false));
        } else {
            EXPECT_EQ(badge.kind(), AppStatusKind::neutral);
            EXPECT_EQ(badge.label(), c.label);
        }
    }
}

TEST_F(StatusChipTest, StatusColourFallsBackExactlyForUnknownOrEmptyText) {
    // The fallback is partly transparent, so a function that forced it opaque or altered it in any
    // way would fail.
    for (const QString& text : {u"in_transit"_s, QString(), u"   "_s})
        EXPECT_EQ(shipmentStatusColor(text, 0x12345678), 0x12345678u);
    EXPECT_EQ(shipmentStatusColor(u"damaged"_s, 0), 0xFFEF4444u);
}

TEST_F(StatusChipTest, TheChipPaintsItsFillAndDotInItsColours) {
    AppStatusChip chip(u"X"_s, AppStatusKind::danger);
    // The sample points below are offsets in a chip of its natural size.
    chip.resize(chip.sizeHint());
    const QImage image = chip.grab().toImage();
    // A grabbed image is in device pixels, so logical offsets are scaled: at a ratio of 2 the
    // samples lie at x 8 and 26.
    const qreal ratio = image.devicePixelRatio();
    // Just inside the corner radius on the middle row is fill; the dot sits at the start of the content.
    EXPECT_EQ(image.pixelColor(int(4 * ratio), image.height() / 2).rgba(), 0xFFFEF2F2u);
    EXPECT_EQ(image.pixelColor(int((10 + 3) * ratio), image.height() / 2).rgba(), 0xFFEF4444u);
}

}  // namespace
