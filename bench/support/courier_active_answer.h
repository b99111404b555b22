#pragma once

#include <QtCore/QByteArray>

namespace tarvo::bench {

// The courier's active list as the backend sends it, `rows` shipments long: every field a row carries,
// Arabic texts, most shipments pinned on the map, some not.
QByteArray courierActiveAnswer(int rows);

}  // namespace tarvo::bench
