#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

struct InvoiceLineExplanation;
struct MerchantInvoiceLine;

// The texts of the "Why?" sheet of an invoice line, in the interface language in force. They compute
// nothing but signs and wording: every figure is the one the backend fixed at issue.

struct InvoiceWhyRow {
    QString key;
    QString label;
    QString value;
    std::optional<quint32> colour;
};

// "tracking · customer", the customer alone without a tracking number.
QString invoiceLineHeading(const MerchantInvoiceLine& line);
// "Cairo · 2 kg": the zone and a weight above 0 (no decimals when whole, else one).
QString invoiceWhyPricingDetails(const InvoiceLineExplanation& explanation);
// Status, collection, the pricing rows when the pricing matches, the fee charged and any compensation.
QList<InvoiceWhyRow> invoiceLineWhyRows(const MerchantInvoiceLine& line);
// "Net to you" (green) from 0 up, else "You owe" (red); the amount without its sign.
InvoiceWhyRow invoiceLineWhyNet(const MerchantInvoiceLine& line);
// Why a returned shipment is charged, and that the figures were fixed when the pricing no longer matches.
QStringList invoiceLineWhyNotes(const MerchantInvoiceLine& line);

}  // namespace tarvo
