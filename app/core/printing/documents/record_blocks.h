#pragma once

#include "core/models/awb_config.h"
#include "core/printing/documents/document_text.h"
#include "core/utils/json.h"

#include <QtCore/QSizeF>
#include <QtGui/QImage>
#include <optional>

namespace tarvo {

// The parts shared by the documents printed from records the screens already hold (return labels,
// statements, receipts): values print as the backend sent them, "-" for a missing one, 0 for a missing
// amount; the configuration gives only the company name.

inline constexpr QSizeF recordA4{595.28, 841.89};
inline constexpr qreal recordMargin = 56.69;  // 2 cm

// "-" for a missing or null value, else its plain text.
QString recordText(const Json& object, const char* key, const QString& missing = u"-"_s);
// A nested object, or an empty one for anything else.
Json recordNested(const Json& record, const char* key);
// The amount as sent (0 when missing) and the currency's label.
QString recordAmount(const Json& record, const char* key);

// The framed header: the logo, the company name (else "Shipping Company") and the subtitle at the start
// side, the title over the value at the end side.
pdf::BlockPtr documentHeader(const DocumentText& text, const std::optional<AwbConfig>& config, const QImage& logo,
                             const QString& endTitle, const QString& subtitle, const QString& endValue);
// The block in the middle of the line; nothing takes no room.
pdf::BlockPtr centred(pdf::BlockPtr child);

}  // namespace tarvo
