/*
 * Lays out the logo row, the name fields, the two colours and the support contacts over controls
 * that belong to the editor's shared fields. The name and support fields go through checks_, while
 * the colour fields carry their own check, so validate has to ask both kinds and join the answers.
 * Logo and upload state come from outside through showLogo and setUploading; the tab itself
 * neither reads nor sends a file.
 */
#include "features/company_site/presentation/widgets/site_look_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "features/company_site/presentation/widgets/site_colour_field.h"
#include "features/company_site/presentation/widgets/site_field_checks.h"
#include "features/company_site/presentation/widgets/site_logo_box.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The callback keeps the owner as a plain pointer, so the owner must outlive the field's use of
// it; both calls below pass the tab itself.
SiteColourField* colourField(QLineEdit* field, const QString& labelAr, const QString& labelEn, QWidget* swatchOwner) {
    field->show();
    // The swatch follows the text; the field itself repaints it.
    return new SiteColourField(field, labelAr, labelEn, siteColourCheck, [swatchOwner] { swatchOwner->update(); });
}

}  // namespace

SiteLookTab::SiteLookTab(CompanySiteEditorFields& fields, std::function<void()> onUpload, QWidget* parent)
    : View(parent),
      primary_(colourField(fields.primaryColor, u"اللون الأساسي"_s, u"Primary color"_s, this)),
      secondary_(colourField(fields.secondaryColor, u"اللون الثانوي"_s, u"Secondary color"_s, this)),
      logo_(new SiteLogoBox),
      upload_(withKey(new AppButton(QString(), std::move(onUpload), AppButtonVariant::secondary), u"company-site-upload-logo"_s)) {
    setObjectName(u"company-site-look-tab"_s);
    auto* title = bindText(new ThemedText(u"company-site-logo-title"_s, [] { return AppType::cardTitle(); }, 2),
                           &ThemedText::setText, u"شعار الشركة"_s, u"Company logo"_s);
    // The limit is written out in both texts and not derived from siteLogoMaxBytes, so a change of
    // that constant needs a change here as well.
    auto* note = bindText(new ThemedText(u"company-site-logo-note"_s, [] { return AppType::caption(); }, 3),
                          &ThemedText::setText, u"PNG أو JPG أو WEBP، حتى 1 ميجابايت. يظهر في الموقع والتطبيق."_s,
                          u"PNG, JPG or WEBP up to 1 MB. Shown on the site and in the app."_s);
    bindText(upload_, u"رفع شعار جديد"_s, u"Upload a new logo"_s);
    upload_->setCompact(true);
    upload_->setIcon(materialIcon(u"cloud_upload"_s, [] { return themeInForce().scheme.primary; }));
    auto* logoRow = Row{Align{Qt::AlignTop, logo_},
                        Flex{1, Column{title, note, Align{Qt::AlignLeading, upload_}}.spacing(AppSpace::s6)}}
                        .spacing(AppSpace::s16)
                        .build();
    // The two names are added without a check and so cannot stop a save; phone and email bring
    // theirs. The closing stretch takes the spare height and keeps the fields at the top.
    Column{logoRow,
           checks_.field(fields.appNameAr, bilingual(u"اسم الشركة بالعربية"_s, u"Arabic display name"_s)),
           checks_.field(fields.appNameEn, bilingual(u"اسم الشركة بالإنجليزية"_s, u"English display name"_s)),
           Row{Flex{1, primary_}, Flex{1, secondary_}}.spacing(AppSpace::s12),
           checks_.field(fields.supportPhone, bilingual(u"رقم الدعم في التطبيق"_s, u"In-app support phone"_s), sitePhoneCheck),
           checks_.field(fields.supportEmail, bilingual(u"بريد الدعم في التطبيق"_s, u"In-app support email"_s), siteEmailCheck),
           Stretch{}}
        .spacing(AppSpace::s14)
        .attachTo(this);
}

// Each part is asked before the results are joined, so that one failure does not hide the others.
// If the phone and the primary colour are both wrong, the secondary colour is still checked and
// all findings show together. Writing this as a single chain of calls would stop at the first
// failure.
bool SiteLookTab::validate() const {
    const bool fixed = checks_.validate();
    const bool primary = primary_->validate();
    // The call stands first in the expression because && skips whatever follows a false operand.
    return secondary_->validate() && primary && fixed;
}

// An empty optional clears the box back to its image icon.
void SiteLookTab::showLogo(const std::optional<QString>& address) { logo_->setAddress(address); }

void SiteLookTab::setUploading(bool uploading) { upload_->setLoading(uploading); }

}  // namespace tarvo
