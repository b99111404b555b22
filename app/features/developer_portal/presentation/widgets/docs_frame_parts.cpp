/*
 * Builds the frame around the documentation text: the top bar, the overview block and the footer,
 * each as a finished widget tree for the page to place. Nothing here navigates by itself; presses
 * are passed to the functions in DocsFrameActions, or to the download service for the Postman
 * collection. Those functions are copied into the buttons, so the caller's struct need not outlive
 * the call. Colours and text styles are mostly given as functions and texts as Arabic and English
 * pairs, which lets a built widget follow a change of theme or language.
 */
#include "features/developer_portal/presentation/widgets/docs_frame_parts.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/monospaced_style.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/data/partner_api_address.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "features/developer_portal/services/partner_doc_download_service.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

constexpr int topBarHeight = 64;
constexpr int wideFrom = 960;

// The product mark; a press scrolls to the overview.
QWidget* productMark(bool wide, const DocsFrameActions& actions) {
    // Captures a copy of go, not the reference to actions, because the press comes long after this
    // function has returned.
    auto* button = withKey(new AppButton(u"TARVO Developers"_s, [go = actions.go] { go(DocsAnchor::overview); },
                                         AppButtonVariant::tertiary),
                           u"docs-product-mark"_s);
    button->setAccessibleName(u"TARVO Developers"_s);
    // The icon helpers take a colour function rather than a value; docsBlue is the same in both
    // themes, so this one has nothing to look up.
    const auto colour = [] { return docsBlue; };
    // The items are gathered in a vector so that the version badge can be added for the wide bar
    // alone; the narrow bar has no room to spare for it.
    std::vector<LayoutItem> items{new TintedIconView(materialIcon(u"terminal"_s, colour), 22, colour), button};
    if (wide) items.emplace_back(docsTag(u"docs-version-badge"_s, u"v1.0"_s, docsBlue));
    return Row{std::move(items)}.spacing(AppSpace::s4).build();
}

// The button starts with an empty text because bindText fills it in for the current language.
// Binding rather than setting the text keeps the label right when the language switch in the same
// bar is used.
AppButton* linkButton(const QString& key, const QString& ar, const QString& en, std::function<void()> press) {
    auto* button = withKey(new AppButton(QString(), std::move(press), AppButtonVariant::tertiary), key);
    button->setCompact(true);
    bindText(button, ar, en);
    return button;
}

// An icon has no visible label, so the bound tooltip is what tells the reader its purpose in
// either language.
QWidget* searchButton(const DocsFrameActions& actions) {
    auto* search = withKey(new AppIconButton(AppGlyph::search, QString(), actions.search), u"docs-search-button"_s);
    bindToolTip(search, u"بحث"_s, u"Search"_s);
    return search;
}

}  // namespace

// The layout is chosen once from `wide` and does not change afterwards, so a page that crosses the
// width limit has to ask for a new bar. The two layouts carry different keys, which makes it
// possible to tell which one is in place.
QWidget* docsTopBar(bool wide, const DocsFrameActions& actions) {
    // The look is a function, so surface and border colours come from the theme at the time it is
    // called. The radius is 0 because the bar runs along the page edge to edge.
    auto* bar = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 0}; }),
                        wide ? u"docs-top-bar-wide"_s : u"docs-top-bar-narrow"_s);
    bar->setFixedHeight(topBarHeight);
    const int side = wide ? AppSpace::s20 : AppSpace::s8;
    // The narrow bar leaves out the section links and the Postman button and offers the sections
    // through the drawer instead. The mark takes the flexible room, which pushes search, language
    // and console to the far end.
    if (!wide) {
        auto* sections = linkButton(u"docs-sections-button"_s, u"الأقسام"_s, u"Sections"_s, actions.openDrawer);
        auto* console = withKey(new AppButton(QString(), actions.openConsole, AppButtonVariant::primary), u"docs-console-button"_s);
        console->setCompact(true);
        bindText(console, u"دخول"_s, u"Console"_s);
        Row{sections, Flex{1, productMark(false, actions)}, searchButton(actions), new LanguageSwitcherButton, console}
            .spacing(AppSpace::s4)
            .padding(side, 0)
            .attachTo(bar);
        return bar;
    }
    // The trailing stretch keeps the links together at the leading side when the scroll area is
    // wider than they need.
    auto* links = Row{linkButton(u"docs-top-guides"_s, u"الدليل"_s, u"Guides"_s, [go = actions.go] { go(DocsAnchor::quickStart); }),
                      linkButton(u"docs-top-api"_s, u"الـ API"_s, u"API Reference"_s,
                                 [go = actions.go] { go(DocsAnchor::apiReference); }),
                      linkButton(u"docs-top-webhooks"_s, u"Webhooks"_s, u"Webhooks"_s,
                                 [go = actions.go] { go(DocsAnchor::webhooks); }),
                      linkButton(u"docs-top-errors"_s, u"الأخطاء"_s, u"Errors"_s, [go = actions.go] { go(DocsAnchor::errors); }),
                      Stretch{}}
                      .spacing(AppSpace::s4)
                      .build();
    // The links sit in a scroll area so that a bar with too little room cuts them off and lets
    // them scroll, instead of forcing the whole bar wider. Both scroll bars are hidden, since one
    // would cover a row only as high as its buttons.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The three selectors reach the scroll area, its viewport and the links widget in turn.
    // Leaving one out could let its own background cover the bar's surface.
    scroller->setStyleSheet(u"QScrollArea, QScrollArea > QWidget, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    scroller->setWidget(links);
    // A scroll area does not shrink to its content's height by itself, so the height is taken from
    // the links, which must already be built at this point.
    scroller->setFixedHeight(links->sizeHint().height());
    // Holds the bar as the widget the download service is given on a press. The button lies inside
    // the bar, so the pointer is still good whenever the button can be pressed.
    auto self = std::make_shared<QWidget*>(bar);
    auto* postman = withKey(new AppButton(u"Postman"_s, [self] { PartnerDocDownloadService::offerPostmanCollection(*self); },
                                          AppButtonVariant::secondary),
                            u"docs-postman-button"_s);
    postman->setCompact(true);
    auto* dashboard = withKey(new AppButton(QString(), actions.openConsole, AppButtonVariant::primary), u"docs-dashboard-button"_s);
    dashboard->setCompact(true);
    bindText(dashboard, u"لوحة التحكم"_s, u"Dashboard"_s);
    // Only the scroll area is flexible: it takes the room the mark and the buttons leave, and is
    // the first to give way when the bar narrows.
    Row{productMark(true, actions), Flex{1, scroller}, searchButton(actions), new LanguageSwitcherButton, postman, dashboard}
        .spacing(AppSpace::s8)
        .padding(side, 0)
        .attachTo(bar);
    return bar;
}

