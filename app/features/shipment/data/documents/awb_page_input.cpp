/*
 * Supplies the wording labels share, with defaults for what a configuration or shipment leaves
 * out.
 */
#include "features/shipment/data/documents/awb_page_input.h"

namespace tarvo {

QString AwbPageInput::companyName() const {
    if (config && config->companyName && !config->companyName->isEmpty()) return *config->companyName;
    return documentText(u"شركة الشحن"_s, u"Shipping Company"_s);
}

QString AwbPageInput::copyLine() const {
    return documentText(u"نسخة "_s, u"Copy "_s) + u"%1 / %2"_s.arg(copy).arg(copies);
}

QString piecesText(qint64 count) {
    const QString number = QString::number(count);
    QString arabic = number + u" قطعة"_s;
    // Arabic has a dual form that already says two, so the figure is dropped.
    if (count == 2)
        arabic = u"قطعتين"_s;
    else if (count >= 3 && count <= 10)
        arabic = number + u" قطع"_s;
    return documentText(arabic, number + u" pieces"_s);
}

QString parcelText(const Shipment& shipment) {
    QStringList parts;
    // A count of one is left out like a missing one: 3 with "Books" gives "3 pieces · Books", 1
    // gives just "Books".
    if (shipment.originalItemCount && *shipment.originalItemCount > 1) parts << piecesText(*shipment.originalItemCount);
    if (const std::optional<QString> contents = shipment.packageContents()) parts << *contents;
    return parts.join(u" · "_s);
}

}  // namespace tarvo
