#include "qt_pdf_printing.h"

// The module's entry: a new plug-in, owned by the caller.
extern "C" Q_DECL_EXPORT tarvo::PrintingPlugin* tarvo_printing_create_plugin() {
    return new tarvo::host::QtPdfPrinting;
}
