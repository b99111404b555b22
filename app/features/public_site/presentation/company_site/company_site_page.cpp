/*
 * Connects publicCompanySiteProvider to what the visitor sees. One AsyncValueView gets a widget, a
 * text or a callback for each outcome of the provider: loading, failure, no site, or a site, which
 * is shown as a CompanySiteView inside siteHost. The retry button of the error view invalidates
 * the provider, so that the site is asked for again.
 */
#include "features/public_site/presentation/company_site/company_site_page.h"

#include "core/localization/bound_text.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/theme/app_colors.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "features/public_site/presentation/company_site/company_site_blocks.h"
#include "features/public_site/presentation/company_site/company_site_view.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtWidgets/QLayout>

namespace tarvo {

CompanySitePage::CompanySitePage(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"company-site-page"_s);
    // The host stays for the life of the page; only the view inside it is exchanged.
    auto* siteHost = Column{}.build();
    auto* error = withKey(new AppErrorView(QString(), [this] { container().invalidate(publicCompanySiteProvider); }),
                          u"company-site-error"_s);
    // Both languages are handed over here instead of one picked text, because this page, unlike
    // CompanySiteView, does not rebuild itself on a language switch.
    bindText(error, &AppErrorView::setTitle, u"مش قادرين نفتح صفحة الشركة"_s, u"The company page could not be loaded"_s);
    error->setRetryLabel(bilingual(u"إعادة المحاولة"_s, u"Try again"_s));
    auto* view = new AsyncValueView(
        publicCompanySiteProvider, siteHost,
        {.show =
             [siteHost](const std::optional<PublicCompanySite>& site) {
                 // The old view must go first, or a second value after a retry would add another
                 // site below it. Without a site the host is left empty.
                 emptyLayout(siteHost->layout());
                 if (site) siteHost->layout()->addWidget(new CompanySiteView(*site));
             },
         .isEmpty = [](const std::optional<PublicCompanySite>& site) { return !site; },
         .empty = {.title = bilingual(u"الصفحة دي مش متاحة"_s, u"This page is not available"_s),
                   .message = bilingual(u"اتأكد من رابط الشركة، أو كلم شركة الشحن على طول."_s,
                                        u"Check the company link, or contact the shipping company directly."_s),
                   .icon = materialIcon(u"storefront"_s, [] { return AppColors::textSubOn(); })},
         .errorPage = {.view = error, .setMessage = [error](const QString& message) { error->setMessage(message); }},
         .loadingPage = siteLoading()},
        nullptr, container());
    Column{Flex{1, view}}.attachTo(this);
}

}  // namespace tarvo
