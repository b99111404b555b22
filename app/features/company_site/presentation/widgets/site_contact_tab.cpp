/*
 * Lays out the contact inputs of the site editor in one column. The inputs come from `fields`;
 * `checks.field` wraps them with a label and, where a check is given, registers it in `checks`, so
 * the caller validates the tab through that object.
 */
#include "features/company_site/presentation/widgets/site_contact_tab.h"

#include "core/localization/bound_text.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "features/company_site/presentation/widgets/site_field_checks.h"
#include "features/company_site/presentation/widgets/site_form_checks.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

// `checks` keeps pointers to these inputs after the call returns, so it must not validate once
// they are destroyed.
QWidget* siteContactTab(CompanySiteEditorFields& fields, SiteFormChecks& checks) {
    return withKey(Column{checks.field(fields.phone, bilingual(u"رقم التليفون"_s, u"Phone"_s), sitePhoneCheck),
                          checks.field(fields.whatsapp, bilingual(u"رقم واتساب"_s, u"WhatsApp number"_s), sitePhoneCheck),
                          checks.field(fields.email, bilingual(u"البريد الإلكتروني"_s, u"Email"_s), siteEmailCheck),
                          checks.field(fields.address, bilingual(u"العنوان"_s, u"Address"_s)),
                          checks.field(fields.workingHours, bilingual(u"مواعيد العمل"_s, u"Working hours"_s)),
                          checks.field(fields.facebookUrl, bilingual(u"Facebook"_s, u"Facebook"_s), siteHttpsLinkCheck),
                          checks.field(fields.instagramUrl, bilingual(u"Instagram"_s, u"Instagram"_s), siteHttpsLinkCheck),
                          checks.field(fields.tiktokUrl, bilingual(u"TikTok"_s, u"TikTok"_s), siteHttpsLinkCheck),
                          checks.field(fields.websiteUrl, bilingual(u"الموقع الإلكتروني"_s, u"Website"_s), siteHttpsLinkCheck),
                          Stretch{}}
                       .spacing(14)
                       .build(),
                   u"company-site-contact-tab"_s);
}

}  // namespace tarvo
