#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"

#include <QtCore/QStringList>
#include <vector>

namespace tarvo {

// The one frame of every report document: A4 with 2 cm margins, right to left, flowing over as many
// pages as it needs, no header, footer or page numbers; and the elements the reports are written with.
class ReportPdf {
public:
    explicit ReportPdf(pdf::PdfFonts fonts) : fonts_(std::move(fonts)) {}

    // Bold 22-point text and 12 points under it.
    void title(const QString& text);
    // Bold 16-point text, no space of its own.
    void subtitle(const QString& text);
    // A plain line in the document's text style.
    void line(const QString& text);
    // An empty box of `height` points (16 between sections).
    void space(qreal height = 16);
    // Rows of cell texts: the first is the header (shaded light grey), the rest the body, aligned to the
    // right; a list of the header alone gives the header alone, an empty list nothing. Breaks between
    // rows and repeats its header on every further page.
    void table(std::vector<QStringList> rows);

    // The document of the elements so far, portrait or landscape.
    pdf::PdfDocument document(bool landscape = false);

    // The document's text style at `size` points.
    pdf::TextStyle style(qreal size, bool bold = false) const;

private:
    pdf::PdfFonts fonts_;
    std::vector<pdf::BlockPtr> flow_;
};

// An amount as the report documents write it: grouped thousands, all the currency's decimals and its
// short label in the interface language.
QString reportPdfMoney(double amount);

// A4 portrait in points, and the margin of 2 cm.
inline constexpr QSizeF reportPageA4{595.28, 841.89};
inline constexpr qreal reportPageMargin = 56.69;

}  // namespace tarvo
