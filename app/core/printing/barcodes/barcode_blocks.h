#pragma once

#include "core/printing/layout/pdf_text.h"

#include <optional>

namespace tarvo {

// Code 128 bars of the text, as vector rectangles stretched to `size`; with a text style, the text is
// printed under the bars inside the same size. Nothing when Code 128 cannot encode the text (letters
// outside printable ASCII, an empty text): the caller prints the text alone.
pdf::BlockPtr code128Block(const QString& content, QSizeF size, std::optional<pdf::TextStyle> caption = std::nullopt);
// A QR code of the text with error correction level L, as vector squares in a square of `side`.
pdf::BlockPtr qrBlock(const QString& content, qreal side);

}  // namespace tarvo
