/*
 * Holds the unsaved brand answers and offers them to the owner through chosenColour and phoneText;
 * nothing is saved here. showSite loads colour, phone and logo together, while showLogo touches
 * the logo alone. Swatches are rebuilt only when the site's colour is loaded; a press merely moves
 * the check. chosenColour_ is the one source for which swatch is checked, and hasLogo_ for the
 * upload button's wording.
 */
#include "features/company_setup/presentation/steps/setup_brand_step.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/widgets/brand/logo_square.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/company_setup/presentation/steps/colour_swatch.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "features/company_site/data/models/company_site_settings.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr qreal brandLogoSide = 64;

}  // namespace

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. Its order is the order on screen.
const QStringList& SetupBrandStep::swatchColours() {
    static const QStringList colours{u"#1D4ED8"_s, u"#0F766E"_s, u"#EA580C"_s,
                                     u"#7C3AED"_s, u"#DC2626"_s, u"#111827"_s};
    return colours;
}

SetupBrandStep::SetupBrandStep(std::function<void()> pickLogo, QWidget* parent)
    : View(parent), logo_(new LogoSquare(brandLogoSide, AppRadius::rMedium)), swatchRow_(new QWidget),
      phone_(withKey(new QLineEdit, u"setup-support-phone"_s)) {
    upload_ = withKey(new AppButton(QString(), std::move(pickLogo), AppButtonVariant::secondary), u"setup-logo"_s);
    upload_->setIcon(glyphIcon(AppGlyph::download));
    upload_->setCompact(true);
    // Bound as a function because the wording depends on hasLogo_ as well as on the language.
    bindText(upload_, [this] {
        return hasLogo_ ? trText(u"غيره"_s, u"Change"_s) : trText(u"ارفع اللوجو"_s, u"Upload logo"_s);
    });
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    auto* phoneLabel = new QLabel;
    bindLabel(phoneLabel, phone_, u"رقم خدمة العملاء"_s, u"Customer service number"_s);
    auto* phoneHelp = bindText(new QLabel, u"العميل هيكلم الرقم ده أو يبعتله واتساب من صفحة التتبع."_s,
                               u"Customers call or WhatsApp this number from the tracking page."_s);
    phoneHelp->setWordWrap(true);
    auto* logoText = bindText(new QLabel, u"اللوجو (PNG أو JPG، أقل من 1 ميجا)"_s, u"Logo (PNG or JPG, under 1 MB)"_s);
    logoText->setWordWrap(true);
    auto* colourLabel = bindText(
        new QLabel, byMode(bilingual(u"لون المتجر"_s, u"Store colour"_s), bilingual(u"لون الشركة"_s, u"Brand colour"_s)));
    // Gives the step a complete look before any settings arrive: six unchecked swatches and a logo
    // square without an address.
    rebuildSwatches(std::nullopt);
    showLogo(std::nullopt);

    Column{setupTitle(byMode(bilingual(u"شكل متجرك"_s, u"Your store look"_s), bilingual(u"شكل شركتك"_s, u"Your look"_s))),
           setupLead(bilingual(u"اللوجو واللون بيظهروا للعملاء في صفحة التتبع وفي بوليصة الشحن."_s,
                               u"Your logo and colour appear on the tracking page and the waybill."_s)),
           setupCard(Row{logo_, Flex{1, Column{logoText, Align{Qt::AlignLeading, upload_}}.spacing(AppSpace::s8)}}
                         .spacing(AppSpace::s12)
                         .build()),
           setupCard(Column{colourLabel, swatchRow_}.spacing(AppSpace::s12).build()),
           setupCard(Column{phoneLabel, phone_, phoneHelp}.spacing(AppSpace::s6).build())}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// Replaces whatever was typed or picked with the site's values; no site, or a missing value,
// clears the matching answer. chosenColour_ must be set before rebuildSwatches, which ends by
// checking the swatch that matches it.
void SetupBrandStep::showSite(const std::optional<CompanySiteSettings>& site) {
    chosenColour_ = site ? site->primaryColor : std::nullopt;
    phone_->setText(site ? site->supportPhone.value_or(QString()) : QString());
    rebuildSwatches(chosenColour_);
    showLogo(site);
}

// A missing site, a missing address and an empty address all count as having no logo.
void SetupBrandStep::showLogo(const std::optional<CompanySiteSettings>& site) {
    const QString url = site ? site->logoUrl.value_or(QString()) : QString();
    hasLogo_ = !url.isEmpty();
    logo_->setLook({.logoUrl = url, .colour = AppPalette::slate400, .fillOpacity = 0.12, .lettersScale = 0.5,
                    .fallbackGlyph = AppGlyph::storefront});
    // hasLogo_ can change while the language does not, so the label is set here directly. The flag
    // must be updated first, since it picks the wording.
    upload_->setText(hasLogo_ ? trText(u"غيره"_s, u"Change"_s) : trText(u"ارفع اللوجو"_s, u"Upload logo"_s));
}

void SetupBrandStep::setSaving(bool saving) { upload_->setEnabled(!saving); }

QString SetupBrandStep::phoneText() const { return phone_->text(); }

// The six swatches, and the company's own colour as a seventh when it is not literally one of them.
void SetupBrandStep::rebuildSwatches(const std::optional<QString>& siteColour) {
    QStringList colours = swatchColours();
    // A site colour "#123456" becomes a seventh swatch, while none, an empty one or "#EA580C"
    // leaves the six.
    if (siteColour && !siteColour->isEmpty() && !colours.contains(*siteColour)) colours.append(*siteColour);
    // The list holds plain pointers, so the old ones are dropped before the row that showed them
    // is emptied. From here on it fills with the new swatches only.
    swatches_.clear();
    std::vector<LayoutItem> items;
    for (const QString& colour : colours) {
        // The colour is captured by value because the loop variable refers into a local list,
        // while the handler lives as long as the swatch.
        auto* swatch = new ColourSwatch(colour, [this, colour] { choose(colour); });
        swatches_.append(swatch);
        items.emplace_back(swatch);
    }
    // A widget holds one layout at a time, so the old one must be deleted before the new row is
    // attached. Deleting a layout does not delete the widgets in it, hence the emptying first.
    if (QLayout* old = swatchRow_->layout()) {
        emptyLayout(old);
        delete old;
    }
    Wrap{std::move(items)}.spacing(AppSpace::s12).attachTo(swatchRow_);
    markChosenSwatch();
}

// Runs inside the click of a swatch, so it changes only the checks and leaves the row, with that
// swatch in it, in place.
void SetupBrandStep::choose(const QString& colour) {
    chosenColour_ = colour;
    markChosenSwatch();
}

// Compares without regard to case, so a stored "#ea580c" checks the swatch "#EA580C". With no
// chosen colour every swatch is unchecked.
void SetupBrandStep::markChosenSwatch() {
    for (ColourSwatch* swatch : swatches_)
        swatch->setChecked(chosenColour_ && swatch->colourText().compare(*chosenColour_, Qt::CaseInsensitive) == 0);
}

}  // namespace tarvo
