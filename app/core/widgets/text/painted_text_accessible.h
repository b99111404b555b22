#pragma once

class QWidget;

namespace tarvo {

// Puts the painted texts (ThemedText, ClampedText, AppStatusChip) on the accessibility bus as static texts named by
// what they show, and cards made tappable (tapToOpen) as buttons named by their own name or else by the
// texts they show, so a screen reader reaches figures and cards as it reaches labels and buttons.
// Called by those widgets; installing twice changes nothing.
void followPaintedTextAccessibility();

// The name a screen reader gives a tappable card: its accessible name, else its shown texts joined.
QString tappableName(const QWidget* card);

}  // namespace tarvo
