#pragma once

#include "core/models/awb_config.h"
#include "core/services/printer_service/printer_service.h"
#include "core/utils/json.h"

#include <QtCore/QList>

namespace tarvo::PrinterService {

// The ledger entries as a statement, titled with its Arabic name.
QCoro::Task<> printMerchantStatement(std::optional<AwbConfig> config, QWidget* context, QList<Json> entries);
// The receipt of a courier's handed-over cash, titled "Courier-Receipt-" and its number.
QCoro::Task<> printCourierCashReceipt(QWidget* context, Json record, std::optional<AwbConfig> config);

}  // namespace tarvo::PrinterService
