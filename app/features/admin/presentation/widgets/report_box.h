#pragma once

#include "core/widgets/page_frame/filled_box.h"
#include "framework/view/painted_area.h"

namespace tarvo {
class AppSectionCard;
}

namespace tarvo {

// The plain box of the report blocks: the card surface with a 1-pixel border and corners of 8, read from
// the theme in force at every paint.
FilledBox* reportBox(const QString& key);

// A box of one colour at a share of its opacity, with a border of it at another (chips, tinted tiles).
FilledBox* tintedReportBox(const QString& key, quint32 colour, double fill, double border);

// A report section: a card of radius 8 and padding 14 with its title (17 points, bold) `gap` pixels above
// its body, stretched to the card's width.
AppSectionCard* reportSectionCard(const QString& key, const QString& title, QWidget* body, int gap);

// A banner painted from `from` at the start side to `to` at the end, corners of 12 (the inventory and HR
// banners).
PaintedArea* gradientReportBox(const QString& key, quint32 from, quint32 to);

// A report section of the inventory and HR pages: the card, a title row of the Material icon (20, blue)
// and the title (17, bold), 12 pixels, then the body across the card.
QWidget* reportIconSection(const QString& key, const QString& icon, const QString& title, QWidget* body);

}  // namespace tarvo
