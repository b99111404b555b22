#pragma once

#include <QtCore/QSizeF>

namespace tarvo {

// The measures of the classic label page in points: normal on large paper, compact on label rolls,
// with smaller codes on 80 mm thermal rolls.
struct LabelSizes {
    qreal logo, logoGap, companyName, heading, pill, copyLine, headerGap;
    QSizeF barcode;
    qreal qr, codesGap, tracking, referenceGap;
    QSizeF referenceBarcode;
    qreal referenceBarcodeGap, referenceText, barcodeBlockGap;
    qreal sectionPadding, sectionTitle, sectionTitleGap, lineLabelWidth, lineLabel, lineValue, linePadding, sectionGap;
    qreal checkbox, checkboxText, signaturesGap, footerGap, footerText;

    static const LabelSizes& normal();
    static const LabelSizes& compact();
    static const LabelSizes& thermal();
};

}  // namespace tarvo
