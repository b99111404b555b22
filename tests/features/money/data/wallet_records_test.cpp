/*
 * Checks how one JSON row becomes a FinancialTransaction and how one settlement answer becomes a
 * MerchantSettlementPreview. The two readers differ in strictness: a transaction throws on an
 * unreadable amount, id or date, while a preview gives an unreadable member its default and goes
 * on. The transaction tests start from one readable row and write their own members over it, so a
 * failure points at what was changed.
 */
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/data/models/merchant_settlement_preview.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// A readable transaction with `extra` written over it.
Json transactionRow(const char* extra = "{}") {
    Json row{{"id", "t1"}, {"amount", 100}, {"created_at", "2024-05-01T10:00:00Z"}};
    const Json extras = Json::parse(extra);
    // Assignment replaces as well as adds, so {"amount":null} gives a row whose amount is present
    // and null, not a row without one.
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

}  // namespace

// The type is accepted in two spellings, shipping_fee and shippingFee, but letter case counts:
// "Deposit" becomes withdrawal and "COMPLETED" becomes pending. Null and a missing member take the
// same fallback as an unknown word.
TEST(FinancialTransaction, TypesAndStatusesReadAsWrittenAndEverythingElseFallsBack) {
    const struct {
        const char* extra;
        TransactionType type;
        TransactionStatus status;
    } cases[] = {
        {R"({"type":"shipping_fee","status":"completed"})", TransactionType::shippingFee, TransactionStatus::completed},
        {R"({"type":"shippingFee","status":"rejected"})", TransactionType::shippingFee, TransactionStatus::rejected},
        {R"({"type":"courierCashCollection","status":"cancelled"})", TransactionType::courierCashCollection,
         TransactionStatus::cancelled},
        {R"({"type":"deposit","status":"COMPLETED"})", TransactionType::deposit, TransactionStatus::pending},
        {R"({"type":"Deposit","status":"done"})", TransactionType::withdrawal, TransactionStatus::pending},
        {R"({"type":null,"status":null})", TransactionType::withdrawal, TransactionStatus::pending},
        {"{}", TransactionType::withdrawal, TransactionStatus::pending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        const FinancialTransaction transaction = FinancialTransaction::fromJson(transactionRow(c.extra));
        EXPECT_EQ(transaction.type, c.type);
        EXPECT_EQ(transaction.status, c.status);
    }
}

// Text with unreadable content is a FormatError, a value of the wrong JSON kind a TypeError. The
// amount is the exception, where null and true are FormatErrors too. So created_at can fail in
// both ways: null as a TypeError, "yesterday" as a FormatError.
TEST(FinancialTransaction, ARowThatIsNotWhatItClaimsFails) {
    const struct {
        const char* extra;
        bool formatError;  // else a TypeError
    } cases[] = {
        {R"({"amount":null})", true},
        {R"({"amount":"ten"})", true},
        {R"({"amount":"inf"})", true},
        {R"({"amount":true})", true},
        {R"({"id":7})", false},
        {R"({"id":null})", false},  // and no "transaction_id" either
        {R"({"merchant_id":12})", false},
        {R"({"courier_id":{"id":"c1"}})", false},
        {R"({"type":3})", false},
        {R"({"status":false})", false},
        {R"({"proof_image_url":["a"]})", false},
        {R"({"created_at":null})", false},
        {R"({"created_at":"yesterday"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        if (c.formatError)
            EXPECT_THROW(FinancialTransaction::fromJson(transactionRow(c.extra)), FormatError);
        else
            EXPECT_THROW(FinancialTransaction::fromJson(transactionRow(c.extra)), TypeError);
    }
    // Written as try and catch because the message is compared as well as the type. Without
    // ADD_FAILURE a blank amount that was read without complaint would pass.
    try {
        FinancialTransaction::fromJson(transactionRow(R"({"amount":"  "})"));
        ADD_FAILURE() << "a blank amount was read";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "Invalid financial transaction amount");
    }
}

TEST(FinancialTransaction, ReadsItsMembersAndNamesAndWritesThemBack) {
    Json row = transactionRow(R"({"amount":" 250.5 ","merchant_id":"m1","courier_id":null,
        "merchant":{"store_name":"  ","full_name":" Mona "},"courier":{"store_name":"Depot","full_name":""},
        "type":"merchant_payout","status":"completed","proof_image_url":"https://x.io/p.png"})");
    row.erase("id");
    row["transaction_id"] = "t9";
    const FinancialTransaction transaction = FinancialTransaction::fromJson(row);
    EXPECT_EQ(transaction.id, u"t9"_s);
    EXPECT_EQ(transaction.amount, 250.5);
    EXPECT_EQ(transaction.merchantId, u"m1"_s);
    EXPECT_EQ(transaction.courierId, std::nullopt);
    // A blank name gives way to the other one: the merchant's store_name is only spaces, so the
    // trimmed full_name counts, and the courier's empty full_name gives way to store_name.
    EXPECT_EQ(transaction.merchantName, u"Mona"_s);
    EXPECT_EQ(transaction.courierName, u"Depot"_s);
    EXPECT_EQ(transaction.createdAt.toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));

    const Json written = transaction.toJson();
    EXPECT_EQ(written.dump(), Json::parse(R"({"id":"t9","merchant_id":"m1","courier_id":null,"amount":250.5,
        "type":"merchant_payout","status":"completed","proof_image_url":"https://x.io/p.png",
        "created_at":"2024-05-01T10:00:00.000Z"})").dump());
    FinancialTransaction again = FinancialTransaction::fromJson(written);
    EXPECT_EQ(again.merchantName, std::nullopt);  // names are not written
    again.merchantName = transaction.merchantName;
    again.courierName = transaction.courierName;
    EXPECT_EQ(again, transaction);

    const Json nameless = transactionRow(R"({"merchant":{"store_name":" ","full_name":""},"courier":"Ali"})");
    EXPECT_EQ(FinancialTransaction::fromJson(nameless).merchantName, std::nullopt);
    EXPECT_EQ(FinancialTransaction::fromJson(nameless).courierName, std::nullopt);
    // The same pair of members is read in opposite order: the store comes first for a merchant,
    // the person's name for a courier.
    const Json store = transactionRow(R"({"merchant":{"store_name":"Shop","full_name":"Mona"},
        "courier":{"store_name":"Shop","full_name":"Ali"}})");
    EXPECT_EQ(FinancialTransaction::fromJson(store).merchantName, u"Shop"_s);
    EXPECT_EQ(FinancialTransaction::fromJson(store).courierName, u"Ali"_s);
}

