/*
 * Holds three sets of measures, each built once on first use and handed out by reference, with
 * thermal() derived from compact().
 */
#include "core/printing/documents/label_sizes.h"

namespace tarvo {

const LabelSizes& LabelSizes::normal() {
    // Values fill the fields by position, so a field inserted in the struct shifts the later ones
    // unless both lists follow.
    static const LabelSizes sizes{58, 10, 24, 12, 10,  9,  14, {240, 66}, 72, 14, 18, 6,  {170, 20}, 10, 10,
                                  12, 10, 13, 6,  112, 10, 10, 2,         10, 10, 9,  12, 8,         9};
    return sizes;
}

const LabelSizes& LabelSizes::compact() {
    static const LabelSizes sizes{42, 6, 16, 9, 8,  7, 8, {185, 48}, 52, 8, 12, 4, {130, 18}, 6, 8,
                                  8,  7, 10, 3, 78, 8, 8, 1,         6,  8, 7,  6, 4,         7};
    return sizes;
}

const LabelSizes& LabelSizes::thermal() {
    static const LabelSizes sizes = [] {
        // Barcode, gap and QR code add up to 145 + 6 + 42 = 193 points, against 245 in compact.
        LabelSizes thermalSizes = compact();
        thermalSizes.barcode = {145, 44};
        thermalSizes.qr = 42;
        thermalSizes.codesGap = 6;
        thermalSizes.referenceBarcode = {100, 16};
        return thermalSizes;
    }();
    return sizes;
}

}  // namespace tarvo
