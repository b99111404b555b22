#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

class QFont;

namespace tarvo {

// A text style whose unset properties are inherited from the surrounding text. Sizes are logical
// pixels (fractions allowed), weights 100-900, the height a multiple of the size.
struct TextStyle {
    QString fontFamily;
    std::optional<quint32> color;
    std::optional<qreal> fontSize;
    std::optional<int> fontWeight;
    std::optional<qreal> height;
    std::optional<qreal> letterSpacing;

    // The surrounding font with the set properties applied (a font has no line height: painted text
    // reads `height` itself); the family goes through TarvoFonts, so the
    // interface family maps to the bundled font.
    QFont toFont(const QFont& surrounding) const;
    QFont toFont() const;
    // A copy with the given colour.
    TextStyle withColor(quint32 argb) const;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace tarvo
