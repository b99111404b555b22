/*
 * Checks the functions that turn return records, given as Json, into the labels, colours, counts,
 * groups and lines of the returns pages, and those that judge what is typed into the receiving
 * form. No window or backend takes part: a test passes literal values and compares the results.
 * Larger sets of inputs sit in a table of cases, and SCOPED_TRACE names the current row, so a
 * failure tells which one broke. The Arabic texts are compared letter for letter, so a change of
 * wording has to be made here as well.
 */
#include "core/localization/app_currency.h"
#include "core/theme/app_palette.h"
#include "features/auth/data/models/user_profile.h"
#include "features/operations/presentation/returns/returns_management_texts.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

Json record(const char* text) { return Json::parse(text); }

// Gives the rows the ids "1", "2" and so on by position, so a test can tell from an id which stage
// a row had. A null pointer becomes a JSON null under inspection_status, not a missing key.
QList<Json> stages(std::initializer_list<const char*> values) {
    QList<Json> rows;
    int id = 0;
    for (const char* value : values)
        rows << Json{{"id", QString::number(++id)}, {"inspection_status", value ? Json(value) : Json()}};
    return rows;
}

}  // namespace

// Amber is the colour for the two early stages and also the fallback. The two fallback rows differ
// in their label: a null stage reads "-", while an unrecognised one such as lost_in_space is shown
// as it came, so a new backend stage stays readable.
TEST(ReturnsManagementTexts, EveryStageHasItsLabelAndColourAndAnUnknownOneShowsItself) {
    const struct {
        Json stage;
        QString label;
        quint32 colour;
    } cases[] = {
        {"pending", u"مستني الفحص"_s, AppPalette::amber500},
        {"received", u"اتستلم"_s, AppPalette::amber500},
        {"inspected", u"اتفحص"_s, AppPalette::sky500},
        {"ready_to_return", u"جاهز للتاجر"_s, AppPalette::sky500},
        {"returned_to_merchant", u"اتسلم للتاجر"_s, AppPalette::emerald500},
        {"rejected", u"ناقص / متستلمش"_s, AppPalette::red500},
        {nullptr, u"-"_s, AppPalette::amber500},
        {"lost_in_space", u"lost_in_space"_s, AppPalette::amber500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage.dump());
        EXPECT_EQ(returnCardStageLabel(c.stage), c.label);
        EXPECT_EQ(returnCardStageColor(c.stage), c.colour);
    }
    // The rejected stage and the missing condition share one text. Rewording only one of the two
    // breaks this line.
    EXPECT_EQ(returnCardStageLabel(Json("rejected")), returnConditionLabel(Json("missing")));
}

// The order of returnConditions() is part of what is checked, and the labels are made by feeding
// that same list back in. Unlike a stage, an unrecognised condition such as "crushed" does not
// show itself: it reads the same as null and as "unknown".
TEST(ReturnsManagementTexts, ConditionsAreOfferedInOrderAndAnythingElseIsUnknown) {
    EXPECT_EQ(returnConditions(),
              (QStringList{u"unknown"_s, u"sealed"_s, u"opened"_s, u"damaged"_s, u"missing"_s, u"partial"_s}));
    QStringList labels;
    for (const QString& condition : returnConditions()) labels << returnConditionLabel(Json(condition));
    EXPECT_EQ(labels, (QStringList{u"مش محدد"_s, u"متقفل"_s, u"مفتوح"_s, u"تالف"_s, u"ناقص / متستلمش"_s, u"جزئي"_s}));
    EXPECT_EQ(returnConditionLabel(Json()), u"مش محدد"_s);
    EXPECT_EQ(returnConditionLabel(Json("crushed")), u"مش محدد"_s);
}

TEST(ReturnsManagementTexts, OneReturnInEachStageCountsTwoThreeWaysAndOffersTwoForTheSheet) {
    const QList<Json> returns =
        stages({"pending", "received", "inspected", "ready_to_return", "returned_to_merchant", "rejected", nullptr});
    const ReturnStageCounts counts = countReturnStages(returns);
    // Seven records go in and only two may count here, so the one with a null stage cannot be
    // added on top of pending and received, although it shares their colour.
    EXPECT_EQ(counts.awaitingInspection, 2);
    EXPECT_EQ(counts.inspected, 1);
    EXPECT_EQ(counts.returnedToMerchant, 1);
    const QList<Json> candidates = returnSheetCandidates(returns);
    // ASSERT and not EXPECT, because the next lines index into the list and would read past the
    // end of a shorter one.
    ASSERT_EQ(candidates.size(), 2);
    // Ids follow the position in the list above, so "3" is the inspected return and "4" the one
    // ready_to_return. Both the choice and the input order are checked this way.
    EXPECT_EQ(candidates[0]["id"], "3");
    EXPECT_EQ(candidates[1]["id"], "4");
    EXPECT_EQ(returnSheetButtonText(candidates.size()), u"تقفيل مرتجعات تاجر (2)"_s);
}

