/*
 * Turns a settlement preview into an ordered list of plain row values, with no widgets involved.
 * The amounts are copied from the preview and never recalculated here; the code only decides which
 * rows appear, in what colour and in what order. Rows can be compared and found by their key,
 * except the divider, which has none.
 */
#include "features/operations/presentation/runsheets/settlement_money_rows.h"

#include "core/theme/app_palette.h"
#include "features/money/data/models/runsheet_settlement_preview.h"

#include <cmath>

namespace tarvo {

namespace {

constexpr double ledgerTolerance = 0.01;

SettlementMoneyRow moneyRow(QString key, QString label, double amount, std::optional<quint32> colour = std::nullopt,
                            bool bold = false) {
    return {SettlementMoneyRow::Kind::amount, std::move(key), std::move(label), amount, colour, bold};
}

}  // namespace

QList<SettlementMoneyRow> settlementMoneyRows(const RunsheetSettlementPreview& p) {
    QList<SettlementMoneyRow> rows;
    rows << moneyRow(u"settlement-expected-cod"_s, u"إجمالي التحصيل على الشيت:"_s, p.expectedCod, std::nullopt, true);
    // A ledger of 0 is never marked, even when cash was expected. With 500 expected, a ledger of
    // 450 differs by 50 and turns amber, while 500.004 differs by 0.004 and stays plain.
    const bool ledgerDiffers =
        p.collectedCodLedger > 0 && std::abs(p.collectedCodLedger - p.expectedCod) >= ledgerTolerance;
    rows << moneyRow(u"settlement-ledger"_s, u"اتحصل حسب سجل الشيت:"_s, p.collectedCodLedger,
                     ledgerDiffers ? std::optional<quint32>(AppPalette::amber500) : std::nullopt);
    rows << moneyRow(u"settlement-commission"_s,
                     p.commissionByApprovedAttempts ? u"عمولة المحاولات الموافق عليها:"_s
                                                    : u"عمولة المندوب (مخصومة من الشيت):"_s,
                     p.commissionAmount, AppPalette::red500, true);
    // The count is written into the label and amount stays 0, so this kind of row has to be shown
    // by its label alone.
    if (p.commissionByApprovedAttempts)
        rows << SettlementMoneyRow{SettlementMoneyRow::Kind::pendingAttempts, u"settlement-pending-attempts"_s,
                                   u"محاولات مستنية الموافقة: "_s + QString::number(p.pendingAttempts)};
    if (p.courierPayable > 0)
        rows << moneyRow(u"settlement-courier-payable"_s, u"باقي عمولة للمندوب برا فلوس الشيت:"_s, p.courierPayable);
    rows << SettlementMoneyRow{SettlementMoneyRow::Kind::divider};
    SettlementMoneyRow net = moneyRow(u"settlement-net-cash"_s, u"الصافي المتوقع كاش:"_s, p.expectedNetCash,
                                      AppPalette::emerald500, true);
    // moneyRow has no parameter for the size, so it is set on the finished row.
    net.large = true;
    rows << net;
    if (p.accountingClosedAt) {
        rows << moneyRow(u"settlement-settled"_s, u"اللي اتسدد فعلا:"_s, p.settledCash, std::nullopt, true);
        // Compared with exactly 0, without the ledger's tolerance: a variance of 0.005 is already
        // red, and so is a surplus.
        rows << moneyRow(u"settlement-variance"_s, u"الفرق:"_s, p.variance,
                         p.variance == 0 ? AppPalette::emerald500 : AppPalette::red500, true);
    }
    rows << moneyRow(u"settlement-wallet"_s, u"رصيد محفظة المندوب:"_s, p.courierWalletBalance);
    return rows;
}

}  // namespace tarvo
