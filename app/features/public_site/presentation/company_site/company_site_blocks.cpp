/*
 * Builds the parts of a company's public page as separate widgets: hero, services, about, join
 * banner, footer and a loading placeholder. Each builder takes ready data and, where needed,
 * callbacks, and returns a widget that the caller has to place. Hero, footer and placeholder pass
 * their content through siteConstrained, which limits and centres it, while services and about
 * share the card made by siteSection. Texts are fixed in the language of the build, so a language
 * switch needs new widgets. Theme colours are mostly handed over as functions, so they can be read
 * again later.
 */
#include "features/public_site/presentation/company_site/company_site_blocks.h"

#include "core/localization/app_localization_context.h"
#include "core/router/page_routes.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/data/models/public_company_site.h"
#include "features/public_site/presentation/company_site/company_site_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

constexpr int siteSectionRadius = 16;
constexpr int siteCardRadius = 12;
constexpr int siteTaglineMaxWidth = 640;
constexpr int siteJoinTextMaxWidth = 620;
constexpr int siteServiceIconSize = 26;
constexpr int siteLogoBoxPadding = 6;
constexpr int siteManyLines = 12;

// Starts from the body style and replaces size, weight and line height. The body colour stays
// unless one is given, so callers pass {} to set a height without a colour.
TextStyle siteStyle(qreal size, int weight, std::optional<quint32> colour = std::nullopt, qreal height = 1.4) {
    TextStyle style = AppType::body();
    style.fontSize = size;
    style.fontWeight = weight;
    style.height = height;
    if (colour) style.color = *colour;
    return style;
}

// The style is a function that can be asked again, whereas the text is set once and stays as it
// was at the build. Long company texts are limited to siteManyLines unless the caller gives
// another limit.
ThemedText* siteText(const QString& key, const QString& text, std::function<TextStyle()> style, int lines = siteManyLines) {
    auto* shown = new ThemedText(key, std::move(style), lines);
    shown->setText(text);
    return shown;
}

// Also passed by name to siteIcon as its colour function, so the primary is looked up at each call
// and not fixed when the icon is built.
quint32 sitePrimary() { return themeInForce().scheme.primary; }

QWidget* siteIcon(const QString& name, int size, std::function<quint32()> colour) {
    return new TintedIconView(materialIcon(name, colour), size, colour);
}

// A hero button in the brand's colours: filled white with the primary colour as text, or outlined in
// the hero's text colour.
AppButton* siteHeroButton(const QString& key, const QString& label, const QString& icon, std::function<void()> action,
                          bool filled, quint32 primary, quint32 text) {
    auto* button = withKey(new AppButton(label, std::move(action), AppButtonVariant::secondary), key);
    // The function outlives this call, so it holds the three values by copy. It begins with the
    // secondary look and replaces only colours and border width; whatever else the look holds
    // still comes from appButtonLook. The hero's colours come from the brand and not from the
    // theme, so they do not change with it.
    button->setLook([filled, primary, text] {
        ButtonLook look = appButtonLook(AppButtonVariant::secondary, false);
        look.background = filled ? 0xFFFFFFFF : 0;
        look.foreground = filled ? primary : text;
        look.border = filled ? 0 : color_space::withOpacity(text, 0.7);
        look.borderWidth = filled ? 0 : 1;
        look.overlay = color_space::withOpacity(filled ? primary : text, 0.12);
        return look;
    });
    button->setIcon(materialIcon(icon, [filled, primary, text] { return filled ? primary : text; }));
    return button;
}

}  // namespace

// The factor of 1000 against two stretches of 1 gives the child nearly the whole row. Once the
// child reaches siteContentMaxWidth, the two stretches share what is left equally and so centre
// it. windowWidth chooses only the side padding, and the maximum is set on the child itself,
// replacing one set before.
QWidget* siteConstrained(QWidget* child, int windowWidth) {
    const int side = windowWidth >= siteNarrowWidth ? AppSpace::s24 : AppSpace::s16;
    child->setMaximumWidth(siteContentMaxWidth);
    return Row{Stretch{1}, Flex{1000, child}, Stretch{1}}.padding(QMargins(side, 0, side, 0)).build();
}

