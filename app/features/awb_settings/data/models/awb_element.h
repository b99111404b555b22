#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The kinds of a hand-placed label element, in their fixed order; JSON writes the name.
enum class AwbElementType { text, barcode, qr, logo, box, line };

QString awbElementTypeName(AwbElementType type);
// The kind of that name; `text` for any other name.
AwbElementType awbElementTypeFromName(const QString& name);

// One element of a custom label, positioned and sized in canvas units (the 378 by 567 editor canvas).
struct AwbElement {
    QString id;
    AwbElementType type = AwbElementType::text;
    QString fieldKey;  // what a text, barcode or qr element shows ("tracking_number", "static_text", ...)
    QString label;
    double x = 0;
    double y = 0;
    double width = 100;
    double height = 30;
    double fontSize = 12;
    bool isBold = false;

    // Missing or null keys take their defaults, and a type that is not one of the kinds (or not a text)
    // reads as text. A missing or non-text id, or a number or flag of another kind, throws TypeError.
    static AwbElement fromJson(const Json& json);
    // All ten keys in their fixed order, the five numbers as reals.
    Json toJson() const;

    friend bool operator==(const AwbElement&, const AwbElement&) = default;
};

}  // namespace tarvo
