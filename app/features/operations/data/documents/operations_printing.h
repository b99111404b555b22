#pragma once

#include "core/models/awb_config.h"
#include "core/services/printer_service/printer_service.h"
#include "core/utils/json.h"
#include "features/operations/data/documents/runsheet_document.h"

namespace tarvo::PrinterService {

// The courier's runsheet over as many A4 pages as it needs, titled "Runsheet-" and its id; the
// preview tells its real page count.
QCoro::Task<> printRunsheet(QWidget* context, RunsheetPrintJob job);
// The return waybill of one record of the returns screen, titled "Return-" and its return number.
QCoro::Task<> printReturnAWB(QWidget* context, Json record, std::optional<AwbConfig> config);

}  // namespace tarvo::PrinterService
