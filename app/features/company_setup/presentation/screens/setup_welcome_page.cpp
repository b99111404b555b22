/*
 * Shows the greeting and forwards its three buttons to the callbacks it was given. Two kinds of
 * text live here: button labels are bound once in the constructor, while the heading and lead
 * contain names and are composed again in retranslateUi. showNames stores the names and runs that
 * same method, so a change of names and a change of language take one path. The mode switch stays
 * hidden until setSwitchOffered shows it.
 */
#include "features/company_setup/presentation/screens/setup_welcome_page.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/business_terms.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QRegularExpression>

namespace tarvo {

namespace {

constexpr int welcomeMarkSize = 64;

}  // namespace

// The heading and lead are created empty here because their text depends on names that arrive
// later; they must exist before retranslateUi runs at the end of the constructor.
SetupWelcomePage::SetupWelcomePage(Actions actions, QWidget* parent)
    : View(parent), heading_(setupTitle({}, true)), lead_(setupLead({}, true)) {
    auto* start = withKey(new AppButton(QString(), actions.start, AppButtonVariant::primary), u"setup-start"_s);
    // The second argument follows the layout direction: true for left to right, as in English,
    // false for right to left, as in Arabic.
    start->setIcon(glyphIcon(AppGlyph::arrowBack, layoutDirection() == Qt::LeftToRight));
    bindText(start, u"يلا نبدأ"_s, u"Let's start"_s);
    auto* later = withKey(new AppButton(QString(), actions.later, AppButtonVariant::tertiary), u"setup-later"_s);
    bindText(later, u"بعدين"_s, u"Later"_s);
    switch_ = withKey(new AppButton(QString(), actions.switchMode, AppButtonVariant::tertiary), u"setup-switch-mode"_s);
    // The first pair is for sellers and offers the shipping company account; the second is for
    // shipping companies and offers the store account. Each mode thus reads about the other one.
    bindText(switch_, byMode(bilingual(u"إنت شركة شحن بتوصل للتجار؟ حول لحساب شركة شحن"_s,
                                       u"Are you a shipping company? Switch to a shipping company account"_s),
                             bilingual(u"إنت تاجر بتشحن أوردراتك مع شركات شحن؟ حول لحساب تاجر"_s,
                                       u"Are you a store shipping with carriers? Switch to a store account"_s)));
    switch_->setVisible(false);
    auto* mark = new TintedIconView(glyphIcon(AppGlyph::sparkles), welcomeMarkSize, [] { return AppPalette::blue600; });
    Column{Center{mark}, heading_, lead_, Center{start}, Center{later}, Center{switch_}, Stretch{}}
        .spacing(AppSpace::s16)
        .attachTo(this);
    // Fills the two texts for the first time. Both names are still empty, so the heading is the
    // general welcome until showNames is called.
    retranslateUi();
}

// Trimming and skipping empty parts make stray spaces harmless: "  Mona   Ali " gives "Mona", and
// a blank name gives an empty string, which selects the general welcome.
QString SetupWelcomePage::firstNameOf(const QString& fullName) {
    const QStringList words = fullName.trimmed().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

// The names are kept, not just shown, because a later language change has to compose the sentences
// again.
void SetupWelcomePage::showNames(const QString& firstName, const QString& companyName) {
    firstName_ = firstName;
    companyName_ = companyName;
    retranslateUi();
}

void SetupWelcomePage::setSwitchOffered(bool offered) { switch_->setVisible(offered); }

// Only the mode switch is disabled here; start and later stay enabled during a save.
void SetupWelcomePage::setSaving(bool saving) { switch_->setEnabled(!saving); }

// Composes both texts from the stored names. The business mode is asked on each call, so after a
// mode change this must run again for the lead to describe the right questions.
void SetupWelcomePage::retranslateUi() {
    heading_->setText(firstName_.isEmpty() ? trText(u"أهلا بيك في ترفو"_s, u"Welcome to Tarvo"_s)
                                           : trText(u"أهلا يا "_s + firstName_, u"Welcome, "_s + firstName_));
    const QString& name = companyName_;
    lead_->setText(
        BusinessTerms::isSeller()
            ? trText(u"هنجهز "_s + name +
                         u" في دقيقة بسؤالين: شكل متجرك، وشركات الشحن اللي بتشتغل معاها. وتقدر تغير أي إجابة بعدين من «إعداد متجرك»."_s,
                     u"We'll set up "_s + name +
                         u" in a minute with two questions: your store's look and the carriers you work with. You can change any answer later from «Store setup»."_s)
            : trText(u"هنجهز "_s + name +
                         u" في دقايق بخمس أسئلة بسيطة: شكل الشركة، والأسعار، والمناديب، وواتساب، وتجربة العميل. وتقدر تغير أي إجابة بعدين من «إعداد شركتك»."_s,
                     u"We'll set up "_s + name +
                         u" in a few minutes with five simple questions: your look, prices, couriers, WhatsApp and the customer experience. You can change any answer later from «Company setup»."_s));
}

}  // namespace tarvo
