/*
 * Drives the dashboard's statistics block through a real widget tree and checks that ring, legend
 * chips, centre text and connector agree on one highlighted status. Clicks, the Space key, ring
 * taps, leave events and direct setters all change that highlight, and the tests read it back from
 * the block and from its texts. Each test calls open() first, which sets the profile, shows the
 * block at a given width and waits until the ring exists. The width decides between the wide and
 * the compact layout.
 */
#include "core/localization/business_terms.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/dashboard_fixture.h"
#include "features/dashboard/presentation/stats/premium_dashboard_stats.h"
#include "features/dashboard/presentation/stats/shipment_ring_parts.h"
#include "support/view_helpers.h"

#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <cmath>

using namespace tarvo;

namespace {

// Statuses 0 to 4 read delivered, in_transit, active, pending and returned: 50 + 15 + 25 + 0 + 10
// = 100, so the shares can be read straight off the counts.
const Json companyStats = Json::parse(R"({"total_shipments":100,"active_shipments":40,"delivered":50,"returned":10,
    "active":25,"pending":0,"in_transit":15,"recent_activity":[]})");

class PremiumDashboardStatsTest : public DashboardTest {
protected:
    // Points at the block shown last. Every open() overwrites it, so widgets found through an
    // earlier block must not be used afterwards.
    PremiumDashboardStats* stats = nullptr;
    // Collects the period keys handed to the callback in order, so a missing or a repeated call
    // shows up as well as a wrong key.
    QStringList picked;

    void open(int width, const Json& figures = companyStats) {
        scope(dashboardProfile(UserRole::admin));
        stats = showInHost(new PremiumDashboardStats(figures, 1250.5, u"30_days"_s,
                                                     [this](const QString& key) { picked << key; }),
                           QSize(width, 1200));
        waitUntil([&] { return stats->width() > 0 && stats->findChild<ShipmentRingBox*>(); });
    }
    QString centre() { return findByKey<ThemedText>(stats, u"shipment-ring-centre-count"_s)->text() + u" / "_s +
                              findByKey<ThemedText>(stats, u"shipment-ring-centre-label"_s)->text(); }
    // Looks the chip up on every call, so it belongs to the current block even after a second
    // open().
    ShipmentLegendChip* chip(int status) { return findByKey<ShipmentLegendChip>(stats, u"shipment-legend-%1"_s.arg(status)); }
};

}  // namespace

TEST_F(PremiumDashboardStatsTest, AWideBlockDrawsTheConnectorToTheHighlightedChipAndTheCentreFollows) {
    open(1300);
    ASSERT_TRUE(waitUntil([&] { return stats->isWide() && !stats->isCompact(); }));
    ASSERT_TRUE(shows("financial-settlements"));
    EXPECT_EQ(centre(), u"100 / Total Shipments"_s);
    EXPECT_EQ(findByKey<ThemedText>(findByKey<QWidget>(stats, u"shipment-delivery-rate"_s), u"shipment-summary-value"_s)->text(),
              u"50%"_s);
    // Open shipments: in the warehouse ("active", 25) + pending + out for delivery, not "active_shipments".
    EXPECT_EQ(findByKey<ThemedText>(findByKey<QWidget>(stats, u"shipment-open"_s), u"shipment-summary-value"_s)->text(),
              u"40"_s);
    EXPECT_EQ(findByKey<ThemedText>(chip(2), u"shipment-legend-share"_s)->text(), u"(25%)"_s);

    ASSERT_TRUE(shows("shipment-legend-4"));
    click(chip(4));
    EXPECT_EQ(stats->highlighted(), 4);
    EXPECT_EQ(centre(), u"10 / Returned"_s);
    EXPECT_TRUE(chip(4)->isHighlighted());
    // The connector is awaited rather than read straight after the click. The value is then copied
    // out of the optional, so later changes to the highlight cannot touch it.
    ASSERT_TRUE(waitUntil([&] { return stats->connector().has_value(); }));
    const RingConnector connector = *stats->connector();
    EXPECT_EQ(connector.colour, 0xFFE11D48u);
    EXPECT_DOUBLE_EQ(connector.radius, 86);

    click(chip(4));  // tapping the highlighted chip clears it
    EXPECT_FALSE(stats->highlighted());
    EXPECT_FALSE(stats->connector());
    EXPECT_EQ(centre(), u"100 / Total Shipments"_s);

    // A screen reader meets the chip as a button with its label and figures; Space picks it as a click does.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chip(4));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Button);
    EXPECT_TRUE(reader->text(QAccessible::Name).contains(u"Returned"_s))
        << reader->text(QAccessible::Name).toStdString();
    QTest::keyClick(chip(4), Qt::Key_Space);
    EXPECT_EQ(stats->highlighted(), 4);
    QTest::keyClick(chip(4), Qt::Key_Space);
    EXPECT_FALSE(stats->highlighted());

    // A tap on the ring at twelve o'clock hits the delivered arc; a second tap there clears it.
    auto* ring = findByKey<ShipmentRingBox>(stats, u"shipment-ring-region"_s);
    // Screen y grows downwards, so subtracting the radius of 86 from the middle gives the topmost
    // point of the ring, where the first arc starts.
    const QPoint top(ring->width() / 2, ring->height() / 2 - 86);
    QTest::mouseClick(ring, Qt::LeftButton, {}, top);
    EXPECT_EQ(stats->highlighted(), 0);
    QTest::mouseClick(ring, Qt::LeftButton, {}, top);
    EXPECT_FALSE(stats->highlighted());

    // New figures keep the highlight.
    stats->setHighlighted(1);
    // These figures have "total" but no "total_shipments", and status 1 reads "in_transit", hence
    // the 3 in the centre.
    stats->setInputs(Json::parse(R"({"total":3,"in_transit":3})"), 0, u"today"_s);
    EXPECT_EQ(stats->highlighted(), 1);
    EXPECT_EQ(centre(), u"3 / Out for Delivery"_s);
}

