#pragma once

#include <functional>

class QWidget;

namespace tarvo {

// Puts the painted texts (ThemedText, ClampedText, AppStatusChip) on the accessibility bus as static texts named by
// what they show, and cards made tappable (tapToOpen) as buttons named by their own name or else by the
// texts they show, so a screen reader reaches figures and cards as it reaches labels and buttons.
// Called by those widgets; installing twice changes nothing.
void followPaintedTextAccessibility();

// Keeps a decoration (a placeholder box) away from screen readers: the bus meets it as invisible.
void hideFromScreenReaders(QWidget* widget);

// Tells screen readers that a part has just appeared and should be read out (a live region): an alert
// event for it on the accessibility bus. A listener, when one is set (tests, where no bus runs), hears
// each announcement too; setting one gives back the one before.
void announceToScreenReaders(QWidget* widget);
using AnnouncementListener = std::function<void(QWidget*)>;
AnnouncementListener listenToAnnouncements(AnnouncementListener listener);

// The name a screen reader gives a tappable card: its accessible name, else its shown texts joined.
QString tappableName(const QWidget* card);

}  // namespace tarvo
