/*
 * Turns one invoice line into the wording of its explanation: a heading, ordered rows, a net row
 * and closing notes. The rows and the notes each derive their own InvoiceLineExplanation from the
 * line, while the heading and the net read the line directly, so the calls share nothing and can
 * be made in any order. The results are finished strings in the language of the moment, which
 * means a caller has to ask again after a language change.
 */
#include "features/finance/presentation/invoices/invoice_line_why_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "features/finance/presentation/shared/finance_money.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/invoice_line_explanation.h"

#include <cmath>

namespace tarvo {

namespace {

// U+2212 and a space: a deduction, whatever sign the figure itself has.
const QString minusPrefix = QStringLiteral("\u2212 ");

// Whether the weight is whole is tested before rounding: 2.0 gives "2" and 1.26 gives "1.3", but
// 2.04 is not whole and so reads "2.0".
QString weightText(double weight) {
    return weight == std::floor(weight) ? QString::number(weight, 'f', 0) : QString::number(weight, 'f', 1);
}

// A return is tested first, so it wins over every amount. A partial delivery reads as two amounts,
// such as 300 of 500, but only when the expected amount is known; without it the plain amount
// below is used.
QString collectedText(const MerchantInvoiceLine& line, const InvoiceLineExplanation& explanation) {
    if (explanation.isReturned()) return trText(u"ولا حاجة، الشحنة رجعت"_s, u"Nothing, the shipment came back"_s);
    // In this branch a missing collected figure counts as 0, whereas the last return falls back to
    // the line's deliveredCod.
    if (explanation.isPartial() && explanation.expected)
        return financeMoney(explanation.collected.value_or(0)) + trText(u" من "_s, u" of "_s) +
               financeMoney(*explanation.expected);
    return financeMoney(explanation.collected.value_or(line.deliveredCod));
}

}  // namespace

QString invoiceLineHeading(const MerchantInvoiceLine& line) {
    return line.trackingNumber.isEmpty() ? line.customerName : line.trackingNumber + u" · "_s + line.customerName;
}

// With neither a zone nor a weight the result is empty, which invoiceLineWhyRows relies on to
// leave out the brackets after the price.
QString invoiceWhyPricingDetails(const InvoiceLineExplanation& explanation) {
    QStringList parts;
    if (!explanation.zone.isEmpty()) parts << explanation.zone;
    if (explanation.weight > 0) parts << weightText(explanation.weight) + trText(u" كجم"_s, u" kg"_s);
    return parts.join(u" · "_s);
}

// The status, collected and fee rows are present for every line; the others depend on the
// explanation. The order of the appends is the order of the list.
QList<InvoiceWhyRow> invoiceLineWhyRows(const MerchantInvoiceLine& line) {
    const InvoiceLineExplanation explanation = InvoiceLineExplanation::of(line);
    QList<InvoiceWhyRow> rows;
    rows.append({u"why_status"_s, trText(u"حالة الشحنة وقت الفاتورة"_s, u"Status at invoice"_s),
                 ShipmentStatusLabel::forDbValue(explanation.status, AppLocaleRegistry::isEn()), std::nullopt});
    rows.append({u"why_collected"_s, trText(u"اتحصل من العميل"_s, u"Collected from the customer"_s),
                 collectedText(line, explanation), std::nullopt});
    // feeSource holds one value, so the price rows and the attempts row exclude each other. With
    // another source, or when the pricing does not match, the fee row stands without a reason
    // above it.
    if (explanation.matches && explanation.feeSource == u"shipment"_s) {
        const QString details = invoiceWhyPricingDetails(explanation);
        rows.append({u"why_price"_s, trText(u"سعر الشحن"_s, u"Shipping price"_s),
                     financeMoney(explanation.shippingCost) + (details.isEmpty() ? QString() : u" ("_s + details + u")"_s),
                     std::nullopt});
        if (explanation.discount > 0)
            rows.append({u"why_discount"_s, trText(u"خصم ليك"_s, u"Your discount"_s),
                         minusPrefix + financeMoney(explanation.discount), std::nullopt});
    }
    if (explanation.matches && explanation.feeSource == u"attempt_policy"_s)
        rows.append({u"why_attempts"_s, trText(u"رسوم محاولات التسليم"_s, u"Delivery attempt charges"_s),
                     QString::number(explanation.attempts) +
                         trText(u" محاولة حسب سياسة الشركة"_s, u" attempt(s) under the company policy"_s),
                     std::nullopt});
    // A fee of 0 or below is written as a plain zero, so no minus sign appears before an amount
    // that was not charged.
    rows.append({u"why_fee"_s, trText(u"اتخصم شحن"_s, u"Shipping charged"_s),
                 explanation.fee > 0 ? minusPrefix + financeMoney(explanation.fee) : financeMoney(0), std::nullopt});
    if (explanation.compensation > 0)
        rows.append({u"why_compensation"_s, trText(u"تعويض ليك"_s, u"Compensation to you"_s),
                     u"+ "_s + financeMoney(explanation.compensation), std::nullopt});
    return rows;
}

// The sign moves into the label and colour: a payout of -50 reads "You owe" 50 in red, 50 reads
// "Net to you" 50 in green.
InvoiceWhyRow invoiceLineWhyNet(const MerchantInvoiceLine& line) {
    const bool owes = line.netPayout < 0;
    return {u"why_net"_s, owes ? trText(u"عليك"_s, u"You owe"_s) : trText(u"صافي ليك"_s, u"Net to you"_s),
            financeMoney(std::abs(line.netPayout)), owes ? FinanceTone::red : FinanceTone::green};
}

// The two conditions are independent, so a line can have both notes, one or none; an empty list is
// a normal result.
QStringList invoiceLineWhyNotes(const MerchantInvoiceLine& line) {
    const InvoiceLineExplanation explanation = InvoiceLineExplanation::of(line);
    QStringList notes;
    if (explanation.isReturned() && explanation.fee > 0)
        notes << trText(u"الشحنة اللي بترجع بيتحسب عليها سعر الشحن، لأن المندوب راحلها فعلا."_s,
                        u"Returned shipments are charged because the courier made the trip."_s);
    if (!explanation.matches)
        notes << trText(u"الأرقام دي اتثبتت وقت إصدار الفاتورة. لو عندك سؤال كلم شركة الشحن."_s,
                        u"These numbers were fixed when the invoice was issued. Contact the courier company with any question."_s);
    return notes;
}

}  // namespace tarvo
