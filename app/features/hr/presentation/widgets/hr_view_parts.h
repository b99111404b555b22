#pragma once

#include "core/theme/tarvo_fonts.h"
#include "framework/view/text_binding.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class AppErrorView;
class ThemedText;

// Text in the interface family with the options read at each paint, so a theme switch recolours it.
ThemedText* hrText(const QString& key, std::function<TarvoFonts::Options()> options, int maxLines = 1);
// The same with a fixed text.
ThemedText* hrText(const QString& key, const QString& text, std::function<TarvoFonts::Options()> options,
                   int maxLines = 1);

// The compact error card of a section: a small red icon, "مقدرناش نحمل البيانات" / "Could not load the
// data", the message and the retry button.
AppErrorView* hrErrorCard(const QString& key, std::function<void()> retry);

// A label and an amount on one line, the label at the start and the amount at the end; `stackBelow`
// puts the label above the amount (aligned to the end) when the row is narrower.
QWidget* hrAmountRow(QWidget* label, QWidget* amount, int stackBelow = 0);

}  // namespace tarvo
