/*
 * Assembles the public front page and replaces it whole whenever the tenant brand, the kind of
 * host, the language or the width class changes. rebuild() reads the providers and puts either the
 * company site or the app bar and landing sections into the page's one layout. Buttons on the
 * landing lead back to navigate(). widthClass_ records the arrangement that was built, and -1
 * means that no landing is showing, so resizes and language changes leave the content alone.
 * heroFloated_ outlives the rebuilt trees and is handed to each new hero.
 */
#include "features/public_site/presentation/screens/landing_page.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/brand_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "features/public_site/presentation/company_site/company_site_page.h"
#include "features/public_site/presentation/screens/landing_hero_band.h"
#include "features/public_site/presentation/screens/landing_sections.h"
#include "features/public_site/presentation/widgets/curved_wave_view.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int landingBarLogo = 34;
constexpr quint32 landingHeroDarkStart = 0xFF0D1119;
constexpr quint32 landingHeroLightStart = 0xFFEBF3FF;
// The widths at which the page changes its arrangement: the app bar's name, the hero's floating and
// side-by-side forms, the proof strip's row and the story rows' side-by-side form.
constexpr int landingWidthSteps[] = {380, 480, 600, 760, 820, 980};

// Counts the steps the width has reached: 379 gives 0, 480 gives 2, 700 gives 3 and 980 gives 6. A
// width at which a builder switches its arrangement must be among the steps, or crossing it would
// not bring a rebuild.
int landingWidthClass(int width) {
    int steps = 0;
    for (int step : landingWidthSteps)
        if (width >= step) ++steps;
    return steps;
}

}  // namespace

LandingPage::LandingPage(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"landing-page"_s);
    // Gives the page the empty layout that rebuild() adds to, so it has to exist before the first
    // rebuild.
    Column{}.attachTo(this);
    // Both callbacks ignore the value they are given, because rebuild() reads the two providers
    // itself and so sees them together.
    watch(publicTenantBrandProvider, [this](const std::optional<BrandConfig>&) { rebuild(); });
    listen(isCompanySiteHostProvider, [this](bool, bool) { rebuild(); });
}

void LandingPage::navigate(const QString& location) {
    // Without a router the click does nothing. The shared pointer keeps the router alive during
    // the call.
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->go(location);
}

QWidget* LandingPage::buildAppBar(const std::optional<BrandConfig>& brand, const QString& brandName) {
    // From 480 pixels the bar has room for the name, the longer button text and the arrow; below
    // that it keeps the logo, the language switch and a compact button.
    const bool wide = width() >= 480;
    auto* bar =
        withKey(new FilledBox([] {
                    return FilledBox::Look{color_space::withOpacity(AppColors::bg(), 0.8), AppColors::borderColor(), 0};
                }),
                u"landing-app-bar"_s);
    auto* row =
        Row{withKey(new PublicTenantLogo(brand, landingBarLogo), u"landing-bar-logo"_s)}.spacing(AppSpace::s8).build();
    auto* box = static_cast<QBoxLayout*>(row->layout());
    if (wide) {
        QLabel* name = plainLabel(brandName.isEmpty() ? trText(u"Tarvo | ترفو"_s, u"Tarvo Zazudiz"_s) : brandName,
                                  u"landing-bar-name"_s);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        box->addWidget(name);
    }
    box->addStretch(1);
    box->addWidget(new LanguageSwitcherButton);
    auto* signIn =
        withKey(new AppButton(
                    wide ? trText(u"دخول النظام"_s, u"Sign In"_s) : trText(u"دخول"_s, u"Sign in"_s),
                    [this] { navigate(loginRoute()); }, wide ? AppButtonVariant::primary : AppButtonVariant::secondary),
                u"landing-bar-sign-in"_s);
    if (wide) signIn->setIcon(glyphIcon(AppGlyph::arrowBack, layoutDirection() == Qt::LeftToRight));
    signIn->setCompact(!wide);
    box->addWidget(signIn);
    Column{row}.padding(AppSpace::s16, AppSpace::s8).attachTo(bar);
    return bar;
}

