#pragma once

#include <QtCore/QStringList>

namespace tarvo {

// The carriers most shops start with, offered when a carrier is added.
const QStringList& suggestedCarrierNames();

}  // namespace tarvo
