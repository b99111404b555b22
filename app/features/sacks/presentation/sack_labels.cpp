#include "features/sacks/presentation/sack_labels.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/print_fonts.h"
#include "core/services/printer_service/printer_service.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/labels/sack_label_document.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QPointer>
#include <memory>

namespace tarvo {

QCoro::Task<pdf::PdfDocument> buildSackLabels(QList<Sack> sacks, QString companyName, int perSheet, QDate today) {
    // The faces are registered here, on the calling thread; the pages are laid out on a pool thread.
    const pdf::PdfFonts fonts = printFonts(u"Cairo"_s);
    std::shared_ptr<pdf::PdfDocument> document =
        co_await runOffThread([sacks = std::move(sacks), companyName = std::move(companyName), perSheet, fonts, today] {
            auto laidOut = std::make_shared<pdf::PdfDocument>(layoutSackLabels(sacks, companyName, perSheet, fonts, today));
            laidOut->pageCount();  // lays the pages out here, not on the UI thread
            return laidOut;
        });
    co_return std::move(*document);
}

QCoro::Task<> printSackLabels(QWidget* context, QList<Sack> sacks, QString companyName, int perSheet) {
    const QPointer<QWidget> asking(context);
    try {
        if (sacks.isEmpty()) {
            AppSnackbars::info(context, trText(u"مفيش ليبلات تتطبع."_s, u"No labels to print."_s));
            co_return;
        }
        pdf::PdfDocument document = co_await buildSackLabels(std::move(sacks), std::move(companyName), perSheet);
        if (context && !asking) co_return;  // the screen closed while the labels were laid out
        co_await PrinterService::showDocument(context, std::move(document));
    } catch (...) {
        if (asking) AppSnackbars::error(context, friendlyErrorMessage(std::current_exception()));
    }
}

}  // namespace tarvo
