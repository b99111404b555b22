#include "features/auth/presentation/account_fields.h"

#include "core/theme/app_palette.h"
#include "core/theme/style_sheet_values.h"
#include "core/utils/localized_digits.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

QLineEdit* passwordField(const QString& key) {
    auto* field = withKey(new QLineEdit, key);
    field->setEchoMode(QLineEdit::Password);
    field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

QLineEdit* companyCodeField(const QString& key, QObject* context) {
    auto* field = withKey(new QLineEdit, key);
    field->setLayoutDirection(Qt::LeftToRight);
    QObject::connect(field, &QLineEdit::textEdited, context, [field](const QString& text) {
        const QString normalized = normalizeLocalizedDigits(text).toUpper();
        if (normalized == text) return;
        const int cursor = field->cursorPosition();
        field->setText(normalized);
        field->setCursorPosition(cursor);
    });
    return field;
}

QLabel* fieldErrorLine(const QString& key) {
    QLabel* line = plainLabel(QString(), key);
    line->setWordWrap(true);
    line->setStyleSheet(u"color: %1;"_s.arg(cssColor(AppPalette::red500)));
    line->hide();
    return line;
}

void showFieldError(QLabel* line, const QString& message) {
    line->setText(message);
    line->setVisible(!message.isEmpty());
}

}  // namespace tarvo
