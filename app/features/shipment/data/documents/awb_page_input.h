#pragma once

#include "core/models/awb_config.h"
#include "core/printing/documents/document_text.h"
#include "features/shipment/data/models/shipment.h"

#include <QtGui/QImage>

namespace tarvo {

// What one AWB label page is made from: the shipment, the configuration (may be absent), which copy of
// how many, the company logo (null when none loaded) and the document's faces.
struct AwbPageInput {
    const Shipment& shipment;
    const AwbConfig* config = nullptr;
    int copy = 1;
    int copies = 1;
    const QImage* logo = nullptr;
    DocumentText text;

    // A display switch hides its block only when a configuration turns it off.
    bool shows(bool AwbConfig::*flag) const { return !config || config->*flag; }
    // The configuration's company name, else "Shipping Company".
    QString companyName() const;
    // "Copy 2 / 3".
    QString copyLine() const;
};

// "5 pieces"; in Arabic "قطعتين" for two, "5 قطع" for three to ten, "11 قطعة" otherwise.
QString piecesText(qint64 count);
// The pieces text when there are more than one, and the package contents, joined with " · ".
QString parcelText(const Shipment& shipment);

}  // namespace tarvo
