// The money and returns documents printed from records as the backend sent them (a courier's cash receipt,
// a merchant statement over ledger entries, a return label), laid out over any JSON: hostile texts,
// numbers such as 1e308, very long texts. Each is laid out and saved without failing; the receipt and
// the label take one page, the statement at least one. The first byte picks the document; the rest is
// the record (for the statement, the objects of a list, or the value itself).
#include "core/printing/print_fonts.h"
#include "core/utils/outside_json.h"
#include "features/money/data/documents/record_documents.h"
#include "features/operations/data/documents/return_label_document.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

// Fonts and PDF writing need a GUI application; it lives as long as the process.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

namespace {

void requireSaved(const pdf::PdfDocument& document, bool onePage) {
    const int pages = document.pageCount();
    fuzz::require(onePage ? pages == 1 : pages >= 1, "the document has its pages");
    fuzz::require(document.save(u"record"_s).startsWith("%PDF"), "the document saves as a PDF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t document = input.choice(3);
    const std::optional<Json> record = parseOutsideJson(input.rest());
    if (!record) return 0;
    const pdf::PdfFonts fonts = printFonts();
    switch (document) {
    case 0:
        requireSaved(createCourierCashReceiptDocument(*record, std::nullopt, QImage(), fonts), true);
        break;
    case 1: {
        QList<Json> entries;
        if (record->is_array()) {
            for (const Json& entry : *record) entries.append(entry);
        } else {
            entries.append(*record);
        }
        requireSaved(createMerchantStatementDocument(entries, std::nullopt, QImage(), fonts), false);
        break;
    }
    default:
        requireSaved(createReturnLabelDocument(*record, std::nullopt, QImage(), fonts), true);
        break;
    }
    return 0;
}
