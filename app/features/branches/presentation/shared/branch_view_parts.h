#pragma once

#include "core/theme/text_style.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class AppButton;
class AppStatusChip;
class ThemedText;

// Small pieces the branch pages share.

// A fixed text in a type style of the theme in force.
ThemedText* styledText(const QString& key, const QString& text, std::function<TextStyle()> style, int maxLines = 1);
// A neutral chip in one colour.
AppStatusChip* toneChip(const QString& key, const QString& label, quint32 tone, bool dense = true);
// A compact choice chip, filled while chosen and read as checked by screen readers.
AppButton* choiceChip(const QString& key, const QString& label, bool chosen, std::function<void()> onPressed);
// A Material icon in one colour.
QWidget* toneIcon(const QString& icon, quint32 tone, int size);
// A Material icon in a rounded square tinted with the tone.
QWidget* tintedIconTile(const QString& icon, quint32 tone, int size = 40, qreal fillOpacity = 0.12);
// A box tinted with the tone (fill and border at the given opacities) around `content`.
QWidget* tintedPanel(const QString& key, quint32 tone, QWidget* content, qreal fillOpacity = 0.08,
                     qreal borderOpacity = 0.25);

}  // namespace tarvo
