#pragma once

#include "core/models/awb_config.h"
#include "core/services/printer_service/printer_service.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>

namespace tarvo::PrinterService {

// The label of one shipment, titled "AWB-" and its number; without details they come from the
// configuration.
QCoro::Task<> printAWB(QWidget* context, Shipment shipment, std::optional<AwbConfig> config = std::nullopt,
                       std::optional<PrintPreviewMeta> previewMeta = std::nullopt);
// One document of every shipment's labels, titled "Bulk-AWBs"; an empty list shows nothing.
QCoro::Task<> printBulkAWBs(QWidget* context, QList<Shipment> shipments, std::optional<AwbConfig> config,
                            PrintPreviewMeta previewMeta);

// The bytes of the AWB document, after loading the fonts and the logo; traced stage by stage.
QCoro::Task<QByteArray> awbDocumentBytes(QList<Shipment> shipments, std::optional<AwbConfig> config);
// Paper, copies held to 1 to 5 and the pages of one shipment's labels.
PrintPreviewMeta metaFromConfig(const std::optional<AwbConfig>& config);

}  // namespace tarvo::PrinterService
