/*
 * Checks the wording, the direction, the sign and the date of wallet movements without opening a
 * screen. One table holds what a courier, a merchant and another viewer read for each listed type.
 * The second test covers how an amount and a day are written. The texts depend on the current
 * language, so each test first sets English.
 */
#include "core/localization/app_currency.h"
#include "features/finance/presentation/wallet/wallet_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(WalletTexts, EachViewerReadsAMovementInItsOwnWordsAndDirection) {
    ScopedLanguage english(u"en"_s);
    using T = TransactionType;
    using V = WalletViewer;
    // The same movement can point in opposite ways. A COD settlement is money out for a courier
    // but in for a merchant, and a cash collection is in for the courier and out for the merchant.
    // An adjustment reads as outgoing for all three.
    const struct {
        T type;
        const char* courier;
        const char* merchant;
        const char* other;
        bool courierIn;
        bool merchantIn;
        bool otherIn;
    } cases[] = {
        {T::withdrawal, "Payout", "Payout", "Payout", false, false, false},
        {T::deposit, "Credit", "Credit", "Credit", false, true, true},
        {T::codSettlement, "COD Remittance", "COD Settlement Credit", "COD Remittance", false, true, true},
        {T::adjustment, "Account Adjustment", "Account Adjustment", "Account Adjustment", false, false, false},
        {T::shippingFee, "Shipping Fee", "Shipping Fee Deduction", "Shipping Fee", false, false, false},
        {T::merchantPayout, "Merchant Payout", "Released Payout", "Merchant Payout", false, true, false},
        {T::courierCashCollection, "Consignee COD Collection", "COD Collection", "COD Collection", true, false, true},
        {T::courierCashSettlement, "Custody Handover to Hub", "Cash Custody Settlement", "Cash Custody Settlement", false,
         false, false},
        {T::courierCommission, "Delivery Commission", "Courier Commission", "Courier Commission", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TransactionTypeX::serverText(c.type).toStdString());
        EXPECT_EQ(walletTransactionTypeText(c.type, V::courier), QString::fromUtf8(c.courier));
        EXPECT_EQ(walletTransactionTypeText(c.type, V::merchant), QString::fromUtf8(c.merchant));
        EXPECT_EQ(walletTransactionTypeText(c.type, V::other), QString::fromUtf8(c.other));
        EXPECT_EQ(walletTransactionIsPositive(c.type, V::courier), c.courierIn);
        EXPECT_EQ(walletTransactionIsPositive(c.type, V::merchant), c.merchantIn);
        EXPECT_EQ(walletTransactionIsPositive(c.type, V::other), c.otherIn);
    }
}

TEST(WalletTexts, TheSignIsTheDirectionsAndTheDayIsTheLocalOne) {
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(walletSignedAmount(1250, true), u"+ "_s + AppCurrency::format(1250, {.isEn = true}));
    // The amount keeps the sign the backend stored; the direction's comes in front.
    EXPECT_EQ(walletSignedAmount(-20, false), u"- "_s + AppCurrency::format(-20, {.isEn = true}));
    // The day shown is that of the machine's zone, so the expected date is derived the same way. A
    // fixed 2024-5-1 would fail in a zone thirteen hours ahead, where noon UTC is already the next
    // day.
    const QDateTime noonUtc(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    const QDate local = noonUtc.toLocalTime().date();
    EXPECT_EQ(walletTransactionDate(noonUtc),
              u"%1-%2-%3"_s.arg(local.year()).arg(local.month()).arg(local.day()));
    // Month and day are written without leading zeros.
    EXPECT_EQ(walletTransactionDate(QDateTime(QDate(2024, 3, 9), QTime(8, 0))), u"2024-3-9"_s);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(languagePick(u"محفظتي"_s, u"My Wallet"_s), u"محفظتي"_s);
}
