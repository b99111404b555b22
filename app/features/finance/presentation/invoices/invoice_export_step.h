#pragma once

#include "core/utils/json.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class AppButton;
class ProviderContainer;

enum class InvoiceExportFormat { pdf, excel };

// Reads the invoice's lines and hands the invoice with them to the report export as a PDF or a
// workbook, with `pressed` busy meanwhile (a second press sends nothing). A failure of the read or the
// export shows the friendly message on `view`, while it stands.
QCoro::Task<> exportMerchantInvoice(QWidget* view, ProviderContainer& container, Json invoice,
                                    InvoiceExportFormat format, AppButton* pressed);

}  // namespace tarvo