// Puts title, optional subtitle and child one under another in a bordered card. The title's key is
// derived from the section's key, so a section key has to be unique on the page for both to be
// found.
QWidget* siteSection(const QString& key, const QString& title, const std::optional<QString>& subtitle, QWidget* child) {
    auto* card = withKey(new FilledBox([] {
                             return FilledBox::Look{themeInForce().scheme.surface, themeInForce().scheme.outlineVariant,
                                                    siteSectionRadius};
                         }),
                         key);
    std::vector<LayoutItem> items{siteText(key + u"-title"_s, title, [] { return siteStyle(18, 800); }, 3)};
    // A missing subtitle adds no item at all, so no extra gap opens between title and child.
    if (subtitle)
        items.emplace_back(siteText(QString(), *subtitle,
                                    [] { return siteStyle(14, 500, AppColors::textSubOn(), 1.5); }));
    items.emplace_back(child);
    Column{std::move(items)}.spacing(AppSpace::s12).padding(AppSpace::s20).attachTo(card);
    return card;
}

// Returns white for a dark primary and black at 87 % opacity (0xDE of 0xFF) for a light one. The
// test turns at a luminance of about 0.337: black gives 0.05 * 0.05 = 0.0025 and gets white text,
// while a luminance of 0.5 gives 0.55 * 0.55 = 0.3025 and gets dark text.
quint32 siteHeroTextColor(quint32 primary) {
    const double shade = AppColors::luminance(primary) + 0.05;
    return shade * shade <= 0.15 ? 0xFFFFFFFF : 0xDE000000;
}

// Lays logo, name, tagline and buttons over a gradient of the brand's colours. All colours are
// worked out once from the site's brand and then copied into the paint and style functions, so a
// changed brand or a window crossing siteNarrowWidth needs a new hero.
QWidget* siteHero(const PublicCompanySite& site, const QString& displayName, const SiteHeroActions& actions,
                  int windowWidth) {
    const bool narrow = windowWidth < siteNarrowWidth;
    // A primary colour that cannot be parsed falls back to the default brand colour, so the hero
    // always has one to derive the others from.
    const quint32 primary = BrandConfig::parseHex(site.brand.primaryColor).value_or(BrandConfig::defaultPrimary);
    // The mix goes 55 % of the way to the secondary colour. The OR sets full alpha, so the end of
    // the gradient stays opaque even when one of the brand colours is translucent.
    const quint32 end = color_space::lerpArgb(primary, site.brand.secondary(), 0.55) | 0xFF000000;
    const quint32 text = siteHeroTextColor(primary);
    // From the top corner at the reading start to the bottom corner at the end; a language switch
    // builds the hero again.
    const bool rtl = QGuiApplication::isRightToLeft();
    // Painting happens long after this call has returned, so only plain values are captured and
    // nothing refers to the site argument.
    auto* hero = new PaintedArea([primary, end, rtl](QPainter& p, const QRectF& box) {
        QLinearGradient gradient(rtl ? box.topRight() : box.topLeft(), rtl ? box.bottomLeft() : box.bottomRight());
        gradient.setColorAt(0, QColor::fromRgba(primary));
        gradient.setColorAt(1, QColor::fromRgba(end));
        p.fillRect(box, gradient);
    });
    hero->setObjectName(u"company-site-hero"_s);

    auto* logoBox = new FilledBox([] { return FilledBox::Look{0xFFFFFFFF, 0, siteCardRadius}; });
    Column{new PublicTenantLogo(site.brand, narrow ? 56 : 72)}.padding(siteLogoBoxPadding).attachTo(logoBox);
    auto* name = siteText(u"company-site-hero-name"_s, displayName,
                          [narrow, text] { return siteStyle(narrow ? 26 : 38, 900, text, 1.2); }, 3);
    // The standard sentence stands in only for a missing tagline; a tagline that is present is
    // shown as it is.
    auto* tagline = siteText(u"company-site-hero-tagline"_s,
                             site.site.tagline.value_or(trText(u"خدمات شحن وتوصيل موثوقة لتجارتك"_s,
                                                               u"Reliable shipping and delivery for your business"_s)),
                             [narrow, text] {
                                 return siteStyle(narrow ? 16 : 19, 500, color_space::withOpacity(text, 0.92), 1.5);
                             },
                             4);
    tagline->setMaximumWidth(siteTaglineMaxWidth);
    auto* buttons = Wrap{}.spacing(AppSpace::s12).build();
    // Which buttons exist depends on the actions, so they are added to the finished row one by
    // one. An empty action gives no button, and the order of the checks is the order on screen.
    // Only tracking is filled; the others are outlined.
    const auto add = [&](AppButton* button) { buttons->layout()->addWidget(button); };
    if (actions.track)
        add(siteHeroButton(u"company-site-hero-track"_s, trText(u"تتبع شحنتك"_s, u"Track shipment"_s), u"search"_s,
                           actions.track, true, primary, text));
    if (actions.estimate)
        add(siteHeroButton(u"company-site-hero-estimate"_s, trText(u"احسب تكلفة الشحن"_s, u"Estimate cost"_s),
                           u"calculate"_s, actions.estimate, false, primary, text));
    if (actions.join)
        add(siteHeroButton(u"company-site-hero-join"_s, trText(u"انضم كتاجر"_s, u"Join as a merchant"_s),
                           u"storefront"_s, actions.join, false, primary, text));
    buttons->setVisible(actions.track || actions.estimate || actions.join);
    const int room = narrow ? AppSpace::s32 : 56;
    auto* content = Column{Row{logoBox, Stretch{}}, name, tagline, buttons}.spacing(AppSpace::s16).build();
    // The layout is attached to the hero itself, so the gradient covers its whole width while
    // siteConstrained holds back only the content.
    Column{siteConstrained(content, windowWidth)}.padding(QMargins(0, room, 0, room)).attachTo(hero);
    return hero;
}

