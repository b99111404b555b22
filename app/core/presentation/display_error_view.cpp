/*
 * Builds the replacement for a failed part of a screen and fills it in the interface language. The
 * constructor sets up what stays the same, a wrapped label inside a page body; retranslateUi sets
 * the direction, text and colour.
 */
#include "core/presentation/display_error_view.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {
constexpr int messageFontSize = 16;
}  // namespace

DisplayErrorView::DisplayErrorView(QWidget* parent)
    : View(parent), message_(plainLabel({}, u"display_error_message"_s)) {
    setObjectName(u"display_error"_s);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Column{new AppPageBody(Center{message_}.padding(AppSpace::s24).build(), AppPageBody::fullWidth)}.attachTo(this);
    // The label has no text or colour until this call, which must come after message_ is created.
    retranslateUi();
}

void DisplayErrorView::retranslateUi() {
    const bool english = AppLocaleRegistry::isEn();
    // Set on the whole view, so child widgets without a direction of their own follow it.
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    message_->setText(trText(u"حصلت مشكلة في الشاشة دي. اقفلها وافتحها تاني، ولو فضلت كلمنا."_s,
                             u"An unexpected display error occurred. Reopen this screen or contact support if the "
                             u"issue persists."_s));
    // The error colour is read from the theme at this moment, so a later theme shows only after
    // another call.
    message_->setStyleSheet(
        u"color: %1; font-size: %2;"_s.arg(cssColor(themeInForce().scheme.error), cssPx(messageFontSize)));
}

}  // namespace tarvo
