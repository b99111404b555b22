/*
 * Builds labelled form fields and remembers those with a check, so that a whole tab can be
 * validated in one call. `field` lays out and registers, `validate` runs what was registered, and
 * `clear` forgets it before rows are built again. The required-text check and the scrolling tab
 * frame shared by the editor are made here too.
 */
#include "features/company_site/presentation/widgets/site_form_checks.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int siteTabMaxWidth = 820;

}  // namespace

SiteFormChecks::SiteFormChecks() = default;
SiteFormChecks::~SiteFormChecks() = default;

QWidget* SiteFormChecks::field(QWidget* control, TextSource label, Check check) {
    FormField field{.control = control, .label = std::move(label)};
    if (check) {
        field.error = fieldErrorLine(control->objectName() + u"-error"_s);
        // The text is fetched from the control when the check runs, so validation sees the current
        // input.
        field.check = [control, check = std::move(check)] { return check(siteEditorText(control)); };
        // The stored copy and the one laid out below share the same control and error line, so a
        // later `validate` writes to the visible label.
        fields_.push_back(field);
    }
    // The same control may be placed again after a redraw, and one that was hidden explicitly
    // would stay hidden in its new place.
    control->show();
    return field.layout().build();
}

bool SiteFormChecks::validate() const {
    bool valid = true;
    // `field.validate()` stands left of `&&` so it runs even after an earlier failure; swapped,
    // the fields after the first bad one would show no message.
    for (const FormField& field : fields_) valid = field.validate() && valid;
    return valid;
}

void SiteFormChecks::clear() { fields_.clear(); }

SiteFormChecks::Check siteRequiredCheck(QString messageAr, QString messageEn) {
    // Keeps both messages and chooses between them when the check runs, so the text follows the
    // language of that moment.
    return [messageAr = std::move(messageAr), messageEn = std::move(messageEn)](const QString& text) {
        return text.trimmed().isEmpty() ? trText(messageAr, messageEn) : QString();
    };
}

QWidget* siteTabScroll(QWidget* column, const QString& key) {
    // Caps the column at 820 pixels while the body around it takes the full width.
    column->setMaximumWidth(siteTabMaxWidth);
    auto* body = withKey(new AppPageBody(Row{Flex{1, column}, Stretch{0}}.build(), AppPageBody::fullWidth), key);
    body->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    return body;
}

}  // namespace tarvo
