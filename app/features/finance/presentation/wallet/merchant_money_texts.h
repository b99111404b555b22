#pragma once

#include <QtCore/QString>

namespace tarvo {

// The composed texts of the merchant's money view, in the interface language in force; the payout notes
// and the last payout line are the merchant portal's (merchant_portal_texts.h).

// "12 shipments".
QString inDeliveryValue(qint64 count);

}  // namespace tarvo
