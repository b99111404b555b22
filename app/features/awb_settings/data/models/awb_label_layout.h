#pragma once

#include "core/utils/json.h"
#include "features/awb_settings/data/models/awb_element.h"

#include <QtCore/QList>

namespace tarvo {

// The label editor's drawing area, in canvas units: the proportions of a 10 by 15 cm label.
inline constexpr double awbCanvasWidth = 378.0;
inline constexpr double awbCanvasHeight = 567.0;

// The hand-placed elements a stored layout object holds, in drawing order.
struct AwbLabelElements {
    QList<AwbElement> elements;
    // Some of what "elements" held could not be read (not a list, or an entry that is no element) and
    // is left out, so a save would drop it.
    bool skippedUnreadable = false;
};

// Reads "elements" of a layout object; any value reads, none throws. No "elements" key is no elements.
AwbLabelElements readLabelElements(const Json& visualLayout);

// The layout object with the elements written in order and the canvas size; its other keys are kept.
Json labelElementsSavedInto(const QList<AwbElement>& elements, const Json& visualLayout);

}  // namespace tarvo