void LandingPage::rebuild() {
    // Deleting null on the first run is harmless, and a deleted widget leaves the layout by
    // itself. Both paths below assign page_ again before returning, so it does not stay dangling.
    delete page_;
    if (read(isCompanySiteHostProvider)) {
        // A tenant's own host shows that tenant's site instead of the platform landing.
        page_ = new CompanySitePage;
        layout()->addWidget(page_);
        // Stops resizeEvent() and retranslateUi() from replacing the company site page.
        widthClass_ = -1;
        return;
    }
    const std::optional<BrandConfig> brand = read(publicTenantBrandProvider);
    const bool tenant = brand.has_value();
    const QString brandName = brand ? brand->name.trimmed() : QString();
    // A page that has not been laid out yet can report a very small width; the floor keeps the
    // sizes worked out from it, such as the story pictures' heights, usable.
    const int pageWidth = std::max(width(), 320);
    const auto go = [this](const QString& location) { navigate(location); };

    // A missing phone or address is passed as an empty string, which the tenant band's contact
    // line leaves out.
    auto* band = tenant ? landingTenantFeatureBand(brandName, brand->supportPhone.value_or(QString()),
                                                   brand->supportEmail.value_or(QString()), pageWidth)
                        : landingPlatformFeatureBand(pageWidth);
    auto* body = new PaintedArea([](QPainter& p, const QRectF& box) {
        const bool dark = AppColors::luminance(AppColors::bg()) < 0.5;
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        const quint32 base = themeInForce().scaffoldBackground;
        const quint32 tint = themeInForce().scheme.primary;
        gradient.setColorAt(0, QColor::fromRgba(base));
        // The middle of the page is tinted by 8 percent of the primary colour on a dark background
        // and 5 percent on a light one. The mask forces full opacity whatever alpha the blend
        // returns.
        gradient.setColorAt(0.5, QColor::fromRgba(color_space::lerpArgb(base, tint, dark ? 0.08 : 0.05) | 0xFF000000));
        gradient.setColorAt(1, QColor::fromRgba(base));
        p.fillRect(box, gradient);
    });
    // The hero's gradient runs from the top at the reading start to the bottom at its end, and ends in the
    // colour above the wave.
    auto* hero = new PaintedArea([this](QPainter& p, const QRectF& box) {
        const bool dark = themeInForce().isDark();
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        QLinearGradient gradient(rightToLeft ? box.topRight() : box.topLeft(), rightToLeft ? box.bottomLeft() : box.bottomRight());
        gradient.setColorAt(0, QColor::fromRgba(dark ? landingHeroDarkStart : landingHeroLightStart));
        gradient.setColorAt(1, QColor::fromRgba(CurvedWaveView::coloursFor(dark).background));
        p.fillRect(box, gradient);
    });
    Column{new LandingHeroBand(brandName, tenant, go, heroFloated_)}.attachTo(hero);
    Column{hero,
           landingWave(pageWidth < 600),
           landingPillars(),
           landingPublicTools(go),
           band,
           landingFooter(brandName, go)}
        .attachTo(body);
    auto* scroll = new AppPageBody(body, AppPageBody::fullWidth);
    page_ = Column{buildAppBar(brand, brandName), Flex{1, scroll}}.build();
    layout()->addWidget(page_);
    // Taken from the real width, as in resizeEvent(), and not from pageWidth. The floor of 320
    // makes no difference, as it lies below the first step of 380.
    widthClass_ = landingWidthClass(width());
}

void LandingPage::retranslateUi() {
    // The texts are chosen while the tree is built, so a new language needs a new tree. Before the
    // first build there is nothing to translate.
    if (page_ && widthClass_ >= 0) rebuild();
}

void LandingPage::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    // Going from 610 to 700 stays in class 3 and keeps the tree; going from 750 to 770 passes the
    // step at 760 and rebuilds it.
    if (widthClass_ >= 0 && landingWidthClass(width()) != widthClass_) rebuild();
}

}  // namespace tarvo
