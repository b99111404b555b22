/*
 * Builds a line edit whose validator checks characters only, so empty text and several dots also
 * pass; the field owns the validator as its parent.
 */
#include "features/company_setup/presentation/steps/setup_amount_field.h"

#include "framework/view/view.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QLineEdit>

namespace tarvo {

QLineEdit* setupAmountField(const QString& key) {
    auto* field = withKey(new QLineEdit, key);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.]*"_s), field));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

}  // namespace tarvo
