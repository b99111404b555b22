/*
 * Checks, without opening a window, what a courier's proof form is answered with: the first error
 * that applies and the amount read from the typed text. Three lambdas build forms for a delivery,
 * a partial delivery and a failed attempt, a table pairs them with shipments that differ in the
 * sum due, the partial permission and the original item count, and one loop sends the rows through
 * checkCourierProof. The second test covers the lookups from a quick status to its reason, label,
 * name and recorded status. Both tests set English first because the expected texts are compared
 * literally.
 */
#include "core/localization/app_locale_registry.h"
#include "features/courier/presentation/outcomes/courier_proof_checks.h"
#include "features/courier/presentation/outcomes/courier_quick_status.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The amount and status are assigned after the row is built, so a value for either of them in
// extra is overwritten.
Shipment due(double amount, const char* extra = "{}") {
    Json row = shipmentRow(u"s1"_s, extra);
    row["amount_to_collect"] = amount;
    row["status"] = "out_for_delivery";
    return Shipment::fromJson(row);
}

// These strings have to match the English interface texts character for character. invalidAmount
// has a second use: the loop skips the amount comparison for rows that expect it.
const QString invalidAmount = u"Invalid collected amount"_s;
const QString photoToReduce = u"Proof photo (approval or transfer receipt) is required when reducing the COD amount"_s;
const QString partialTooMuch = u"Partial delivery collection cannot exceed total COD amount"_s;
const QString transferProof = u"InstaPay / Vodafone Cash requires a transfer reference or receipt photo"_s;
const QString reasonNeeded = u"Please select or enter a status reason"_s;
const QString itemCount =
    u"Enter delivered item count less than original quantity. Contact dispatch if original count is missing."_s;

}  // namespace

TEST(CourierProofChecks, TheFirstFailingCheckSpeaksInItsOrder) {
    ScopedLanguage english(u"en"_s);
    const Shipment cod = due(100);
    // The four variants give the item count rule its edges. Of 5 items a count of 1 to 4 passes,
    // while of a single item no count can be both above zero and below the original.
    const Shipment partial5 = due(100, R"({"allow_partial_delivery":true,"original_item_count":5})");
    const Shipment partial1 = due(100, R"({"allow_partial_delivery":true,"original_item_count":1})");
    const Shipment partialNone = due(100, R"({"allow_partial_delivery":true})");
    const Shipment notAllowed = due(100, R"({"allow_partial_delivery":false,"original_item_count":5})");
    const Shipment nothingDue = due(0);
    // The defaults are cash, no photo and no reference, so a row spells out just what it changes.
    const auto delivery = [](const char16_t* amount, bool photo = false, const char16_t* method = u"cash",
                             const char16_t* reference = u"") {
        CourierProofForm form;
        form.amountText = QString::fromUtf16(amount);
        form.hasPhoto = photo;
        form.collectionMethod = QString::fromUtf16(method);
        form.transferReference = QString::fromUtf16(reference);
        return form;
    };
    // The photo defaults to true here. Collecting 40 of 100 is a reduction, and without a photo
    // that error would come first and hide the item count errors the rows are after.
    const auto part = [](const char16_t* amount, const char16_t* count, bool photo = true) {
        CourierProofForm form;
        form.partial = true;
        form.amountText = QString::fromUtf16(amount);
        form.itemCountText = QString::fromUtf16(count);
        form.hasPhoto = photo;
        return form;
    };
    // Sets no photo, yet a collected 0 of 100 passes once a reason is given: the photo rule for
    // reduced sums does not hold for failed attempts.
    const auto failed = [](const char16_t* amount, const char16_t* reason) {
        CourierProofForm form;
        form.notDelivered = true;
        form.amountText = QString::fromUtf16(amount);
        form.reason = QString::fromUtf16(reason);
        return form;
    };
    const struct {
        const char* name;
        // A reference, so the shipments above have to outlive the table.
        const Shipment& shipment;
        CourierProofForm form;
        QString error;  // empty: passes
        // Expected for failing rows too, as the text is read before the later checks: "12,5"
        // without a photo fails but still reports 12.5.
        double amount;
    } cases[] = {
        {"whole amount in cash", cod, delivery(u"100"), {}, 100},
        {"comma as the decimal point", cod, delivery(u"100,5"), {}, 100.5},
        {"comma grouping thousands", cod, delivery(u"1,500"), {}, 1500},
        {"Arabic-Indic digits", cod, delivery(u" ١٠٠ "), {}, 100},
        {"empty amount", cod, delivery(u""), invalidAmount, 0},
        {"letters", cod, delivery(u"abc"), invalidAmount, 0},
        {"negative", cod, delivery(u"-1"), invalidAmount, 0},
        {"not finite", cod, delivery(u"inf"), invalidAmount, 0},
        {"exponent", cod, delivery(u"1e9"), invalidAmount, 0},
        {"less than due without photo", cod, delivery(u"12,5"), photoToReduce, 12.5},
        {"less than due with photo", cod, delivery(u"12.5", true), {}, 12.5},
        {"InstaPay without reference", cod, delivery(u"100", false, u"instapay"), transferProof, 100},
        {"VF Cash with blank reference", cod, delivery(u"100", false, u"vodafone_cash", u"  "), transferProof, 100},
        {"InstaPay with reference", cod, delivery(u"100", false, u"instapay", u"TX-1"), {}, 100},
        {"InstaPay with photo", cod, delivery(u"100", true, u"instapay"), {}, 100},
        {"InstaPay of nothing due", nothingDue, delivery(u"0", false, u"instapay"), {}, 0},
        {"partial above due, photo or not", partial5, part(u"150", u"2"), partialTooMuch, 150},
        {"partial of 5, 1 delivered", partial5, part(u"40", u"1"), {}, 40},
        {"partial of 5, 4 delivered", partial5, part(u"40", u"٤"), {}, 40},
        {"partial of 5, 0 delivered", partial5, part(u"40", u"0"), itemCount, 40},
        {"partial of 5, all 5", partial5, part(u"40", u"5"), itemCount, 40},
        {"partial of 5, 6", partial5, part(u"40", u"6"), itemCount, 40},
        {"partial without a count", partial5, part(u"40", u""), itemCount, 40},
        {"partial of a single item", partial1, part(u"40", u"1"), itemCount, 40},
        {"partial without original count", partialNone, part(u"40", u"1"), itemCount, 40},
        {"partial not allowed", notAllowed, part(u"40", u"2"), itemCount, 40},
        {"partial less than due needs the photo first", partial5, part(u"40", u"2", false), photoToReduce, 40},
        {"failed attempt with reason", cod, failed(u"0", u"Consignee did not answer"), {}, 0},
        {"failed attempt, blank reason", cod, failed(u"0", u"   "), reasonNeeded, 0},
        {"failed attempt, bad amount first", cod, failed(u"x", u""), invalidAmount, 0},
    };
    // Together the rows fix the order: an unreadable amount comes before a missing reason, and a
    // missing photo before a wrong item count. They also fix how a comma is read: "100,5" is
    // 100.5, but "1,500" with three digits after the comma is 1500.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CourierProofCheck check = checkCourierProof(c.shipment, c.form);
        // A passing check has no error, which becomes the empty string that a passing row holds.
        EXPECT_EQ(check.error.value_or(QString()), c.error);
        if (c.error != invalidAmount) EXPECT_DOUBLE_EQ(check.amount, c.amount);
    }
    // The count is trimmed and its Arabic-Indic digit read as 3, which passes because it lies
    // between 0 and the original 5.
    CourierProofForm counted = part(u"40", u" ٣ ");
    EXPECT_EQ(checkCourierProof(partial5, counted).deliveredItemCount, 3);
}