// Creates the painted block first and attaches the content column last, once every part exists.
// The block is also the widget the Postman button passes to the download service.
QWidget* docsOverview(const DocsFrameActions& actions, bool widePadding) {
    auto* block = withKey(new PaintedArea([](QPainter& p, const QRectF& box) {
                              // The theme is read on each painting, so switching between light and
                              // dark needs a repaint but no rebuilding of the block.
                              const bool dark = themeInForce().isDark();
                              // The gradient is laid from corner to corner of the current box, so
                              // it stretches with the block when that is resized.
                              QLinearGradient fill(box.topLeft(), box.bottomRight());
                              fill.setColorAt(0, QColor::fromRgba(dark ? 0xFF1E293B : 0xFFF8FAFC));
                              fill.setColorAt(1, QColor::fromRgba(dark ? 0xFF0F172A : 0xFFFFFFFF));
                              p.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
                              p.setBrush(fill);
                              // The half-unit inset puts the middle of the 1-wide border on pixel
                              // centres: an edge at 0 is drawn from 0 to 1. Without it half of the
                              // line would fall outside the box and be cut off.
                              p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
                          }),
                          u"docs-overview"_s);
    auto* badge = docsText(u"docs-overview-badge"_s, [] {
        TextStyle style = AppType::caption();
        style.color = docsBlue;
        style.fontWeight = 700;
        return style;
    }, u"توثيق المطورين الرسمي · Partner API v1.0"_s, u"Official Developer Documentation · Partner API v1.0"_s, 2);
    auto* title = docsText(u"docs-overview-title"_s, [] {
        TextStyle style = AppType::pageTitle();
        style.fontSize = 24;
        style.fontWeight = 700;
        return style;
    }, u"دليل التكامل البرمجي لترفو (Partner API)"_s, u"Tarvo Partner API Integration Guide"_s, 3);
    auto* intro = docsText(u"docs-overview-introduction"_s, [] { return AppType::body(); },
                           u"REST API بيربط سيستمك بترفو مباشرة (Server-to-Server): المتاجر الإلكترونية، ومنصات البيع، وأنظمة ERP وCRM، في مصر والخليج وأي سوق تاني."_s,
                           u"Enterprise Server-to-Server REST API engineered to connect e-commerce storefronts, marketplaces, and ERP/OMS platforms directly with Tarvo across MENA, GCC, and international markets."_s);
    // Fill and border are the same blue at 8 and 30 percent opacity, so the note takes on the
    // surface beneath it and needs no separate dark colours.
    auto* note = withKey(new FilledBox([] {
                             return FilledBox::Look{color_space::withOpacity(docsBlue, 0.08), color_space::withOpacity(docsBlue, 0.3), 10};
                         }),
                         u"docs-overview-note"_s);
    const auto blue = [] { return docsBlue; };
    // Aligned to the top, the icon stays beside the first line when the note wraps over several.
    Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(u"public"_s, blue), 20, blue)},
        Flex{1, docsText(u"docs-overview-note-text"_s, [] { return AppType::body(); },
                         u"دعم متعدد الدول والعملات: تقبل طلبات الشحن أرقام الهواتف الدولية بصيغة E.164 (مثل +966، +971، +965، +20) وأسماء المدن والمناطق الإقليمية، وتحتسب جميع المبالغ المالية بالعملة الرسمية المفعلة لحساب الشركة (SAR، AED، KWD، QAR، EGP، USD، EUR وغيرها)."_s,
                         u"Multi-Country & Multi-Currency Ready: Shipment payloads accept international E.164 phone numbers (+966, +971, +965, +20, etc.) and regional city names. All monetary fields settle in the tenant company's configured currency (SAR, AED, KWD, QAR, EGP, USD, EUR, etc.)."_s)}}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s12)
        .attachTo(note);
    auto self = std::make_shared<QWidget*>(block);
    auto* copy = withKey(new AppIconButton(materialIcon(u"content_copy"_s, [] { return AppColors::textSubOn(); }), QString(),
                                           [self] {
                                               PartnerDocDownloadService::copyToClipboard(
                                                   *self, trText(u"العنوان الأساسي للـ API"_s, u"API Base URL"_s));
                                           },
                                           18),
                         u"docs-copy-base-url"_s);
    bindToolTip(copy, u"نسخ الرابط"_s, u"Copy Base URL"_s);
    // The address is shown as plain text so that nothing in it is read as markup, and it can be
    // selected with the mouse. The fixed left-to-right direction keeps its parts in order when the
    // page runs from right to left.
    auto* address = withKey(new QLabel(PartnerApiAddress::baseUrl()), u"docs-base-url"_s);
    address->setTextFormat(Qt::PlainText);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address->setLayoutDirection(Qt::LeftToRight);
    // Starts from the label's own font and applies the monospaced style at size 13 to it. This
    // happens once, unlike the styles given as functions.
    address->setFont(monospacedStyle(13).toFont(address->font()));
    FilledBox* base = docsCard(u"docs-base-url-box"_s, 10);
    Column{Row{Flex{1, docsText(u"docs-base-url-label"_s, [] { return AppType::label(); },
                                u"العنوان الأساسي للإنتاج (Production Base URL)"_s, u"Production Base URL"_s, 2)},
               copy},
           address}
        .spacing(AppSpace::s4)
        .padding(AppSpace::s12)
        .attachTo(base);
    auto* quick = withKey(new AppButton(QString(), [go = actions.go] { go(DocsAnchor::quickStart); }, AppButtonVariant::primary),
                          u"docs-overview-quickstart"_s);
    bindText(quick, u"البدء السريع"_s, u"Quick Start"_s);
    auto* reference = withKey(new AppButton(QString(), [go = actions.go] { go(DocsAnchor::apiReference); },
                                            AppButtonVariant::secondary),
                              u"docs-overview-api"_s);
    bindText(reference, u"مرجع العمليات"_s, u"API Reference"_s);
    // Offers the same download as the Postman button of the wide top bar, which the narrow bar
    // does not have.
    auto* postman = withKey(new AppButton(QString(), [self] { PartnerDocDownloadService::offerPostmanCollection(*self); },
                                          AppButtonVariant::secondary),
                            u"docs-overview-postman"_s);
    bindText(postman, u"تحميل مجموعة Postman"_s, u"Download Postman Collection"_s);
    // The buttons are in a Wrap, so on a narrow page they move to a further line instead of being
    // squeezed.
    Column{Row{Flex{1, badge}, anchorCopyButton(u"overview"_s)}.spacing(AppSpace::s8), title, intro, note, base,
           Wrap{quick, reference, postman}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s16)
        .padding(widePadding ? 28 : AppSpace::s16)
        .attachTo(block);
    return block;
}

// The two texts wrap as well: side by side with 16-step spacing where they fit, otherwise one
// under the other with the smaller 4-step spacing. The key goes on the finished column, since
// there is no outer box here.
QWidget* docsFooter() {
    auto* left = docsText(u"docs-footer-product"_s, [] { return AppType::caption(); }, u"ترفو · توثيق واجهة الشركاء الرسمية v1.0"_s,
                          u"TARVO · Official Partner API Documentation v1.0"_s, 3);
    auto* right = docsText(u"docs-footer-rights"_s, [] { return AppType::caption(); }, u"© ترفو. جميع الحقوق محفوظة."_s,
                           u"© Tarvo. All rights reserved."_s, 3);
    return withKey(Column{new ThemeDivider, Wrap{left, right}.spacing(AppSpace::s16, AppSpace::s4)}.spacing(AppSpace::s12).build(),
                   u"docs-footer"_s);
}

}  // namespace tarvo
