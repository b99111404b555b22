#pragma once

#include <QtCore/QString>
#include <functional>

namespace tarvo {

class AppButton;

// A compact choice of a single-choice row (filter chips, segments): filled while chosen and read as
// checked by screen readers.
AppButton* sackChoiceChip(const QString& key, std::function<void()> onPressed);
void markSackChoice(AppButton* chip, bool chosen);

}  // namespace tarvo
