#include "core/widgets/placeholders/app_loading_view.h"

#include "core/theme/app_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int spinnerDiameter = 32;
constexpr qreal spinnerStroke = 3;
}  // namespace

AppLoadingView::AppLoadingView(const QString& message, QWidget* parent)
    : View(parent),
      spinner_(withKey(new ProgressSpinner(spinnerDiameter, spinnerStroke, spinnerColor), u"app_loading_spinner"_s)),
      message_(withKey(new ClampedText(0), u"app_loading_message"_s)) {
    message_->setTone(ClampedText::Tone::secondary);
    message_->setFont(TarvoFonts::ui({.fontSize = 13}).toFont());
    Column{Stretch{}, Align{Qt::AlignHCenter, spinner_}, Space{AppSpace::s12}, Align{Qt::AlignHCenter, message_},
           Stretch{}}
        .padding(AppSpace::s16)
        .attachTo(this);
    setMessage(message);
}

void AppLoadingView::setMessage(const QString& message) {
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
}

}  // namespace tarvo
