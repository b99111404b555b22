#include "core/theme/text_style.h"

#include "core/theme/interface_scale.h"
#include "core/theme/tarvo_fonts.h"

#include <QtGui/QFont>
#include <QtGui/QGuiApplication>

namespace tarvo {

namespace {

// Logical pixels at the 96 dpi reference are three quarters of a point; points keep fractional sizes.
constexpr qreal pointsPerPixel = 72.0 / 96.0;

}  // namespace

QFont TextStyle::toFont(const QFont& surrounding) const {
    QFont font = surrounding;
    if (!fontFamily.isEmpty()) font.setFamilies({TarvoFonts::installedFamily(fontFamily)});
    if (fontSize) font.setPointSizeF(*fontSize * interfaceScale() * pointsPerPixel);
    if (fontWeight) font.setWeight(QFont::Weight(*fontWeight));
    if (letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    return font;
}

QFont TextStyle::toFont() const { return toFont(QGuiApplication::font()); }

TextStyle TextStyle::withColor(quint32 argb) const {
    TextStyle copy = *this;
    copy.color = argb;
    return copy;
}

}  // namespace tarvo
