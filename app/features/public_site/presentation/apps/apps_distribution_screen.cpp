/*
 * Shows the page that offers the mobile applications for download, inside the workspace shell for
 * a signed-in user and under a public header for a visitor. The sign-in state picks the frame, and
 * placeFrame creates it with empty hosts; rebuildContent then fills those hosts with the header,
 * hero, note, card grid and guide. A change of sign-in state replaces the whole frame, while a
 * change of language or width class refills only the hosts. Card and hero buttons come back to the
 * screen through openUrl and copyToClipboard, header buttons through navigate.
 */
#include "features/public_site/presentation/apps/apps_distribution_screen.h"

#include "core/config/public_site.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/models/mobile_app_catalogue.h"
#include "core/providers/brand_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/router/shell_frame.h"
#include "core/services/outside_link.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/public_site/presentation/apps/apps_card.h"
#include "features/public_site/presentation/apps/apps_texts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

// rebuildContent and appsWidthClass share this limit, so crossing it also changes the width class
// and triggers a rebuild. A width of 1023 is compact, 1024 is wide.
constexpr int appsCompactBelow = 1024;
constexpr int appsCompactMargin = 16;
constexpr int appsWideMargin = 28;
constexpr int appsCellGap = 20;
constexpr int appsCompactLogo = 30;
constexpr int appsWideLogo = 38;
// These colours are written as 0xAARRGGBB. QColor::fromRgba honours the alpha byte, so without the
// leading FF such a colour would be painted fully transparent.
constexpr quint32 appsPublicLightBackground = 0xFFF8FAFC;
constexpr quint32 appsHeroStart = 0xFF0F172A;
constexpr quint32 appsHeroEnd = 0xFF1E293B;
constexpr quint32 appsNoteBlue = 0xFFEFF6FF;
constexpr quint32 appsNoteBorder = 0xFFBFDBFE;
constexpr quint32 appsNoteInk = 0xFF1E3A8A;

// 0 under 750, 1 to 1023, 2 to 1199, 3 from 1200: each class lays the page out differently.
int appsWidthClass(int width) {
    if (width < 750) return 0;
    if (width < appsCompactBelow) return 1;
    return width < 1200 ? 2 : 3;
}

ThemedText* appsText(const QString& key, std::function<TextStyle()> style, int lines, const QString& text) {
    auto* label = new ThemedText(key, std::move(style), lines);
    label->setText(text);
    return label;
}

// Works on its own copy of the style and replaces the colour alone, so size and weight still come
// from the shared type scale.
TextStyle onDark(TextStyle style) {
    style.color = AppPalette::white;
    return style;
}

}  // namespace

AppsDistributionScreen::AppsDistributionScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"apps-distribution-screen"_s);
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    // A profile that is loading, failed or empty counts as signed out, so the public frame is
    // shown until a user is known.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        const bool in = profile.hasValue() && !profile.isLoading() && profile.value().has_value();
        // A report that leaves the sign-in state as it was keeps the page untouched. The test of
        // `frame_` lets the first report through even when the flag already matches, since there
        // is no frame yet.
        if (in == signedIn_ && frame_) return;
        signedIn_ = in;
        placeFrame();
    });
    // Covers the case where the watch has not reported during construction: the screen must not
    // stay without a frame.
    if (!frame_) placeFrame();
}

// Swaps the frame for the one that fits `signedIn_`. The hosts live inside the frame and go with
// it, so their pointers are replaced here before anything can fill them again.
void AppsDistributionScreen::placeFrame() {
    if (frame_) {
        // Out of sight at once; deleted once the event that replaced it has run.
        frame_->hide();
        layout()->removeWidget(frame_);
        frame_->deleteLater();
    }
    frame_ = nullptr;
    // Stays null in the shell, and that is how rebuildContent knows there is no public header to
    // build.
    headerHost_ = nullptr;
    // Building an empty column gives the host a layout, which rebuildContent needs when it adds
    // the body.
    bodyHost_ = Column{}.build();
    shell_ = signedIn_;
    if (shell_) {
        frame_ = framedInShell(bodyHost_, {u"تطبيقات الموبايل"_s, u"Mobile Applications"_s}, appsRoute());
    } else {
        headerHost_ = Column{}.build();
        frame_ = new PaintedArea([](QPainter& p, const QRectF& box) {
            // The theme is read inside the painter, so each repaint uses the colours in force at
            // that moment.
            const bool dark = themeInForce().isDark();
            p.fillRect(box, QColor::fromRgba(dark ? themeInForce().scaffoldBackground : appsPublicLightBackground));
        });
        Column{headerHost_, Flex{1, bodyHost_}}.attachTo(frame_);
    }
    frame_->setObjectName(shell_ ? u"apps-shell-frame"_s : u"apps-public-frame"_s);
    layout()->addWidget(frame_);
    widthClass_ = -1;
    // Has to come last: it fills the hosts created above and measures the screen for the new
    // frame.
    rebuildContent();
}

