/*
 * Checks the rules behind the shipment dialogs by calling plain functions and value types
 * directly, with no window and no backend. The inputs are typed text, ids, statuses and directory
 * states, and the results are dates, amounts, drop-down entries and messages. Rules with many
 * variants run as tables whose rows go under a SCOPED_TRACE, so a failure names its row. Tests
 * that compare English labels hold a ScopedLanguage for their whole body, because the labels
 * follow the language in force.
 */
#include "features/branches/data/models/courier_bulk_outcome_texts.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/shipment_management/presentation/dialogs/admin_edit_choices.h"
#include "features/shipment_management/presentation/dialogs/reschedule_date_button.h"
#include "features/shipment_management/presentation/dialogs/shipping_discount_dialog.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

// A directory read that ended in an error. The exception is there because the error state carries
// one; its text plays no part in the expected choices.
template <typename T>
AsyncValue<T> failed() {
    return AsyncValue<T>::error(std::make_exception_ptr(std::runtime_error("down")));
}

}  // namespace

TEST(SingleShipmentDialogRules, RescheduledDatesRunFromTodayToNinetyDaysAhead) {
    const RescheduleWindow window = RescheduleWindow::from(QDate(2024, 12, 20));
    EXPECT_EQ(window.first, QDate(2024, 12, 20));
    // Ninety days on: 11 remain in December, then 31 in January and 28 in February make 70, which
    // leaves 20 in March.
    EXPECT_EQ(window.last, QDate(2025, 3, 20)) << "across the year's end";
}

