/*
 * Builds the page for one legal document: a bar with title, language switcher and back button
 * above a body holding logo, title, date, sections and links. The constructor creates the widgets
 * once but leaves the logo, titles, section cards and back button empty. refreshLogo fills the
 * logo when the brand changes, refreshBackButton follows the signed-in user, and retranslateUi
 * rewrites whatever depends on the language. Labels given through bindText carry both languages
 * and are left alone by these methods. The widgets must exist before the watches and the closing
 * retranslateUi call, which write into them.
 */
#include "features/public_site/presentation/screens/legal_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/brand_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int legalContentMaxWidth = 860;
constexpr int legalLogoSize = 72;
constexpr qreal legalHeadingSize = 18;
constexpr qreal legalBodySize = 14;
constexpr qreal legalBodyLineHeight = 1.75;

// Only the privacy document is tested for; any other value gets the terms title. The result is a
// plain string in the current language, so it has to be asked for again after a switch, as
// retranslateUi does.
QString legalTitle(LegalDocument document) {
    return document == LegalDocument::privacy ? trText(u"سياسة الخصوصية"_s, u"Privacy Policy"_s)
                                              : trText(u"الشروط والأحكام"_s, u"Terms & Conditions"_s);
}

// `index` counts from 0 but the keys count from 1: the first card is "legal-section-1", holding
// "legal-section-1-heading" and "legal-section-1-body". The texts are set once, so another
// language needs a new card.
QWidget* legalSectionCard(const LegalSection& section, int index) {
    const QString key = u"legal-section-"_s + QString::number(index + 1);
    auto* heading = new ThemedText(
        key + u"-heading"_s,
        [] {
            TextStyle style = AppType::sectionTitle();
            style.fontSize = legalHeadingSize;
            style.fontWeight = 800;
            return style;
        },
        3);
    heading->setText(section.heading);
    auto* body = new ThemedText(
        key + u"-body"_s,
        [] {
            TextStyle style = AppType::body();
            style.fontSize = legalBodySize;
            style.fontWeight = 500;
            style.height = legalBodyLineHeight;
            return style;
        },
        40);
    body->setText(section.body);
    return withKey(new AppSectionCard(Column{heading, body}.spacing(AppSpace::s8).build()), key);
}

}  // namespace

