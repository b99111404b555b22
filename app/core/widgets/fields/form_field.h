#pragma once

#include "framework/view/layout_builder.h"
#include "framework/view/text_binding.h"

#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace tarvo {

// One field of a form, laid out and checked the same way everywhere: its label above (naming the control
// for screen readers), the control, or `shown` where a row holds it with its extras, and the error line
// under it, hidden until a check finds a problem.
//   const FormField name{.control = name_, .label = bilingual(u"الاسم"_s, u"Name"_s),
//                        .error = fieldErrorLine(u"name-error"_s),
//                        .check = [this] { return name_->text().trimmed().isEmpty() ? requiredText() : QString(); }};
//   Column{name.layout(), city.layout()}.spacing(AppSpace::s16).attachTo(this);
//   if (!name.validate()) return;
// A field without an error line of its own may take an empty label in its place, to keep the rhythm.
struct FormField {
    QWidget* control = nullptr;
    TextSource label;
    QLabel* error = nullptr;
    std::optional<LayoutItem> shown;
    // What is wrong with what the field holds; empty when nothing is.
    std::function<QString()> check;

    Column layout() const;
    // Shows the check's finding under the control, or hides the line; true when nothing is wrong.
    bool validate() const;
};

}  // namespace tarvo
