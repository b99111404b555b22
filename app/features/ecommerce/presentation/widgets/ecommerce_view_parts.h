#pragma once

#include "core/theme/text_style.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class AppStatusChip;

// A count or state in its colour on that colour at 12 %, one line.
AppStatusChip* ecommerceMetricChip(const QString& key, const QString& text, std::function<quint32()> colour);
// A flat card, rounded 8, outlined in the divider colour.
QWidget* ecommerceFlatCard();
// The small facts lines of the cards, in the secondary colour; bold for the webhook facts.
TextStyle ecommerceFactStyle(bool bold = false);
// The tile of a store's kind: a bag for Shopify, a storefront for EasyOrders, a globe for any other.
QWidget* ecommerceProviderIcon(const QString& provider);

}  // namespace tarvo
