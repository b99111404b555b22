/*
 * Makes a wrapping label that starts empty and hidden, and lets its text alone decide whether it
 * shows.
 */
#include "core/widgets/fields/field_error_line.h"

#include "core/theme/app_palette.h"
#include "core/theme/style_sheet_values.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

QLabel* fieldErrorLine(const QString& key) {
    QLabel* line = plainLabel(QString(), key);
    line->setWordWrap(true);
    line->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::red500)));
    line->hide();
    return line;
}

void showFieldError(QLabel* line, const QString& message) {
    // An empty message also clears the previous text.
    line->setText(message);
    line->setVisible(!message.isEmpty());
}

}  // namespace tarvo
