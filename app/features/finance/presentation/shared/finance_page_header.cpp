/*
 * Turns a heading description into a page header: texts are bound in both languages, the icon
 * takes the theme's primary colour, and the refresh button is added behind the page's own actions.
 */
#include "features/finance/presentation/shared/finance_page_header.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"

namespace tarvo {

AppPageHeader* financePageHeader(const FinancePageHeading& heading, std::function<void()> onRefresh) {
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, heading.titleAr, heading.titleEn);
    bindText(header, &AppPageHeader::setSubtitle, heading.subtitleAr, heading.subtitleEn);
    // The colour is passed as a function, so it can be asked for again under another theme.
    header->setIcon(materialIcon(heading.icon, [] { return themeInForce().scheme.primary; }));
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, QString(), std::move(onRefresh)),
                            u"finance_page_refresh"_s);
    bindToolTip(refresh, heading.refreshTipAr, heading.refreshTipEn);
    // Works on a copy, as the heading is const; one action before gives that action, then refresh.
    QList<QWidget*> actions = heading.actionsBefore;
    actions.append(refresh);
    header->setActions(actions);
    return header;
}

}  // namespace tarvo
