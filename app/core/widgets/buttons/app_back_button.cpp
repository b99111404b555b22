/*
 * Gives an icon button a back arrow that follows the layout direction. pointBack() runs once in
 * the constructor for the direction at that time, then again at each direction change.
 */
#include "core/widgets/buttons/app_back_button.h"

#include "core/localization/bound_text.h"
#include "core/widgets/icons/app_glyph.h"

#include <QtCore/QEvent>

namespace tarvo {

AppBackButton::AppBackButton(std::function<void()> onBack, TextSource name, QWidget* parent)
    : AppIconButton(AppGlyph::arrowBack, {}, std::move(onBack), 20, std::nullopt, parent) {
    // An empty name selects the default text in both languages.
    bindToolTip(this, name ? std::move(name) : bilingual(u"رجوع"_s, u"Back"_s));
    pointBack();
}

void AppBackButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) pointBack();
    AppIconButton::changeEvent(event);
}

void AppBackButton::pointBack() { setIcon(glyphIcon(AppGlyph::arrowBack, isRightToLeft())); }

}  // namespace tarvo
