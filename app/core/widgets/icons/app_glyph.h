#pragma once

#include <QtCore/QtGlobal>
#include <functional>

class QIcon;

namespace tarvo {

// The few line icons the shared blocks draw themselves, as vector shapes in one colour (black), so a
// block tints them to the colour it needs at any size.
enum class AppGlyph {
    plus,
    refresh,
    close,
    checkCircle,
    errorCircle,
    errorOutline,
    warningTriangle,
    info,
    inbox,
    print,
    squareOutline,
    document,
    preview,
    download,
    arrowBack,
    pdfDocument,
    truck,
    cloudOff,
    person,
    lock,
    business,
    bell,
    bellFilled,
    personAdd,
    storefront,
    supportAgent,
    search,
    menu,
    sparkles,
    edit,
    trash,
    mapPin,
};

// Mirrored draws it flipped left to right, as arrows are in right-to-left layouts.
QIcon glyphIcon(AppGlyph glyph, bool mirrored = false);
// The glyph in the colour `colour` gives each time it is painted, for places that paint icons themselves
// (a field's leading icon), so a theme switch recolours it.
QIcon themedGlyphIcon(AppGlyph glyph, std::function<quint32()> colour);

}  // namespace tarvo
