/*
 * Shows a spinner with an optional message under it, centred in the space the view is given. The
 * constructor builds the column once, and later message changes only touch the text.
 */
#include "core/widgets/app_loading_view.h"

#include "core/theme/tarvo_fonts.h"
#include "core/widgets/clamped_text.h"
#include "core/widgets/progress_spinner.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

AppLoadingView::AppLoadingView(const QString& message, QWidget* parent)
    : View(parent),
      spinner_(withKey(new ProgressSpinner(32, 3, spinnerColor), QStringLiteral("app_loading_spinner"))),
      message_(withKey(new ClampedText(0), QStringLiteral("app_loading_message"))) {
    message_->setTone(ClampedText::Tone::secondary);
    message_->setFont(TarvoFonts::ui({.fontSize = 13}).toFont());
    // The equal stretches above and below keep the group in the vertical middle.
    Column{Stretch{}, Align{Qt::AlignHCenter, spinner_}, Space{12}, Align{Qt::AlignHCenter, message_}, Stretch{}}
        .padding(16)
        .attachTo(this);
    setMessage(message);
}

void AppLoadingView::setMessage(const QString& message) {
    message_->setText(message);
    // An empty message is hidden, not shown as a blank line.
    message_->setVisible(!message.isEmpty());
}

}  // namespace tarvo
