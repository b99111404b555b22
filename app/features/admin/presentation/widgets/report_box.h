#pragma once

#include "core/widgets/page_frame/filled_box.h"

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

}  // namespace tarvo