// The company id is the optional last value of a profile. Admin, operation and hub manager pass
// without one; the platform owner needs one that is not empty. Customer service, finance and
// merchant have "co1" and are still refused, so a company alone gives no right.
TEST(ReturnsManagementTexts, TheManageRightBelongsToStaffRolesAndToTheOwnerInsideACompany) {
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        bool mayManage;
    } cases[] = {
        {"no profile", std::nullopt, false},
        {"admin", UserProfile{u"u"_s, u"A"_s, UserRole::admin}, true},
        {"operation", UserProfile{u"u"_s, u"A"_s, UserRole::operation}, true},
        {"hub manager", UserProfile{u"u"_s, u"A"_s, UserRole::hubManager}, true},
        {"owner in a company", UserProfile{u"u"_s, u"A"_s, UserRole::platformOwner, u"co1"_s}, true},
        {"owner with an empty company", UserProfile{u"u"_s, u"A"_s, UserRole::platformOwner, u""_s}, false},
        {"owner without a company", UserProfile{u"u"_s, u"A"_s, UserRole::platformOwner}, false},
        {"customer service", UserProfile{u"u"_s, u"A"_s, UserRole::customerService, u"co1"_s}, false},
        {"finance", UserProfile{u"u"_s, u"A"_s, UserRole::finance, u"co1"_s}, false},
        {"merchant", UserProfile{u"u"_s, u"A"_s, UserRole::merchant, u"co1"_s}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mayManageReturns(c.profile), c.mayManage);
    }
}

// Five records make three groups. r1 has the merchant id as the number 7 and r4 as the text "7",
// and both land in one group. r2 has its id only inside merchant, r3 has none and is dropped, and
// r5 has an id but no name, so its group gets the placeholder name.
TEST(ReturnsManagementTexts, MerchantsGroupInFirstSeenOrderByEitherIdAndOneWithoutAnyIsLeftOut) {
    const QList<Json> candidates{
        record(R"({"id":"r1","merchant_id":7,"merchant":{"id":7,"store_name":"Nile Shop"}})"),
        record(R"({"id":"r2","merchant":{"id":"m9","full_name":"Sara"}})"),
        record(R"({"id":"r3","merchant":{"store_name":"Ghost"}})"),
        record(R"({"id":"r4","merchant_id":"7"})"),
        record(R"({"id":"r5","merchant_id":"m10","merchant":{}})"),
    };
    const QList<MerchantReturnGroup> groups = merchantReturnGroups(candidates);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].merchantId, u"7"_s);
    EXPECT_EQ(groups[0].name, u"Nile Shop"_s);
    ASSERT_EQ(groups[0].returns.size(), 2);
    EXPECT_EQ(groups[0].returns[1]["id"], "r4");
    EXPECT_EQ(groups[1].merchantId, u"m9"_s);
    EXPECT_EQ(groups[1].name, u"Sara"_s);
    EXPECT_EQ(groups[2].name, u"تاجر من غير اسم"_s);
    EXPECT_EQ(merchantGroupEntry(groups[0]), u"Nile Shop - 2 مرتجع"_s);
    EXPECT_EQ(returnSheetCountLine(2), u"هيتقفل 2 شحنة مرتجعات للتاجر."_s);
}

