#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

// The fixed guide under the operations flow counts: it reads no data, so it stays usable whatever the
// summary does. Each block opens its page through `open` (the page replaces the current one and the
// route guard decides). Pair texts follow the language and the business wording; the rows of the
// status guide are Arabic only.
using FlowOpen = std::function<void(const QString& route)>;

// The shipment cycle in eight step cards of a fixed width, in one row that scrolls sideways, with a
// connector between neighbours. Steps 1, 3 and 8 carry a second button.
QWidget* flowStepsRow(FlowOpen open);
// The four money-flow tiles, wrapping onto further rows.
QWidget* moneyFlowTiles(FlowOpen open);
// One card whose row opens the ten shipment states and their meaning; closed at first.
QWidget* shipmentStatusGuide();
// The four related-settings tiles, wrapping onto further rows.
QWidget* relatedSettingsTiles(FlowOpen open);

}  // namespace tarvo
