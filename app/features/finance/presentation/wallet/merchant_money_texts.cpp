/*
 * Joins the ungrouped count to its noun in the interface language: 1200 gives "1200 shipments".
 */
#include "features/finance/presentation/wallet/merchant_money_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString inDeliveryValue(qint64 count) { return QString::number(count) + trText(u" شحنة"_s, u" shipments"_s); }

}  // namespace tarvo
