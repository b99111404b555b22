/*
 * Exercises three rules behind the quick filters: when a group of statuses counts as selected,
 * which instant a date chip stands for, and when one more filter name can be saved. The functions
 * get everything they need as arguments, the current time included, so neither a widget nor the
 * system clock takes part.
 */
#include "features/shipment_management/presentation/list/save_shipment_filter_dialog.h"
#include "features/shipment_management/presentation/list/shipment_quick_filters.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

}  // namespace

TEST(ShipmentQuickFilters, AGroupIsSelectedByItsSetOfStatuses) {
    const QList<S> returns{S::returned, S::returnInWarehouse, S::returnedToMerchant};
    EXPECT_TRUE(statusGroupSelected({}, {}));
    // Order and the repeated "returned" make no difference, but a mere part of the group, as in
    // the next check, does not select it.
    EXPECT_TRUE(statusGroupSelected({S::returnedToMerchant, S::returned, S::returnInWarehouse, S::returned}, returns));
    EXPECT_FALSE(statusGroupSelected({S::returned}, returns));
    EXPECT_TRUE(statusGroupSelected({S::rescheduled}, {S::rescheduled}));
    EXPECT_FALSE(statusGroupSelected({S::rescheduled}, {}));
    int selected = 0;
    for (const ShipmentStatusGroup& group : shipmentStatusGroups())
        if (statusGroupSelected({S::delivered, S::partialDelivered}, group.statuses)) ++selected;
    EXPECT_EQ(selected, 1);
}

TEST(ShipmentQuickFilters, DateChipsStartAtLocalMidnightSentAsUtc) {
    // Half past midnight tells local days from UTC days: east of Greenwich the UTC date can still
    // be 29 February, and counting from there would be a day off.
    const QDateTime halfPastMidnight(QDate(2024, 3, 1), QTime(0, 30), Qt::LocalTime);
    const struct {
        int days;
        QDate date;
    } cases[] = {{0, QDate(2024, 3, 1)}, {6, QDate(2024, 2, 24)}, {29, QDate(2024, 2, 1)}};
    for (const auto& c : cases) {
        const QDateTime start = startOfDaysAgo(c.days, halfPastMidnight);
        EXPECT_EQ(start.timeSpec(), Qt::UTC) << c.days;
        // QDateTime compares instants, so a UTC value equals local midnight here; that is why the
        // time spec has its own check.
        EXPECT_EQ(start, QDateTime(c.date, QTime(0, 0), Qt::LocalTime)) << c.days;
    }
    const QDateTime today = startOfDaysAgo(0, halfPastMidnight);
    EXPECT_TRUE(dateChipSelected(today.toLocalTime(), today));  // the same instant in another zone
    EXPECT_FALSE(dateChipSelected(today.addDays(-1), today));
    EXPECT_TRUE(dateChipSelected(std::nullopt, std::nullopt));
    EXPECT_FALSE(dateChipSelected(today, std::nullopt));
}

TEST(SaveShipmentFilterForm, EightSavedNamesAcceptOnlyANameThatReplacesOne) {
    QStringList seven;
    for (int n = 1; n <= 7; ++n) seven << u"Filter %1"_s.arg(n);
    const QStringList eight = seven + QStringList{u"Cairo returns"_s};
    EXPECT_FALSE(SaveShipmentFilterForm::atLimit(seven, u"new"_s));
    EXPECT_TRUE(SaveShipmentFilterForm::atLimit(eight, u"new"_s));
    // Trimmed and compared without case, this name matches a saved one, so saving replaces it and
    // the count stays at eight.
    EXPECT_FALSE(SaveShipmentFilterForm::atLimit(eight, u"  CAIRO returns "_s));
    EXPECT_TRUE(SaveShipmentFilterForm::replacesExisting(eight, u"cairo RETURNS"_s));
    EXPECT_FALSE(SaveShipmentFilterForm::replacesExisting(seven, u"Cairo returns"_s));
}