TEST(SingleShipmentDialogRules, DiscountMustBePositiveAndAtMostTheFee) {
    // The fee is 10 in each row, so "10" is the upper bound and still accepted while "10.01" is
    // not. "inf" has its own row because number parsers commonly accept it as a value.
    const struct {
        const char* typed;
        std::optional<double> read;
    } cases[] = {
        {"10", 10},          {"2.5", 2.5},          {"٥", 5},
        {"0", std::nullopt}, {"-1", std::nullopt},  {"10.01", std::nullopt},
        {"", std::nullopt},  {"abc", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The Arabic-Indic five takes more than one byte, so the text has to be decoded as UTF-8
        // to reach the parser as one digit.
        EXPECT_EQ(readShippingDiscount(QString::fromUtf8(c.typed), 10), c.read);
    }
}

TEST(SingleShipmentDialogRules, DiscountNoteNamesTheAmountAndAReasonOnlyWhenGiven) {
    ScopedLanguage english(u"en"_s);
    // The reason is trimmed before it is joined on. A reason of blanks counts as none, and then
    // the " - " goes too.
    EXPECT_EQ(shippingDiscountNote(5, u"  loyal  "_s), u"Shipping discount 5.00 EGP - loyal"_s);
    EXPECT_EQ(shippingDiscountNote(5, u"   "_s), u"Shipping discount 5.00 EGP"_s);
}

TEST(SingleShipmentDialogRules, ANewCourierSendsTheShipmentOutUnlessItIsAlreadyPastThat) {
    // An empty courier stands for the unassigned choice, and a current courier of nullopt for a
    // shipment that has none yet. The status moves to outForDelivery when the chosen courier is
    // neither empty nor the current one and the status still comes before that step.
    const struct {
        const char* name;
        S chosen;
        const char* courier;
        std::optional<QString> current;
        S after;
    } cases[] = {
        {"new courier", S::inWarehouse, "c2", u"c1"_s, S::outForDelivery},
        {"first courier", S::processing, "c2", std::nullopt, S::outForDelivery},
        {"same courier", S::inWarehouse, "c1", u"c1"_s, S::inWarehouse},
        {"unassigned", S::inWarehouse, "", u"c1"_s, S::inWarehouse},
        {"already out", S::outForDelivery, "c2", u"c1"_s, S::outForDelivery},
        {"delivered", S::delivered, "c2", u"c1"_s, S::delivered},
        {"returned", S::returned, "c2", u"c1"_s, S::returned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statusAfterCourierChoice(c.chosen, QString::fromLatin1(c.courier), c.current), c.after);
    }
}

TEST(SingleShipmentDialogRules, DropDownsOfferOnlyTheCurrentValueUntilTheirDirectoryHasRows) {
    ScopedLanguage english(u"en"_s);
    // While the directory loads or has failed, the one entry carries the shipment's own merchant
    // id, so the drop-down can still show and keep the present value.
    const QList<EditChoice> currentMerchant{{u"m1"_s, u"Current Merchant"_s}};
    EXPECT_EQ(merchantChoices(AsyncValue<QList<Json>>::loading(), u"m1"_s), currentMerchant);
    EXPECT_EQ(merchantChoices(failed<QList<Json>>(), u"m1"_s), currentMerchant);
    // The rows cover the naming order: a store name is trimmed and wins over the full name, a
    // blank store name gives way to the full name, and a row with neither shows "-". The numeric
    // id 7 becomes the text "7".
    const QList<Json> merchants{Json{{"id", "m1"}, {"store_name", " Shop "}, {"full_name", "Ali"}},
                                Json{{"id", 7}, {"store_name", ""}, {"full_name", "Sara"}}, Json{{"id", "m3"}}};
    EXPECT_EQ(merchantChoices(AsyncValue<QList<Json>>::data(merchants), u"m1"_s),
              (QList<EditChoice>{{u"m1"_s, u"Shop"_s}, {u"7"_s, u"Sara"_s}, {u"m3"_s, u"-"_s}}));

    const QList<EditChoice> unassigned{{QString(), u"Unassigned"_s}};
    using Couriers = QList<CourierProfileSummary>;
    EXPECT_EQ(courierChoices(AsyncValue<Couriers>::loading(), std::nullopt), unassigned);
    EXPECT_EQ(courierChoices(failed<Couriers>(), u"c1"_s),
              (QList<EditChoice>{{QString(), u"Unassigned"_s}, {u"c1"_s, u"Current Courier"_s}}));
    // Once rows have arrived they replace the placeholder, even though the current courier c1 is
    // not among them.
    EXPECT_EQ(courierChoices(AsyncValue<Couriers>::data({{u"c2"_s, u"Omar"_s, u"010"_s, std::nullopt}}), u"c1"_s),
              (QList<EditChoice>{{QString(), u"Unassigned"_s}, {u"c2"_s, u"Omar"_s}}));

    // Zones have no unassigned entry, so without a current zone the list stays empty until the
    // directory answers.
    EXPECT_TRUE(zoneChoices(AsyncValue<QList<Zone>>::loading(), std::nullopt).isEmpty());
    EXPECT_EQ(zoneChoices(failed<QList<Zone>>(), 4), (QList<EditChoice>{{u"4"_s, u"Current Zone"_s}}));
    Zone cairo;
    cairo.id = 4;
    cairo.name = u"Cairo"_s;
    cairo.baseCost = 45.5;
    EXPECT_EQ(zoneChoices(AsyncValue<QList<Zone>>::data({cairo}), std::nullopt),
              (QList<EditChoice>{{u"4"_s, u"Cairo - 45.50"_s}}));
}

TEST(SingleShipmentDialogRules, CourierRowsNeedATextIdAndNameThemselvesTolerantly) {
    ScopedLanguage english(u"en"_s);
    // An id that is a number, or missing, gives no summary at all, whatever the name says.
    EXPECT_FALSE(CourierProfileSummary::fromJson(Json{{"id", 5}, {"full_name", "Omar"}}));
    EXPECT_FALSE(CourierProfileSummary::fromJson(Json{{"full_name", "Omar"}}));
    const auto named = CourierProfileSummary::fromJson(
        Json{{"id", "c1"}, {"full_name", nullptr}, {"name", " Omar "}, {"phone", "010"}, {"city", ""}});
    ASSERT_TRUE(named);
    EXPECT_EQ(named->fullName, u"Omar"_s) << "\"name\" stands in for a missing \"full_name\"";
    EXPECT_EQ(named->pickerLabel(), u"Omar - 010"_s) << "a blank city is left out";
    const auto unnamed = CourierProfileSummary::fromJson(Json{{"id", "c2"}, {"city", "Giza"}});
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->pickerLabel(), u"Unnamed Courier - Giza"_s);
}

TEST(SingleShipmentDialogRules, AssignmentOutcomeTextCountsAssignedAndRefusedShipments) {
    // The refused entry holds two different texts, "unknown" and "busy", so the expected messages
    // show which of them reaches the user.
    const CourierGuardOutcome ok{u"a"_s, true, {}, {}};
    const CourierGuardOutcome refused{u"b"_s, false, u"unknown"_s, u"busy"_s};
    const struct {
        const char* name;
        QList<CourierGuardOutcome> entries;
        QString text;
        // An empty outcome shares the opening words of the refused text but has no reason after
        // the colon and does not count as failed. In the mixed row two entries are assigned and
        // one refused, and a single refusal is enough to mark the outcome failed.
        bool failed;
    } cases[] = {
        {"none", {}, u"التعيين متمش: "_s, false},
        {"all refused", {refused}, u"التعيين متمش: busy"_s, true},
        {"one assigned", {ok}, u"تم تعيين المندوب بنجاح"_s, false},
        {"several assigned", {ok, ok}, u"تم تعيين 2 شحنة بنجاح"_s, false},
        {"some refused", {ok, refused, ok}, u"اتعين 2 شحنة، و1 متعينوش: busy"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CourierBulkOutcome outcome{c.entries};
        EXPECT_EQ(guardedOutcomeMessage(outcome), c.text);
        EXPECT_EQ(guardedOutcomeFailed(outcome), c.failed);
    }
}
