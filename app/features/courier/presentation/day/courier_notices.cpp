/*
 * Builds the notice for an empty list, creating the view with no title and then binding the title
 * and the message to their Arabic and English texts.
 */
#include "features/courier/presentation/day/courier_notices.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/app_empty_view.h"

namespace tarvo {

QWidget* courierEmptyNotice(const QString& key, const QString& icon, const QString& titleAr, const QString& titleEn,
                            const QString& messageAr, const QString& messageEn) {
    auto* notice = withKey(new AppEmptyView(QString(), materialIcon(icon, [] { return AppColors::textSubOn(); })), key);
    bindText(notice, &AppEmptyView::setTitle, titleAr, titleEn);
    bindText(notice, &AppEmptyView::setMessage, messageAr, messageEn);
    // Keeps the notice at least 220 high, however short its texts are.
    notice->setMinimumHeight(220);
    return notice;
}

}  // namespace tarvo