// Icons repeat after eight services: index 9 gives 9 % 8 = 1, "inventory". The divisor must equal
// the length of the array, and the index must not be negative, because the remainder would then be
// negative too.
QString siteServiceIcon(qsizetype index) {
    static const QString icons[] = {u"flash_on"_s, u"inventory"_s, u"payments"_s, u"assignment_return"_s,
                                    u"route"_s,    u"verified"_s,  u"support_agent"_s, u"storefront"_s};
    return icons[index % 8];
}

// Makes one tinted card per service and lays them out as equal tiles inside a section card. The
// number of columns comes from the caller and must be at least 1, since the tile width is divided
// by it.
QWidget* siteServicesSection(const QList<CompanySiteService>& services, const QString& displayName, int columns) {
    std::vector<LayoutItem> cards;
    for (qsizetype i = 0; i < services.size(); ++i) {
        const CompanySiteService& service = services[i];
        auto* card = withKey(new FilledBox([] {
                                 return FilledBox::Look{color_space::withOpacity(sitePrimary(), 0.05), 0, siteCardRadius};
                             }),
                             u"company-site-service-"_s + QString::number(i));
        // The icon's key carries the icon's name, so with more than eight services two cards share
        // an icon key; the card's own key holds the index and stays unique.
        std::vector<LayoutItem> lines{withKey(siteIcon(siteServiceIcon(i), siteServiceIconSize, sitePrimary),
                                              u"company-site-service-icon-"_s + siteServiceIcon(i)),
                                      siteText(QString(), service.title, [] { return siteStyle(15, 800); }, 3)};
        // An empty body is left out, so the card ends at its title.
        if (!service.body.isEmpty())
            lines.emplace_back(siteText(QString(), service.body, [] { return siteStyle(14, 500, AppColors::textSubOn()); }));
        Column{std::move(lines)}.spacing(AppSpace::s8).padding(AppSpace::s16).attachTo(card);
        cards.emplace_back(card);
    }
    constexpr int gap = AppSpace::s12;
    // The gaps between tiles come off before the division, and integer division rounds down so
    // that a full row still fits. With a gap of 12, three columns in 1000 get (1000 - 24) / 3 =
    // 325, and 3 * 325 + 24 = 999.
    auto* grid = Wrap{std::move(cards)}
                     .spacing(gap)
                     .tileWidth([columns](int width) { return (width - (columns - 1) * gap) / columns; })
                     .build();
    return siteSection(u"company-site-services"_s, siteServicesTitle(displayName), std::nullopt, grid);
}

// Shows the company's text, then its highlights as ticked lines. With neither of them the card
// holds only its title, so leaving the section out is the caller's decision.
QWidget* siteAboutSection(const QString& displayName, const std::optional<QString>& about, const QStringList& highlights) {
    std::vector<LayoutItem> lines;
    if (about)
        lines.emplace_back(siteText(u"company-site-about-text"_s, *about, [] { return siteStyle(15, 500, {}, 1.7); }, 40));
    // Tops up the column's own s8 spacing so that the text stands s14 from the first highlight. It
    // is needed only when both parts are there.
    if (about && !highlights.isEmpty()) lines.emplace_back(Space{AppSpace::s14 - AppSpace::s8});
    // The tick is aligned to the top, so it stays beside the first line when a point wraps over
    // several.
    for (const QString& point : highlights)
        lines.emplace_back(Row{Align{Qt::AlignTop, siteIcon(u"check_circle"_s, 20, sitePrimary)},
                               Flex{1, siteText(QString(), point, [] { return siteStyle(15, 500, {}, 1.5); }, 4)}}
                               .spacing(AppSpace::s10));
    return siteSection(u"company-site-about"_s, siteAboutTitle(displayName), std::nullopt,
                       Column{std::move(lines)}.spacing(AppSpace::s8).build());
}

