#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

struct Sack;

// The sack labels as an A4 document, `perSheet` a sheet (1, 2 or 4; any other number gives 2), one
// page per sheet in the sacks' order; no sacks give no pages. Safe off the UI thread once `fonts` are
// registered. `today` dates the labels of sacks without a registration time.
pdf::PdfDocument layoutSackLabels(const QList<Sack>& sacks, const QString& companyName, int perSheet,
                                  const pdf::PdfFonts& fonts, QDate today);

}  // namespace tarvo
