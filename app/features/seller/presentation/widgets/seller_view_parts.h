#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

class AppButton;

// The colour of a delivery rate: green from 80, amber from 60, red below, the secondary text colour
// without a rate.
quint32 deliveryRateColour(std::optional<double> rate);

// A bar filled from the reading side to `fraction` (clamped to 0..1) in the colour `colour` gives when it
// paints, over the theme's border colour.
QWidget* rateBar(double fraction, std::function<quint32()> colour, int height, const QString& key = {});

// One chip of a choice the seller pages offer (periods, modes): filled while chosen, outlined otherwise.
AppButton* sellerChoiceChip(const QString& key, std::function<void()> onPressed);
void markSellerChoice(AppButton* chip, bool chosen);

}  // namespace tarvo
