/*
 * Holds the save button at the end of a padded row and paints the bar behind it. A click runs the
 * callback given at construction, and the owner reports progress back through setSaving; the bar
 * does not track the save itself.
 */
#include "features/company_site/presentation/widgets/site_save_bar.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

SiteSaveBar::SiteSaveBar(std::function<void()> onSave, QWidget* parent)
    : View(parent), save_(withKey(new AppButton(QString(), std::move(onSave), AppButtonVariant::primary), u"company-site-save"_s)) {
    setObjectName(u"company-site-save-bar"_s);
    bindText(save_, u"حفظ التغييرات"_s, u"Save changes"_s);
    save_->setIcon(materialIcon(u"save"_s, [] { return themeInForce().filledButtonForeground; }));
    // The stretch comes first and pushes the button to the end of the row, which is the left side
    // in a right-to-left layout.
    Row{Stretch{}, save_}.padding(AppSpace::s16, AppSpace::s10).attachTo(this);
}

void SiteSaveBar::setSaving(bool saving) { save_->setLoading(saving); }

// The order matters: the surface covers the whole bar, then the 1 px line along the top edge is
// drawn over it. Colours are read at each paint.
void SiteSaveBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(themeInForce().scheme.surface));
    p.fillRect(QRect(0, 0, width(), 1), QColor::fromRgba(themeInForce().scheme.outlineVariant));
}

}  // namespace tarvo
