/*
 * Puts a spinner, message and detail in a box and centres the box in the view. The detail line is
 * the switch: setDetail() changes the message's weight and tone together with the box's width, and
 * the box's look follows from whether the detail is hidden.
 */
#include "core/widgets/placeholders/app_loading_view.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int spinnerDiameter = 32;
constexpr qreal spinnerStroke = 3;
constexpr int detailedBoxWidth = 240;
}  // namespace

AppLoadingView::AppLoadingView(const QString& message, QWidget* parent)
    : View(parent),
      spinner_(withKey(new ProgressSpinner(spinnerDiameter, spinnerStroke, spinnerColor), u"app_loading_spinner"_s)),
      message_(withKey(new ClampedText(0), u"app_loading_message"_s)),
      detail_(withKey(new ClampedText(0), u"app_loading_detail"_s)) {
    message_->setTone(ClampedText::Tone::secondary);
    message_->setFont(TarvoFonts::ui({.fontSize = 13}).toFont());
    detail_->setTone(ClampedText::Tone::secondary);
    detail_->setFont(TarvoFonts::ui({.fontSize = 12}).toFont());
    detail_->hide();
    // Without a detail the box is neither filled nor outlined, so the plain view looks as it always did.
    auto* box = new FilledBox([this] {
        // isHidden() reports the detail's own state, whereas isVisible() would also be false while
        // only a parent is hidden.
        if (detail_->isHidden()) return FilledBox::Look{};
        return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rLarge};
    });
    box_ = withKey(box, u"app_loading_box"_s);
    Column{Align{Qt::AlignHCenter, spinner_}, Space{AppSpace::s12}, message_, Space{AppSpace::s4}, detail_}
        .padding(AppSpace::s16)
        .attachTo(box_);
    Column{Stretch{}, Align{Qt::AlignHCenter, box_}, Stretch{}}.padding(AppSpace::s16).attachTo(this);
    // The message has its parent by now, so making it visible cannot open a separate window.
    setMessage(message);
}

void AppLoadingView::setMessage(const QString& message) {
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
}

void AppLoadingView::setDetail(const QString& detail) {
    detail_->setText(detail);
    detail_->setVisible(!detail.isEmpty());
    const bool boxed = !detail.isEmpty();
    message_->setFont(TarvoFonts::ui({.fontSize = 13, .fontWeight = boxed ? 700 : 400}).toFont());
    message_->setTone(boxed ? ClampedText::Tone::primary : ClampedText::Tone::secondary);
    // setFixedWidth() sets both limits, so both must be undone: a detail gives 240 to 240, and
    // clearing it gives back 0 to QWIDGETSIZE_MAX.
    if (boxed) {
        box_->setFixedWidth(detailedBoxWidth);
    } else {
        box_->setMinimumWidth(0);
        box_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // The look is computed by the function given to the box, so a repaint is needed for the change
    // to show.
    box_->update();
}

}  // namespace tarvo