// Draws fill and border from the same primary colour at 8 % and 25 % opacity, so both follow the
// theme. The join function is moved into the button without being checked, so the caller should
// build the banner only when it has one to give.
QWidget* siteJoinBanner(const QString& displayName, std::function<void()> join) {
    auto* banner = withKey(new FilledBox([] {
                               return FilledBox::Look{color_space::withOpacity(sitePrimary(), 0.08),
                                                      color_space::withOpacity(sitePrimary(), 0.25), siteSectionRadius};
                           }),
                           u"company-site-join"_s);
    auto* line = siteText(QString(),
                          trText(u"ابعت بياناتك، وفريق الشركة هيكلمك عشان يفعل حسابك."_s,
                                 u"Send your details and the company team will contact you to set up your account."_s),
                          [] { return siteStyle(14, 500, AppColors::textSubOn(), 1.5); }, 4);
    line->setMaximumWidth(siteJoinTextMaxWidth);
    auto* button = withKey(new AppButton(trText(u"انضم كتاجر"_s, u"Join as a merchant"_s), std::move(join),
                                         AppButtonVariant::primary),
                           u"company-site-join-button"_s);
    button->setIcon(materialIcon(u"storefront"_s, [] { return themeInForce().filledButtonForeground; }));
    // The stretch after the button takes the spare width, so the button keeps its own size at the
    // reading start and does not span the banner.
    Column{siteText(u"company-site-join-title"_s, siteJoinTitle(displayName), [] { return siteStyle(20, 900); }, 3),
           line, Row{button, Stretch{}}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s24)
        .attachTo(banner);
    return banner;
}

QWidget* siteFooter(const QString& displayName, int year, const std::function<void(const QString&)>& navigate,
                    int windowWidth) {
    auto* footer = withKey(new FilledBox([] {
                               return FilledBox::Look{
                                   color_space::withOpacity(themeInForce().scheme.surfaceContainerHighest, 0.5), 0, 0};
                           }),
                           u"company-site-footer"_s);
    // The helper runs only during this call and can refer to navigate. The inner function is kept
    // by the button, so it copies navigate and the path; a reference there would dangle after the
    // return.
    const auto link = [&navigate](const QString& key, const QString& ar, const QString& en, const QString& path) {
        return withKey(new AppButton(trText(ar, en), [navigate, path] { navigate(path); }, AppButtonVariant::tertiary),
                       key);
    };
    auto* content =
        Wrap{siteText(u"company-site-copyright"_s, siteCopyright(year, displayName), [] { return siteStyle(14, 600); }, 2),
             link(u"company-site-privacy"_s, u"الخصوصية"_s, u"Privacy"_s, privacyRoute()),
             link(u"company-site-terms"_s, u"الشروط"_s, u"Terms"_s, termsRoute()),
             siteText(QString(), trText(u"مدعوم من منصة ترفو"_s, u"Powered by Tarvo"_s),
                      [] { return siteStyle(12, 500, AppColors::textSubOn()); }, 1)}
            .spacing(AppSpace::s16, AppSpace::s8)
            .build();
    Column{siteConstrained(content, windowWidth)}.padding(QMargins(0, AppSpace::s20, 0, AppSpace::s20)).attachTo(footer);
    return footer;
}

// Shows grey blocks roughly where the page's content will stand, with a spinner below. It takes no
// data, so it can be shown before the site has arrived.
QWidget* siteLoading() {
    const auto block = [](int width, int height) {
        auto* box = new FilledBox([] { return FilledBox::Look{themeInForce().scheme.surfaceContainerHighest, 0, 8}; });
        box->setFixedHeight(height);
        // A width of 0 means no fixed width, so that block fills the row; only its height is set.
        if (width > 0) box->setFixedWidth(width);
        return box;
    };
    auto* content = Column{Row{block(56, 56), Stretch{}},
                           Row{block(280, 32), Stretch{}},
                           Row{block(420, 18), Stretch{}},
                           block(0, 160),
                           Row{Stretch{}, new ProgressSpinner(32, 3, themeInForce().scheme.primary), Stretch{}},
                           Stretch{}}
                        .spacing(AppSpace::s16)
                        .padding(QMargins(0, AppSpace::s32, 0, AppSpace::s32))
                        .build();
    // No window width is passed in, so siteWideWidth stands in for it; in siteConstrained it
    // affects only the side padding.
    auto* page = withKey(Column{siteConstrained(content, siteWideWidth)}.build(), u"company-site-loading"_s);
    return page;
}

}  // namespace tarvo