TEST(ReturnsManagementTexts, ACardShowsWhatTheReturnHoldsAndADashForWhatIsMissing) {
    // The fee comes as the text "12.5" and must still be read as a number. The clause about 2 of 3
    // pieces appears because is_partial_return is a real boolean here.
    const Json partial = record(R"({"return_awb":"R-1","shipment":{"tracking_number":"AWB-9","customer_name":"Mona",
        "customer_phone":"0100"},"merchant":{"full_name":"Sara"},"courier":{"full_name":"Hany"},
        "return_reason":"refused","item_condition":"partial","return_shipping_fee":"12.5",
        "is_partial_return":true,"received_quantity":2,"expected_quantity":3,
        "created_at":"2026-03-02T22:15:00Z"})");
    EXPECT_EQ(returnCardTitle(partial), u"R-1 / AWB-9"_s);
    EXPECT_EQ(returnCardCustomerLine(partial), u"Mona - 0100"_s);
    EXPECT_EQ(returnCardPeopleLine(partial), u"التاجر: Sara | المندوب: Hany"_s);
    EXPECT_EQ(returnCardDetailsLine(partial), u"السبب: refused | الحالة: جزئي | الخصم: "_s + AppCurrency::format(12.5) +
                                                  u" | مرتجع جزئي: اتستلم 2 من 3 قطعة"_s);
    // The time as the backend wrote it, not moved to local time.
    EXPECT_EQ(returnCardCreatedAt(partial), u"2026/03/02 22:15"_s);

    // Values of the wrong type must not break the card. A fee that is an object counts as 0, the
    // text "true" does not make the return partial, so that clause is left out, and a numeric
    // created_at gives a dash.
    const Json bare = record(R"({"return_shipping_fee":{"amount":3},"is_partial_return":"true","created_at":5})");
    EXPECT_EQ(returnCardTitle(bare), u"- / -"_s);
    EXPECT_EQ(returnCardCustomerLine(bare), u"- - -"_s);
    EXPECT_EQ(returnCardPeopleLine(bare), u"التاجر: - | المندوب: -"_s);
    EXPECT_EQ(returnCardDetailsLine(bare), u"السبب: - | الحالة: مش محدد | الخصم: "_s + AppCurrency::format(0));
    EXPECT_EQ(returnCardCreatedAt(bare), u"-"_s);
    // Text that is no date is shown unchanged, while a value that is not text at all, like the 5
    // above, becomes a dash.
    EXPECT_EQ(returnCardCreatedAt(record(R"({"created_at":"yesterday"})")), u"yesterday"_s);
}

// A comma is read by what else is in the number: "12,5" is 12.5, but in "1,234.5" the dot is the
// decimal mark and the comma only groups, giving 1234.5. Outer spaces are ignored. Blank and
// unreadable input give nullopt, which keeps them apart from a typed 0.
TEST(ReturnsManagementTexts, TypedCountsReadLocalizedDigitsAndACommaAsTheDecimalMark) {
    const struct {
        QString typed;
        std::optional<double> read;
    } cases[] = {
        {u"12.5"_s, 12.5},       {u"12,5"_s, 12.5}, {u"١٢٫٥"_s, 12.5},        {u"١٢,٥"_s, 12.5},
        {u" 1,234.5 "_s, 1234.5}, {u"0"_s, 0.0},     {u""_s, std::nullopt}, {u"abc"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(typedReturnCount(c.typed), c.read);
    }
}

TEST(ReturnsManagementTexts, TheReceivingFormRefusesAMissingPartialCountAndABadFee) {
    // An empty problem means the input is accepted. A blank count is refused only for the partial
    // condition, but a count that was typed is checked under the other conditions too: "0" is
    // refused even for a sealed return.
    const struct {
        const char* name;
        QString quantity;
        QString condition;
        QString problem;
    } quantities[] = {
        {"partial and blank", u" "_s, u"partial"_s, u"اكتب عدد القطع اللي اتستلمت"_s},
        {"sealed and blank", u""_s, u"sealed"_s, u""_s},
        {"a whole number", u"2"_s, u"partial"_s, u""_s},
        {"Arabic-Indic digits", u"٣"_s, u"partial"_s, u""_s},
        {"zero", u"0"_s, u"sealed"_s, u"اكتب رقم صحيح أكبر من صفر"_s},
        {"a fraction", u"1.5"_s, u"partial"_s, u"اكتب رقم صحيح أكبر من صفر"_s},
        {"no number", u"two"_s, u"partial"_s, u"اكتب رقم صحيح أكبر من صفر"_s},
    };
    for (const auto& c : quantities) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(receivedQuantityProblem(c.quantity, c.condition), c.problem);
    }
    EXPECT_EQ(typedReceivedQuantity(u" ٣ "_s), 3);
    EXPECT_EQ(typedReceivedQuantity(u""_s), std::nullopt);

    // The two fee checks part ways only on blank input: returnFeeProblem refuses it and
    // inspectionFeeProblem takes it. A negative number, a word and "1e9" are refused by both. The
    // loop compares only whether there is a problem, not its wording.
    const struct {
        QString fee;
        bool accepted;
        bool inspected;  // a blank inspection fee is 0
    } fees[] = {{u"0"_s, true, true},     {u"15,5"_s, true, true}, {u"٢٠"_s, true, true},
                {u"1,500"_s, true, true}, {u""_s, false, true},    {u" "_s, false, true},
                {u"-1"_s, false, false},  {u"x"_s, false, false},  {u"1e9"_s, false, false}};
    for (const auto& c : fees) {
        SCOPED_TRACE(c.fee.toStdString());
        EXPECT_EQ(returnFeeProblem(c.fee).isEmpty(), c.accepted);
        EXPECT_EQ(inspectionFeeProblem(c.fee).isEmpty(), c.inspected);
    }
}
