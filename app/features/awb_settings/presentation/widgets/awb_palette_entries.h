#pragma once

#include "features/awb_settings/data/models/awb_element.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <optional>

class QMimeData;

namespace tarvo {

// One entry of the label editor's palette: what a dropped element is and shows (its label, also the
// entry's Arabic name in the palette), the entry's English name and its icon (a name of the bundled
// Material icon font).
struct AwbPaletteEntry {
    AwbElementType type;
    QString fieldKey;
    QString label;
    QString labelEn;
    QString icon;
};

// The fifteen entries in the order the palette lists them.
const QList<AwbPaletteEntry>& awbPaletteEntries();

// A palette entry on its way to the canvas: which one, and where in the dragged card it was grabbed.
struct AwbPaletteDrag {
    int entry = 0;
    QPoint grabbedAt;
};
QMimeData* awbPaletteMimeData(const AwbPaletteDrag& drag);
// Nothing for data that is no palette entry.
std::optional<AwbPaletteDrag> awbPaletteDragOf(const QMimeData* data);

}  // namespace tarvo
