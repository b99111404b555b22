#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <functional>

class QIcon;

namespace tarvo {

// The icons of the navigation and the label editor come from the bundled Material icon font, named as
// the icon set names them ("local_shipping"). The font has one style, so a style suffix ("_rounded",
// "_outlined") names the same glyph. Only the names the application uses are known: any other name has no glyph.

// The font's codepoint for the name, or 0 for a name the application does not use.
char32_t materialIconCodepoint(const QString& name);

// Every name known, style suffixes dropped (for tests that check the font carries them).
QStringList materialIconNames();

// The family the bundled font registered under; empty when the font is missing from the build.
QString materialIconFamily();

// The named icon in the colour `colour` gives each time it is painted, so a theme switch or a change of
// state recolours it. An unknown name gives a null icon, which draws nothing.
QIcon materialIcon(const QString& name, std::function<quint32()> colour);

// A directional icon (an arrow pointing onwards or back): `leftToRight` in an English interface and
// `rightToLeft` in an Arabic one, picked each time it is painted. Null when either name is unknown.
QIcon materialIconAlongReading(const QString& leftToRight, const QString& rightToLeft,
                               std::function<quint32()> colour);

}  // namespace tarvo
