/*
 * Builds the frame shared by the portal's form tabs. portalHeader makes the card with the title
 * and subtitle, and portalFormPage stacks such a header over a form in the page body.
 */
#include "features/public_site/presentation/customer_portal/portal_header.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int portalFormMaxWidth = 620;

}  // namespace

QWidget* portalHeader(const QString& key, const QString& titleAr, const QString& titleEn, const QString& subtitleAr,
                      const QString& subtitleEn) {
    // The parts get names derived from the key: "x" gives "x-title" and "x-subtitle", while the
    // card itself is "x". The size is changed on a copy of the card title style.
    auto* title = new ThemedText(key + u"-title"_s, [] {
        TextStyle style = AppType::cardTitle();
        style.fontSize = 18;
        return style;
    }, 3);
    bindText(title, &ThemedText::setText, titleAr, titleEn);
    auto* subtitle = new ThemedText(key + u"-subtitle"_s, [] { return AppType::secondary(); }, 6);
    bindText(subtitle, &ThemedText::setText, subtitleAr, subtitleEn);
    return withKey(new AppSectionCard(Column{title, subtitle}.spacing(AppSpace::s6).build()), key);
}

QWidget* portalFormPage(QWidget* header, QWidget* form) {
    // The stretch takes the spare height, keeping both cards at the top. The side paddings are
    // added to the limit so that the cards themselves can reach 620.
    auto* body = new AppPageBody(Column{header, new AppSectionCard(form), Stretch{}}.spacing(AppSpace::s16).build(),
                                 portalFormMaxWidth + 2 * AppSpace::s16);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s32));
    return body;
}

}  // namespace tarvo
