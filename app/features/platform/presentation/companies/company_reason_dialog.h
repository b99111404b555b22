#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// The reason asked before a tenant's status changes: a three-line "Reason" field, focused, with Cancel
// and Confirm. The companies screen's form also says the reason is recorded and refuses a blank one
// ("Reason is required") when confirmed; the detail page's takes what was typed. Gives the trimmed text,
// nothing when cancelled or closed.
struct CompanyReasonPrompt {
    QString title;
    bool required = true;
};
// The check of the required form.
QString reasonRequiredCheck(const QString& text);
QCoro::Task<std::optional<QString>> promptCompanyReason(QWidget* context, CompanyReasonPrompt prompt);

}  // namespace tarvo
