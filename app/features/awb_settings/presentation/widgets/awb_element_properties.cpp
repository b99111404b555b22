/*
 * Shows the values of one selected element and turns edits into callbacks, without keeping the
 * element. Data flows in through showElement and out through the callbacks, and the two must not
 * feed each other: filling in the controls must not count as an edit. Controls that do not apply
 * to the element are hidden, not rebuilt.
 */
#include "features/awb_settings/presentation/widgets/awb_element_properties.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "features/awb_settings/data/models/awb_element.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// QSlider holds whole numbers only, so a font size of 12.8 is slider position 128.
constexpr int propertiesStepsPerPoint = 10;  // tenths, as near continuous as the screen shows

}  // namespace

// The callbacks are called without a check, and calling an empty std::function throws, so the
// caller must set all four.
AwbElementProperties::AwbElementProperties(Callbacks callbacks, QWidget* parent)
    : View(parent),
      callbacks_(std::move(callbacks)),
      text_(withKey(new QLineEdit, u"awb-element-text"_s)),
      fontSize_(withKey(new QSlider(Qt::Horizontal), u"awb-element-font-size"_s)) {
    setObjectName(u"awb-element-properties"_s);
    auto* title = bindText(new QLabel, u"خصائص العنصر"_s, u"Element Properties"_s);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    auto* remove = withKey(new AppIconButton(
                               materialIcon(u"delete"_s, {}), u"حذف العنصر"_s, [this] { callbacks_.deleteRequested(); },
                               20, AppPalette::red500),
                           u"awb-element-delete"_s);
    bindToolTip(remove, u"حذف العنصر"_s, u"Delete Element"_s);
    bold_ = withKey(
        new AppIconButton(materialIcon(u"format_bold"_s, {}), u"خط عريض"_s, [this] { callbacks_.boldToggled(); }),
        u"awb-element-bold"_s);
    bindToolTip(bold_, u"خط عريض"_s, u"Bold"_s);
    fontSize_->setRange(minFontSize * propertiesStepsPerPoint, maxFontSize * propertiesStepsPerPoint);
    auto* sizeCaption = bindText(new QLabel, u"حجم الخط"_s, u"Font Size"_s);
    sizeCaption->setBuddy(fontSize_);
    // valueChanged also fires when code sets the value, so showElement has to block the slider's
    // signals.
    connect(fontSize_, &QSlider::valueChanged, this,
            [this](int steps) { callbacks_.fontSizeChanged(double(steps) / propertiesStepsPerPoint); });
    // textEdited fires for the user's typing only, so clearing the field in showElement reports no
    // change.
    connect(text_, &QLineEdit::textEdited, this, [this](const QString& text) { callbacks_.textEdited(text); });
    auto* textLabel = bindText(new QLabel, u"النص"_s, u"Text"_s);
    textLabel->setBuddy(text_);
    fixedText_ = Column{textLabel, text_}.spacing(AppSpace::s4).build();
    // The fixed-text part sits inside the text options, so hiding the options hides it as well.
    textOptions_ = Column{fixedText_, sizeCaption, fontSize_, Row{bold_, Stretch{}}}.spacing(AppSpace::s6).build();
    Column{Row{Flex{1, title}, remove}, textOptions_, Stretch{}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .attachTo(this);
}

// Can be called again for the same element after each change. With `newlySelected` false, the text
// being typed is left in place.
void AwbElementProperties::showElement(const AwbElement& element, bool newlySelected) {
    const bool isText = element.type == AwbElementType::text;
    textOptions_->setVisible(isText);
    fixedText_->setVisible(isText && element.fieldKey == u"static_text");
    if (newlySelected) text_->clear();
    // A stored size outside the slider's range shows at its end until the slider is moved.
    const QSignalBlocker quiet(fontSize_);
    // A stored size of 60 becomes 600 and is held at 480, the slider's end. With signals
    // unblocked, that 48 would be reported as an edit and could overwrite the stored 60. Rounding
    // keeps 14.3 at 143 even if the product falls just short of it.
    fontSize_->setValue(int(std::lround(std::clamp(element.fontSize * propertiesStepsPerPoint,
                                                   double(fontSize_->minimum()), double(fontSize_->maximum())))));
    // `bolded_` starts false before the button has been given a colour here, so a new selection
    // sets the colour even when the weight is unchanged.
    if (bolded_ != element.isBold || newlySelected) {
        bolded_ = element.isBold;
        // The weight is captured by value, while the theme's colours are looked up each time the
        // function is called.
        bold_->setIconColour(
            [isBold = bolded_] { return isBold ? themeInForce().scheme.primary : AppColors::textSubOn(); });
    }
}

}  // namespace tarvo