void AppsDistributionScreen::retranslateUi() {
    widthClass_ = -1;
    rebuildContent();
}

void AppsDistributionScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    // Rebuilding every card on each resize step would be costly, so it happens only when the class
    // changes. Going from 1100 to 1150 stays in class 2 and rebuilds nothing; going from 1190 to
    // 1210 moves to class 3 and does.
    if (appsWidthClass(width()) != widthClass_) rebuildContent();
}

// Throws away the content of the hosts and builds it anew for the current width, language and
// brand. It does nothing before placeFrame has made the body host, so an early resize or language
// event does no harm.
void AppsDistributionScreen::rebuildContent() {
    if (!bodyHost_) return;
    widthClass_ = appsWidthClass(width());
    const bool compact = width() < appsCompactBelow;
    columns_ = appsGridColumns(width());
    if (headerHost_) {
        // Only the direct children are listed, because deleting them deletes their descendants
        // too; a recursive list would delete those twice. Deleted widgets also leave the host's
        // layout, so the new header is its only item.
        qDeleteAll(headerHost_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        headerHost_->layout()->addWidget(buildPublicHeader(compact));
    }
    qDeleteAll(bodyHost_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const int margin = compact ? appsCompactMargin : appsWideMargin;
    // The closing stretch takes up spare height, so on a tall window the sections stay together at
    // the top.
    auto* body = new AppPageBody(Column{buildHeroBanner(), buildSecurityNote(), buildAppsGrid(columns_),
                                        buildInstallationGuide(), Stretch{}}
                                     .spacing(AppSpace::s20)
                                     .build(),
                                 AppPageBody::fullWidth);
    body->setContentPadding(QMargins(margin, AppSpace::s20, margin, AppSpace::s24));
    bodyHost_->layout()->addWidget(withKey(body, u"apps-body"_s));
}

// Builds the visitor's bar. The compact form drops the brand's name and the home icon and uses
// shorter labels, to fit logo, language switch and two buttons in a narrow row.
QWidget* AppsDistributionScreen::buildPublicHeader(bool compact) {
    const std::optional<BrandConfig>& brand = read(activeBrandProvider);
    auto* logo = new PublicTenantLogo(brand, compact ? appsCompactLogo : appsWideLogo);
    std::vector<LayoutItem> items{logo};
    if (compact) {
        // Takes the place of the name, so the buttons still sit at the far end of the bar.
        items.push_back(Stretch{});
    } else {
        // A missing brand and a brand with a blank name are treated alike: both fall back to the
        // product's name.
        const QString name = brand ? brand->name.trimmed() : QString();
        items.push_back(Flex{1, appsText(u"apps-header-name"_s, [] { return AppType::sectionTitle(); }, 1,
                                         name.isEmpty() ? trText(u"ترفو rorozid"_s, u"Tarvo Zazudiz"_s) : name)});
    }
    items.push_back(new LanguageSwitcherButton);
    // Without a router the two buttons get an empty handler instead of one that would lead
    // nowhere.
    const bool routed = read(routerProvider) != nullptr;
    auto* home = withKey(new AppButton(compact ? trText(u"الرئيسية"_s, u"Home"_s)
                                               : trText(u"الصفحة الرئيسية"_s, u"Home Page"_s),
                                       routed ? std::function<void()>([this] { navigate(landingRoute()); }) : nullptr,
                                       AppButtonVariant::tertiary),
                         u"apps-header-home"_s);
    if (!compact) home->setIcon(materialIcon(u"home"_s, [] { return themeInForce().scheme.primary; }));
    auto* signIn = withKey(new AppButton(compact ? trText(u"دخول"_s, u"Sign In"_s) : trText(u"تسجيل الدخول"_s, u"Sign In"_s),
                                         routed ? std::function<void()>([this] { navigate(loginRoute()); }) : nullptr,
                                         AppButtonVariant::primary),
                           u"apps-header-sign-in"_s);
    items.push_back(home);
    items.push_back(signIn);
    auto* bar = new FilledBox([] {
        return FilledBox::Look{.fill = AppColors::cardSurface(), .border = AppColors::borderColor()};
    });
    Row{std::move(items)}
        .spacing(AppSpace::s8)
        .padding(compact ? appsCompactMargin : appsWideMargin, AppSpace::s8)
        .attachTo(bar);
    return withKey(bar, u"apps-public-header"_s);
}

// The banner paints its own dark gradient in either theme, which is why its texts and buttons are
// forced to white instead of taking theme colours.
QWidget* AppsDistributionScreen::buildHeroBanner() {
    auto* hero = new PaintedArea([](QPainter& p, const QRectF& box) {
        QLinearGradient gradient(box.topLeft(), box.bottomRight());
        gradient.setColorAt(0, QColor::fromRgba(appsHeroStart));
        gradient.setColorAt(1, QColor::fromRgba(appsHeroEnd));
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath rounded;
        rounded.addRoundedRect(box, 20, 20);
        p.fillPath(rounded, gradient);
    });
    const QString site = PublicSite::baseUrl();
    // Starts from the ordinary secondary look and changes only the three colours, so the other
    // properties of that look carry over. The address is copied into the handler, which outlives
    // this function.
    const auto outlined = [this](const QString& key, const QString& text, const QString& address) {
        auto* button = withKey(new AppButton(text, [this, address] { openUrl(address); }, AppButtonVariant::secondary), key);
        button->setLook([] {
            ButtonLook look = appButtonLook(AppButtonVariant::secondary, false);
            look.foreground = AppPalette::white;
            look.border = color_space::withOpacity(AppPalette::white, 0.5);
            // Zero has a zero alpha byte, so the button has no fill and the gradient shows
            // through.
            look.background = 0;
            return look;
        });
        return button;
    };
    // The release number is written out in both subtitles and again in the manifest's path
    // ("1.2.49 (Build 92)" and "1.2.49-92"). They have to be changed together, or the link leads
    // to another release than the one named.
    Column{appsText(u"apps-hero-title"_s, [] { return onDark(AppType::pageTitle()); }, 2,
                    trText(u"تطبيقات ترفو"_s, u"Tarvo Mobile App Distribution Center"_s)),
           appsText(u"apps-hero-subtitle"_s, [] { return onDark(AppType::body()); }, 2,
                    trText(u"الإصدار الرسمي 1.2.49 (بناء 92) • موقع رقميا"_s,
                           u"Official Release 1.2.49 (Build 92) • Digitally Signed"_s)),
           appsText(u"apps-hero-text"_s, [] { return onDark(AppType::secondary()); }, 6,
                    trText(u"تطبيقات موبايل لكل اللي شغالين في الشحن: الإدارة والتجار والمناديب وفرق المخازن. نزل التطبيق على طول أو امسح كود QR بموبايلك."_s,
                           u"Role-built mobile applications for every stakeholder in your 3PL network: Operations HQ, Merchants, Consignees, Field Couriers, and Hub Staff. Download signed Android packages directly or scan the QR code on your device."_s)),
           Wrap{outlined(u"apps-hero-portal"_s, trText(u"صفحة تحميل التطبيقات"_s, u"Direct Downloads Portal"_s),
                         site + u"/downloads/index.html"_s),
                outlined(u"apps-hero-manifest"_s, trText(u"ملف البيان (manifest.json)"_s, u"Release Manifest (manifest.json)"_s),
                         site + u"/downloads/android/1.2.49-92/manifest.json"_s)}
               .spacing(AppSpace::s8)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s24)
        .attachTo(hero);
    return withKey(hero, u"apps-hero"_s);
}

QWidget* AppsDistributionScreen::buildSecurityNote() {
    auto* note = new FilledBox([] { return FilledBox::Look{.fill = appsNoteBlue, .border = appsNoteBorder, .radius = 12}; });
    // The note's pale blue fill does not follow the theme, so its ink is fixed as well; a light
    // text colour from a dark theme would be hard to read on it.
    const auto ink = [] {
        TextStyle style = AppType::body();
        style.color = appsNoteInk;
        return style;
    };
    Row{new TintedIconView(materialIcon(u"verified_user"_s, [] { return AppPalette::blue600; }), 22,
                           [] { return AppPalette::blue600; }),
        Flex{1, appsText(u"apps-security-note"_s, ink, 4,
                         AppLocaleRegistry::isEn()
                             ? u"Android may prompt you to allow installation from this source. All official packages are cryptographically signed with the Tarvo production certificate."_s
                             : u"ممكن الموبايل يطلب منك تسمح بتثبيت تطبيقات من المصدر ده. كل تطبيقات ترفو موقعة رسميا وآمنة."_s)}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(note);
    return withKey(note, u"apps-security"_s);
}

// Lays the catalogue out in its own order, row by row. The cards keep copies of the callbacks,
// which capture this screen; that holds because the cards are its descendants and are deleted no
// later than it is.
QWidget* AppsDistributionScreen::buildAppsGrid(int columns) {
    const AppsCardActions actions{
        .open = [this](const QString& address) { openUrl(address); },
        .copy = [this](const QString& address, const QString& message) { copyToClipboard(address, message); },
    };
    const QList<MobileAppInfo>& apps = mobileAppCatalogue();
    const QString releases = PublicSite::appReleasesPage();
    std::vector<LayoutItem> rows;
    if (columns <= 1) {
        // A single column passes false for `inGrid`, so each card takes its natural height instead
        // of the common cell height.
        for (const MobileAppInfo& app : apps) rows.push_back(appsCard(app, false, releases, actions));
    } else {
        // `first` is the index of a row's first application. With five applications and three
        // columns it takes the values 0 and 3, and the second row holds applications 3 and 4 and
        // one empty cell.
        for (qsizetype first = 0; first < apps.size(); first += columns) {
            std::vector<LayoutItem> cells;
            for (int c = 0; c < columns; ++c) {
                // A row keeps its columns when it runs out of applications: the last cells stay empty.
                QWidget* cell = first + c < apps.size() ? appsCard(apps.at(first + c), true, releases, actions) : new QWidget;
                // Equal flex factors give the cells of a row equal widths, and the empty ones
                // count too, so cards line up with the row above.
                cells.push_back(Flex{1, cell});
            }
            rows.push_back(Row{std::move(cells)}.spacing(appsCellGap));
        }
    }
    return withKey(Column{std::move(rows)}.spacing(appsCellGap).build(), u"apps-grid"_s);
}

// The step numbers are part of the texts, not added by the loop, so inserting or moving a step
// means renumbering the others in both languages. The fourth entry is composed by
// appsCertificateLine from the signing fingerprint.
QWidget* AppsDistributionScreen::buildInstallationGuide() {
    const QStringList lines{
        trText(u"1. حمل التطبيق اللي يناسب شغلك من الزرار، أو امسح كود QR بموبايلك."_s,
               u"1. Download the APK package tailored to your operational role using the download button or by scanning the QR code on your smartphone."_s),
        trText(u"2. وانت بتثبت، ممكن Android يطلب منك تسمح بـ \"تثبيت التطبيقات غير المعروفة\" للمتصفح أو مدير الملفات."_s,
               u"2. When launching the installer, Android may prompt you to allow \"Install Unknown Apps\" for your browser or file manager."_s),
        trText(u"3. افتح الإعدادات وفعل الاختيار ده للتطبيق ده بس، وكمل التثبيت."_s,
               u"3. Open Settings, grant permission for that source, and complete installation."_s),
        appsCertificateLine(PublicSite::packageSigningFingerprint()),
        trText(u"5. لما التطبيقات تنزل على Google Play وApp Store، الروابط وأكواد QR هتتحول للمتجر لوحدها."_s,
               u"5. As store listings go live on Google Play and Apple App Store, download buttons and QR links automatically route to the official store listing."_s),
    };
    std::vector<LayoutItem> items;
    // The index starts at zero and the keys at one, so the key "apps-guide-1" belongs to the first
    // step.
    for (qsizetype i = 0; i < lines.size(); ++i)
        items.push_back(appsText(u"apps-guide-"_s + QString::number(i + 1), [] { return AppType::body(); }, 4, lines.at(i)));
    auto* card = new AppSectionCard(Column{std::move(items)}.spacing(AppSpace::s8).build());
    card->setTitle(trText(u"إزاي تنزل التطبيق بأمان"_s, u"Direct Installation & Security Verification Guide"_s));
    card->setTrailing(new TintedIconView(materialIcon(u"help_outline"_s, [] { return themeInForce().scheme.primary; }), 22,
                                         [] { return themeInForce().scheme.primary; }));
    return withKey(card, u"apps-guide"_s);
}

// Replaces whatever the clipboard held, then shows the caller's message for two seconds.
void AppsDistributionScreen::copyToClipboard(const QString& text, const QString& message) {
    QGuiApplication::clipboard()->setText(text);
    AppSnackbars::show(this, message, AppFeedbackKind::copiedOnDark, std::chrono::milliseconds(2000));
}

// Text that is not a strict URL, or has no scheme, is dropped without a message:
// "downloads/index.html" parses as a relative URL but names nothing to open outside the
// application. The error is shown only when a well-formed link could not be opened.
void AppsDistributionScreen::openUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return;
    if (!openOutsideLink(url))
        AppSnackbars::error(this, trText(u"الرابط مش بيفتح على الجهاز ده"_s, u"Unable to open this link on your device"_s));
}

// The router is looked up again at the press, and the shared pointer keeps it alive until `go`
// returns. If there is none by then, the press does nothing.
void AppsDistributionScreen::navigate(const QString& location) {
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->go(location);
}

}  // namespace tarvo
