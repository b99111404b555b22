/*
 * Joins a document's fonts, language choice and money format to the layout's text blocks: the call
 * operator gathers its arguments into a style through style() and hands that to pdf::text.
 */
#include "core/printing/documents/document_text.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"

namespace tarvo {

pdf::TextStyle DocumentText::style(qreal size, bool bold, pdf::TextAlign align, quint32 color, int maxLines) const {
    pdf::TextStyle textStyle;
    textStyle.font = fonts.font(size, bold);
    textStyle.align = align;
    textStyle.color = color;
    textStyle.maxLines = maxLines;
    return textStyle;
}

pdf::BlockPtr DocumentText::operator()(const QString& content, qreal size, bool bold, pdf::TextAlign align,
                                       quint32 color, int maxLines) const {
    return pdf::text(content, style(size, bold, align, color, maxLines));
}

QString documentText(QStringView ar, QStringView en) { return trText(ar.toString(), en.toString()); }

// QString::number ignores the locale, so 1234.5 gives 1234.50 with no thousands separator before
// the label.
QString printedMoney(double amount) { return u"%1 %2"_s.arg(QString::number(amount, 'f', 2), AppCurrency::label()); }

}  // namespace tarvo
