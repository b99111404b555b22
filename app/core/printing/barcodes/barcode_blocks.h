#pragma once

#include "core/printing/layout/pdf_text.h"

#include <QtCore/QByteArray>
#include <optional>

namespace tarvo {

// Code 128 bars of the text, as vector rectangles stretched to `size`; with a text style, the text is
// printed under the bars inside the same size. Nothing when Code 128 cannot encode the text (letters
// outside printable ASCII, an empty text): the caller prints the text alone.
pdf::BlockPtr code128Block(const QString& content, QSizeF size, std::optional<pdf::TextStyle> caption = std::nullopt);
// A QR code of the text with error correction level L, as vector squares in a square of `side`.
pdf::BlockPtr qrBlock(const QString& content, qreal side);

// The modules of a QR code without its quiet zone: `side` by `side`, row after row, 1 for dark.
struct QrModules {
    int side = 0;
    QByteArray dark;
    bool isDark(int row, int column) const { return dark.at(qsizetype(row) * side + column) != 0; }
};
// The QR code of the text's UTF-8 bytes, without an ECI header, with error correction level M in the
// smallest version that holds them, for screens that paint it; nothing when the text is too long for
// any version.
std::optional<QrModules> qrModulesLevelM(const QString& content);

}  // namespace tarvo