TEST(CourierProofChecks, QuickStatusesCarryTheirReasonAndRecordedStatusInTheInterfaceLanguage) {
    ScopedLanguage english(u"en"_s);
    // Adding or removing a quick status changes this number, so the test has to be updated along
    // with the list.
    EXPECT_EQ(courierQuickStatuses().size(), 11);
    EXPECT_EQ(courierQuickStatusReason(CourierQuickStatus::noAnswer), u"Consignee did not answer"_s);
    // Several quick statuses share one recorded status, so the recorded one alone does not tell
    // which was chosen.
    EXPECT_EQ(courierQuickStatusStatus(CourierQuickStatus::cashNotReady), ShipmentStatus::rescheduled);
    EXPECT_EQ(courierQuickStatusStatus(CourierQuickStatus::refused), ShipmentStatus::returned);
    EXPECT_EQ(courierQuickStatusProblemLabel(CourierQuickStatus::postponed), u"Asked to Reschedule"_s);
    EXPECT_EQ(courierQuickStatusProblemLabel(CourierQuickStatus::noAnswer), u"No Answer"_s);
    EXPECT_EQ(courierQuickStatusNamed(u"openPackageRefused"_s), CourierQuickStatus::openPackageRefused);
    // An unknown name gives no value instead of falling back to some quick status.
    EXPECT_EQ(courierQuickStatusNamed(u"other"_s), std::nullopt);
    // Takes each listed status to its name and back, so one that is listed but missing from the
    // name lookup fails here under its own name.
    for (CourierQuickStatus value : courierQuickStatuses()) {
        SCOPED_TRACE(courierQuickStatusName(value).toStdString());
        EXPECT_EQ(courierQuickStatusNamed(courierQuickStatusName(value)), value);
    }
    // After the switch the same functions have to answer in Arabic, so a text fixed once in one
    // language would fail.
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(courierQuickStatusReason(CourierQuickStatus::refused), u"رفض الاستلام"_s);
    EXPECT_EQ(courierNotDeliveredTitle(), u"ماتسلمتش"_s);
}