LegalScreen::LegalScreen(LegalDocument document, QWidget* parent) : ConsumerView(parent), document_(document) {
    setObjectName(u"legal-screen"_s);
    barTitle_ = new ThemedText(
        u"legal-bar-title"_s, [] { return AppType::sectionTitle(); }, 2);
    title_ = new ThemedText(
        u"legal-title"_s, [] { return AppType::pageTitle(); }, 3);
    title_->setHorizontalAlignment(Qt::AlignHCenter);
    // The label starts empty because it depends on both the user and the language;
    // refreshBackButton supplies text and icon together.
    back_ = withKey(new AppButton(
                        QString(), [this] { goBackOrHome(); }, AppButtonVariant::tertiary),
                    u"legal-back-or-home"_s);
    logoHost_ = Column{}.build();
    sections_ = withKey(Column{}.spacing(AppSpace::s16).build(), u"legal-sections"_s);
    auto* updated = bindText(withKey(new QLabel, u"legal-last-updated"_s), u"آخر تحديث: 11 سبتمبر 2026"_s,
                             u"Last updated: September 11, 2026"_s);
    updated->setAlignment(Qt::AlignCenter);
    // `path` is captured by value because the click comes long after the constructor's arguments
    // are gone.
    const auto link = [this](const QString& key, const QString& ar, const QString& en, const QString& path) {
        auto* button =
            withKey(new AppButton(
                        QString(), [this, path] { read(routerProvider)->go(path); }, AppButtonVariant::tertiary),
                    key);
        return bindText(button, ar, en);
    };
    auto* deletion = link(u"legal-link-deletion"_s, u"طلب مراجعة حذف الحساب والبيانات"_s,
                          u"Account & Data Deletion Review Request"_s, accountDeletionRoute());
    // Takes the tertiary look and replaces its foreground alone. The colour is read inside the
    // function, so each call picks up the one in force at that moment.
    deletion->setLook([] {
        ButtonLook look = appButtonLook(AppButtonVariant::tertiary, false);
        look.foreground = AppColors::textSubOn();
        return look;
    });
    auto* content =
        Column{Align{Qt::AlignHCenter, logoHost_}, title_, updated, sections_,
               Center{Wrap{link(u"legal-link-privacy"_s, u"سياسة الخصوصية"_s, u"Privacy Policy"_s, privacyRoute()),
                           link(u"legal-link-terms"_s, u"الشروط والأحكام"_s, u"Terms & Conditions"_s, termsRoute()),
                           deletion}
                          .spacing(AppSpace::s8)}}
            .spacing(AppSpace::s16)
            .build();
    // The two side paddings are added to the 860 limit, matching the left and right margins set
    // below.
    auto* scroll = new AppPageBody(Column{content, Stretch{}}.build(), legalContentMaxWidth + 2 * AppSpace::s24);
    scroll->setContentPadding(QMargins(AppSpace::s24, AppSpace::s24, AppSpace::s24, AppSpace::s24));
    // refreshLogo is called from here alone, so the first logo also arrives through this callback,
    // and logoHost_ must already be built.
    watch(activeBrandProvider, [this](const std::optional<BrandConfig>&) { refreshLogo(); });
    watch(currentUserProvider, [this](const std::optional<AuthUser>&) { refreshBackButton(); });
    Column{Row{Flex{1, barTitle_}, new LanguageSwitcherButton, back_}
               .spacing(AppSpace::s8)
               .padding(AppSpace::s16, AppSpace::s8),
           Flex{1, scroll}}
        .attachTo(this);
    retranslateUi();
}

void LegalScreen::goBackOrHome() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    // Without a router the click does nothing.
    if (!router) return;
    router->popOr(landingRoute());
}

void LegalScreen::retranslateUi() {
    barTitle_->setText(legalTitle(document_));
    title_->setText(legalTitle(document_));
    auto* box = static_cast<QBoxLayout*>(sections_->layout());
    // Direct children only: deleting a card deletes its labels too, so a recursive search would
    // list those labels and delete them twice. The layout is not a widget, so it survives and is
    // filled again in document order.
    qDeleteAll(sections_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const QList<LegalSection> sections = legalSections(document_, AppLocaleRegistry::isEn());
    for (int i = 0; i < sections.size(); ++i) box->addWidget(legalSectionCard(sections.at(i), i));
    refreshBackButton();
}

void LegalScreen::refreshLogo() {
    qDeleteAll(logoHost_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const std::optional<BrandConfig>& brand = read(activeBrandProvider);
    // The casts give both branches the common type QWidget*, which two unrelated widget classes
    // lack on their own.
    QWidget* logo = brand ? static_cast<QWidget*>(new PublicTenantLogo(brand, legalLogoSize))
                          : static_cast<QWidget*>(new BrandLogo(legalLogoSize));
    logoHost_->layout()->addWidget(withKey(logo, u"legal-logo"_s));
}

void LegalScreen::refreshBackButton() {
    const bool signedIn = read(currentUserProvider).has_value();
    back_->setText(signedIn ? trText(u"العودة للنظام"_s, u"Back to Workspace"_s) : trText(u"الرئيسية"_s, u"Home"_s));
    // The icon is made for the layout direction of this moment, which is why retranslateUi has to
    // come back here when the language changes between Arabic and English.
    back_->setIcon(glyphIcon(signedIn ? AppGlyph::arrowBack : AppGlyph::inbox, layoutDirection() == Qt::RightToLeft));
}

}  // namespace tarvo
