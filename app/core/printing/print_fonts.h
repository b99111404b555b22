#pragma once

#include "core/printing/layout/pdf_text.h"

namespace tarvo {

// The faces of a printed document, from the fonts bundled with the application: "Cairo" (labels,
// statements, every document by default), "Almarai", "Amiri", "Noto Kufi Arabic", "Noto Naskh Arabic" and
// "Tajawal"; any other family gives Cairo. A face is registered on first use; one that cannot be loaded
// throws StateError.
pdf::PdfFonts printFonts(const QString& family = u"Cairo"_s);

}  // namespace tarvo
