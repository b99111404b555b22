/*
 * Reads the placed elements out of a stored label layout and writes them back. Reading keeps what
 * it can and flags the rest in skippedUnreadable; a layout without elements gives an empty,
 * unflagged result.
 */
#include "features/awb_settings/data/models/awb_label_layout.h"

#include "core/utils/type_error.h"

namespace tarvo {

AwbLabelElements readLabelElements(const Json& visualLayout) {
    AwbLabelElements read;
    if (!visualLayout.is_object()) return read;
    const auto stored = visualLayout.find("elements");
    if (stored == visualLayout.end()) return read;
    if (!stored->is_array()) {
        read.skippedUnreadable = true;
        return read;
    }
    // Caught per entry, so one bad element does not lose its neighbours.
    for (const Json& entry : *stored) {
        try {
            read.elements.append(AwbElement::fromJson(entry));
        } catch (const TypeError&) {
            read.skippedUnreadable = true;
        }
    }
    return read;
}

Json labelElementsSavedInto(const QList<AwbElement>& elements, const Json& visualLayout) {
    // Starts from the stored object so its other keys survive.
    Json saved = visualLayout.is_object() ? visualLayout : Json::object();
    Json written = Json::array();
    for (const AwbElement& element : elements) written.push_back(element.toJson());
    saved["elements"] = std::move(written);
    saved["canvas_width"] = awbCanvasWidth;
    saved["canvas_height"] = awbCanvasHeight;
    return saved;
}

}  // namespace tarvo
