/*
 * Turns a field's description into a column of label, control and optional error line, and runs
 * its check on request.
 */
#include "core/widgets/fields/form_field.h"

#include "core/theme/app_space.h"
#include "core/widgets/fields/field_error_line.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

Column FormField::layout() const {
    // An unnamed control gives its label an empty name rather than a bare "-label".
    const QString key = control->objectName().isEmpty() ? QString() : control->objectName() + u"-label"_s;
    std::vector<LayoutItem> items{bindLabel(plainLabel(QString(), key), control, label),
                                  shown ? *shown : LayoutItem(control)};
    if (error) items.emplace_back(error);
    return Column{std::move(items)}.spacing(AppSpace::s4);
}

bool FormField::validate() const {
    // A field without a check passes.
    const QString problem = check ? check() : QString();
    if (error) showFieldError(error, problem);
    return problem.isEmpty();
}

}  // namespace tarvo
