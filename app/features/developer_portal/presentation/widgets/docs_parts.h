#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <functional>

class QWidget;

namespace tarvo {

class AppStatusChip;
class FilledBox;
class ThemedText;
struct TextStyle;

// The pieces every part of the partner documentation shares.

inline constexpr quint32 docsBlue = 0xFF2563EB;
inline constexpr quint32 docsTeal = 0xFF009688;

// Whether English is in force, for texts made from the catalogue.
bool docsEnglish();
// A wrapping text read again on every language switch; plain text.
ThemedText* docsText(const QString& key, std::function<TextStyle()> style, TextSource text, int maxLines = 12);
ThemedText* docsText(const QString& key, std::function<TextStyle()> style, const QString& ar, const QString& en,
                     int maxLines = 12);
// Monospaced, always left to right.
ThemedText* docsMono(const QString& key, const QString& text, qreal size, std::optional<quint32> colour = std::nullopt,
                     bool bold = false, int maxLines = 4);
// A small label in a colour on a faint tint of it.
AppStatusChip* docsTag(const QString& key, const QString& label, quint32 colour);
// The card surface with a border and corners of the given radius.
FilledBox* docsCard(const QString& key, qreal radius = 10);
// The link icon button that copies "/developers#" and the id.
QWidget* anchorCopyButton(const QString& id);
// A section's title row: the icon in a tinted box, the title and the link button for the id.
QWidget* sectionHeader(const QString& icon, const QString& id, const QString& ar, const QString& en);
// A title row of a card inside a section, with the link button for an id.
QWidget* cardTitleRow(const QString& key, const QString& ar, const QString& en, const QString& anchorId);
// The number in a small round badge, then the bold title over the body.
QWidget* stepCard(int number, const QString& titleAr, const QString& titleEn, const QString& bodyAr,
                  const QString& bodyEn);
// A small rounded chip that is accented while selected; a tap runs `onTap`.
QWidget* languageTab(const QString& key, TextSource label, bool selected, std::function<void()> onTap);
// A bordered rounded box with the bold title over the body.
QWidget* infoPill(const QString& key, const QString& titleAr, const QString& titleEn, const QString& bodyAr,
                  const QString& bodyEn);
// A block that scrolls sideways once its room is narrower than `minimumWidth`.
QWidget* sidewaysScroll(QWidget* content, int minimumWidth);

}  // namespace tarvo
