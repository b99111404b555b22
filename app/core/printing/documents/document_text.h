#pragma once

#include "core/printing/layout/pdf_text.h"
#include "core/theme/app_palette.h"

namespace tarvo {

// A text of a printed document in one of its two faces.
struct DocumentText {
    pdf::PdfFonts fonts;

    pdf::BlockPtr operator()(const QString& content, qreal size, bool bold = false,
                             pdf::TextAlign align = pdf::TextAlign::start, quint32 color = AppPalette::black,
                             int maxLines = 0) const;
    pdf::TextStyle style(qreal size, bool bold = false, pdf::TextAlign align = pdf::TextAlign::start,
                         quint32 color = AppPalette::black, int maxLines = 0) const;
};

// The one way a printed document picks a text, Arabic first: trText's choice (the interface language
// and the business wording in force), taking the literals and tables documents are written with.
// Documents are built off the UI thread; the choice reads from any thread.
//   text(documentText(u"رقم المرجع", u"Reference"), 8)
QString documentText(QStringView ar, QStringView en);

// The amount with exactly two decimals, a space and the current currency's short label.
QString printedMoney(double amount);

}  // namespace tarvo