TEST_F(PremiumDashboardStatsTest, TheCompactRingNeverConnectsAndAZeroGroupShowsOnlyInTheCentre) {
    open(700);
    ASSERT_TRUE(waitUntil([&] { return !stats->isWide() && stats->isCompact(); }));
    stats->setHighlighted(0);
    // An absence cannot be waited for, so two rounds of the event loop give queued work the chance
    // to create a connector before the check that there is none.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(stats->connector());
    EXPECT_FALSE(stats->findChild<QWidget*>(u"shipment-connector-layer"_s));
    // Stacked: the financial card below the analytics one.
    ASSERT_TRUE(shows("financial-settlements"));
    // Both positions are mapped to the block, since y values relative to different parents could
    // not be compared.
    EXPECT_GT(findByKey<QWidget>(stats, u"financial-settlements"_s)->mapTo(stats, QPoint()).y(),
              findByKey<QWidget>(stats, u"shipment-analytics"_s)->mapTo(stats, QPoint()).y());

    open(1300);
    // The block is wide here, so the missing connector comes from the count of 0, which leaves no
    // arc to start from; the centre still names the group.
    stats->setHighlighted(3);  // pending: 0
    EXPECT_EQ(centre(), u"0 / Pending"_s);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(stats->connector());

    // Leaving a chip that is no longer the highlighted one changes nothing.
    chip(2)->onLeave();
    EXPECT_EQ(stats->highlighted(), 3);
    chip(3)->onLeave();
    EXPECT_FALSE(stats->highlighted());
}

TEST_F(PremiumDashboardStatsTest, ThePeriodSelectorAndTheSellerModeBlock) {
    // A total of 0 must give a rate of "0%" further down, not the result of a division by zero.
    open(1300, Json::parse(R"({"total":0,"delivered":0})"));
    auto* selector = findByKey<QComboBox>(stats, u"shipment-period"_s);
    EXPECT_EQ(selector->currentData().toString(), u"30_days"_s);
    EXPECT_EQ(selector->itemText(2), u"Today"_s);
    // Emits the signal itself, as a choice by the user would; setting the index from code does not
    // emit activated. Entry 1 carries the key "7_days".
    selector->activated(1);
    EXPECT_EQ(picked, QStringList{u"7_days"_s});
    EXPECT_EQ(findByKey<ThemedText>(findByKey<QWidget>(stats, u"shipment-delivery-rate"_s), u"shipment-summary-value"_s)->text(),
              u"0%"_s);

    // Seller mode is set by a static call, outside any widget, so it comes before the block is
    // built anew.
    BusinessTerms::setSeller(true);
    open(1300);
    ASSERT_TRUE(shows("shipment-analytics"));
    EXPECT_FALSE(stats->findChild<QWidget*>(u"financial-settlements"_s));
}