TEST(MerchantSettlementPreview, OnlyFoundTrueReadsAndThenEveryMemberTolerantly) {
    // Only the JSON value true counts as found. With 1 or "true" the net_payout of 5 is ignored
    // too, and the result equals a default preview.
    for (const char* answer : {"null", "[]", R"({"found":1,"net_payout":5})", R"({"found":"true","net_payout":5})",
                               R"({"net_payout":5})"}) {
        SCOPED_TRACE(answer);
        const MerchantSettlementPreview empty = MerchantSettlementPreview::fromJsonSafe(Json::parse(answer));
        EXPECT_EQ(empty, MerchantSettlementPreview{});
        EXPECT_EQ(empty.action, u"none"_s);
    }
    const MerchantSettlementPreview preview = MerchantSettlementPreview::fromJsonSafe(Json::parse(R"({"found":true,
        "merchant_id":42,"period_start":"2024-05-01","period_end":"later","total_count":"12.6","delivered_count":9.9,
        "delivered_cod":"1500.5","shipping_fees":"abc","net_payout":"-300","settlement_amount":300,
        "action":"settle_debt"})"));
    EXPECT_TRUE(preview.found);
    // A number is accepted as an id here and turned into text, where a transaction throws a
    // TypeError for a numeric merchant_id.
    EXPECT_EQ(preview.merchantId, u"42"_s);
    EXPECT_TRUE(preview.periodStart);
    EXPECT_EQ(preview.periodEnd, std::nullopt);
    EXPECT_EQ(preview.totalCount, 13);  // an integer text that fails is read as a decimal and rounded
    // A JSON number loses its fraction instead, so 9.9 gives 9 while the text "12.6" gives 13.
    EXPECT_EQ(preview.deliveredCount, 9);
    EXPECT_EQ(preview.returnedCount, 0);
    EXPECT_EQ(preview.deliveredCod, 1500.5);
    EXPECT_EQ(preview.shippingFees, 0);
    EXPECT_EQ(preview.netPayout, -300);
    EXPECT_EQ(preview.settlementAmount, 300);
    EXPECT_EQ(preview.action, u"settle_debt"_s);
}
