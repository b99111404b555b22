/*
 * Builds the two lists a reader moves through the documentation with: the grouped navigation, used
 * as sidebar or drawer, and the table of contents for the page. Both are made from constant tables
 * that pair an Arabic and an English label with a DocsAnchor, and a press hands that anchor to the
 * caller's go function. For the navigation, a set close function means drawer: it adds the title
 * row, changes the key and is called before go. Scrolling itself is left to the page.
 */
#include "features/developer_portal/presentation/widgets/docs_navigation.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/theme/app_type.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"


namespace tarvo {

namespace {

// One line of the navigation. Either icon or method is set and the other is null; docsNavigation
// tests method first and reads icon only when there is none, so an entry with neither would hand
// it a null icon. The pointers refer to string literals, which live as long as the program, so
// copying an entry is cheap.
struct NavEntry {
    const char16_t* ar;
    const char16_t* en;
    const char16_t* icon;   // none for a method badge
    const char16_t* method;
    DocsAnchor anchor;
};

// A headed block of entries; their order in the vector is the order on screen.
struct NavGroup {
    const char16_t* ar;
    const char16_t* en;
    std::vector<NavEntry> entries;
};

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid. Several entries may lead to one anchor: the Postman and the OpenAPI download both go to
// DocsAnchor::downloads. A new entry needs nothing but a line here, as long as its anchor has a
// name for the key.
const std::vector<NavGroup>& navGroups() {
    static const std::vector<NavGroup> groups{
        {u"دليل البدء", u"Getting Started",
         {{u"نظرة عامة", u"Overview", u"home", nullptr, DocsAnchor::overview},
          {u"البدء السريع", u"Quick Start", u"bolt", nullptr, DocsAnchor::quickStart},
          {u"المصادقة والأمان", u"Authentication & Security", u"shield", nullptr, DocsAnchor::auth},
          {u"مفاتيح الـ API والصلاحيات", u"API Keys & Scopes", u"key", nullptr, DocsAnchor::apiKeys}}},
        {u"مرجع العمليات", u"API Reference",
         {{u"إنشاء شحنة جديدة", u"Create Shipment", nullptr, u"POST", DocsAnchor::createShipment},
          {u"تتبع واستعلام عن شحنة", u"Get Shipment Status", nullptr, u"GET", DocsAnchor::getShipment},
          {u"إلغاء شحنة مؤهلة", u"Cancel Shipment", nullptr, u"POST", DocsAnchor::cancelShipment},
          {u"حساب تكلفة الشحن", u"Calculate Shipping Quote", nullptr, u"POST", DocsAnchor::quote},
          {u"قائمة الشحنات", u"List Shipments", nullptr, u"GET", DocsAnchor::listShipments},
          {u"عدم التكرار (Idempotency)", u"Idempotency", u"sync", nullptr, DocsAnchor::idempotency}}},
        {u"الويبهوك (Webhooks)", u"Webhooks",
         {{u"نظرة عامة على الويبهوك", u"Webhooks Overview", u"webhook", nullptr, DocsAnchor::webhooks},
          {u"أحداث الشحنات (9 أحداث)", u"Shipment Events (9)", u"list", nullptr, DocsAnchor::webhookEvents},
          {u"التحقق من التوقيع (HMAC)", u"HMAC Signature Verification", u"verified_user", nullptr,
           DocsAnchor::webhookSignature},
          {u"الحماية وإعادة المحاولة", u"Replay Protection & Retries", u"replay", nullptr, DocsAnchor::webhookRetry}}},
        {u"المراجع والموارد", u"Resources",
         {{u"دليل رموز وحالات الأخطاء", u"Error Codes Reference", u"error_outline", nullptr, DocsAnchor::errors},
          {u"تحميل Postman Collection", u"Download Postman Collection", u"download", nullptr, DocsAnchor::downloads},
          {u"تحميل مستند OpenAPI", u"Download OpenAPI Document", u"download", nullptr, DocsAnchor::downloads}}},
    };
    return groups;
}

// Plainer than NavEntry, because the table of contents shows no icons or badges.
struct TocEntry {
    const char16_t* ar;
    const char16_t* en;
    DocsAnchor anchor;
};

// Kept apart from navGroups() since both order and wording differ: idempotency comes before the
// operations here but after them in the navigation, and webhookRetry has no entry. A section added
// to one table does not appear in the other by itself.
constexpr TocEntry tocEntries[] = {
    {u"نظرة عامة", u"Overview", DocsAnchor::overview},
    {u"البدء السريع", u"Quick Start", DocsAnchor::quickStart},
    {u"المصادقة والأمان", u"Authentication", DocsAnchor::auth},
    {u"مفاتيح الـ API", u"API Scopes", DocsAnchor::apiKeys},
    {u"تطابق العمليات", u"Idempotency", DocsAnchor::idempotency},
    {u"إنشاء شحنة (POST)", u"Create Shipment (POST)", DocsAnchor::createShipment},
    {u"تتبع شحنة (GET)", u"Get Shipment (GET)", DocsAnchor::getShipment},
    {u"إلغاء شحنة (POST)", u"Cancel Shipment (POST)", DocsAnchor::cancelShipment},
    {u"حساب تكلفة الشحن", u"Shipping Quote", DocsAnchor::quote},
    {u"قائمة الشحنات", u"List Shipments", DocsAnchor::listShipments},
    {u"إشعارات الويبهوك", u"Webhooks", DocsAnchor::webhooks},
    {u"أحداث الشحنات", u"Webhook Events", DocsAnchor::webhookEvents},
    {u"التحقق من التوقيع", u"HMAC Verification", DocsAnchor::webhookSignature},
    {u"دليل الأخطاء", u"Error Codes", DocsAnchor::errors},
    {u"التحميلات والمستندات", u"SDKs & Downloads", DocsAnchor::downloads},
};

// An anchor can have several names; the first one stands for it in widget keys. value(0) gives an
// empty string for an anchor without names, where indexing the list would be out of range.
QString anchorKey(DocsAnchor anchor) { return docsAnchorNames(anchor).value(0); }

// A flat entry: its label; a press runs `onPress`.
AppButton* entryButton(const QString& key, const QString& ar, const QString& en, std::function<void()> onPress) {
    auto* button = withKey(new AppButton(QString(), std::move(onPress), AppButtonVariant::tertiary), key);
    button->setCompact(true);
    bindText(button, ar, en);
    return button;
}

}  // namespace

QWidget* docsNavigation(const DocsNavigationActions& actions) {
    // The presence of close is the only sign of a drawer, so a sidebar must leave it empty.
    const bool drawer = bool(actions.close);
    // Holds its own copy of actions, as the entries call it after this function has returned. The
    // drawer is closed first, so the scroll starts when it has already been told to go. In the
    // sidebar close is empty, and calling an empty std::function would throw, hence the test.
    auto run = [actions](DocsAnchor anchor) {
        if (actions.close) actions.close();
        actions.go(anchor);
    };
    std::vector<LayoutItem> groups;
    for (const NavGroup& group : navGroups()) {
        // Each group starts its rows with the heading, so heading and entries share the tight
        // spacing within the group, while the wider spacing separates the groups.
        std::vector<LayoutItem> rows{docsText(u"docs-nav-group"_s, [] { return AppType::label(); },
                                              QString::fromUtf16(group.ar), QString::fromUtf16(group.en), 2)};
        for (const NavEntry& entry : group.entries) {
            QWidget* mark;
            if (entry.method) {
                // QStringView compares the characters; comparing the two pointers would only tell
                // whether they are the same literal. POST gives blue and the other method in the
                // table, GET, gives teal.
                mark = docsTag(u"docs-nav-method"_s, QString::fromUtf16(entry.method),
                               QStringView(entry.method) == u"POST" ? docsBlue : docsTeal);
            } else {
                const auto colour = [] { return AppColors::textSubOn(); };
                mark = new TintedIconView(materialIcon(QString::fromUtf16(entry.icon), colour), 18, colour);
            }
            // A copy of the anchor for the press function, so that it does not depend on the
            // loop's entry.
            const DocsAnchor anchor = entry.anchor;
            // The stretch after the button keeps it at the width of its label, next to its icon or
            // badge, instead of across the whole row. The key is made from the anchor's name, not
            // from the label, so it is the same in both languages.
            rows.emplace_back(Row{mark, entryButton(u"docs-nav-"_s + anchorKey(anchor), QString::fromUtf16(entry.ar),
                                                    QString::fromUtf16(entry.en), [run, anchor] { run(anchor); }),
                                  Stretch{}}
                                  .spacing(AppSpace::s6));
        }
        groups.emplace_back(Column{std::move(rows)}.spacing(AppSpace::s2));
    }
    // Keeps the groups at the top when the list is taller than they are.
    groups.emplace_back(Stretch{});
    // Only the groups are inside the scrolling body. The console button is added beside it further
    // down, so it stays in view however far the list is scrolled.
    auto* list = new AppPageBody(Column{std::move(groups)}.spacing(AppSpace::s16).padding(AppSpace::s12).build(),
                                 AppPageBody::fullWidth);
    auto* bottom = withKey(new FilledBox([] {
                               return FilledBox::Look{themeInForce().isDark() ? 0xFF1E293B : 0xFFF8FAFC,
                                                      AppColors::borderColor(), 0};
                           }),
                           u"docs-nav-bottom"_s);
    // Takes openConsole directly instead of going through `run`, so this button does not call
    // close first.
    auto* back = withKey(new AppButton(QString(), actions.openConsole, AppButtonVariant::secondary), u"docs-nav-console"_s);
    back->setExpand(true);
    bindText(back, u"العودة للوحة تحكم ترفو"_s, u"Back to Tarvo Console"_s);
    Column{back}.padding(AppSpace::s12).attachTo(bottom);
    // The parts are put together from top to bottom; apart from the drawer's title row, both forms
    // share them.
    std::vector<LayoutItem> parts;
    if (drawer) {
        const auto colour = [] { return docsBlue; };
        auto* close = withKey(new AppIconButton(AppGlyph::close, QString(), actions.close), u"docs-drawer-close"_s);
        bindToolTip(close, u"إغلاق"_s, u"Close"_s);
        auto* title = new ThemedText(u"docs-drawer-title"_s, [] {
            TextStyle style = AppType::cardTitle();
            style.fontWeight = 700;
            return style;
        });
        // The name is the same in both languages, so it is set once and not bound.
        title->setText(u"TARVO Developers"_s);
        parts.emplace_back(Row{new TintedIconView(materialIcon(u"terminal"_s, colour), 20, colour), Flex{1, title}, close}
                               .spacing(AppSpace::s8)
                               .padding(AppSpace::s12, AppSpace::s8));
    }
    parts.emplace_back(new ThemeDivider);
    // The list takes the height the other parts leave, which holds the bottom box at the lower
    // edge.
    parts.emplace_back(Flex{1, list});
    parts.emplace_back(bottom);
    return withKey(Column{std::move(parts)}.build(), drawer ? u"docs-drawer-navigation"_s : u"docs-sidebar-navigation"_s);
}

// `go` arrives by reference and is copied into each button's press function, so the caller's
// function object may be gone by the time of a press. There is no drawer to close here, so the
// anchor goes straight to it.
QWidget* docsTableOfContents(const std::function<void(DocsAnchor)>& go) {
    const auto colour = [] { return AppColors::textSubOn(); };
    std::vector<LayoutItem> rows{
        Row{new TintedIconView(materialIcon(u"list"_s, colour), 18, colour),
            Flex{1, docsText(u"docs-toc-heading"_s, [] { return AppType::label(); }, u"في هذه الصفحة"_s, u"On this page"_s, 1)}}
            .spacing(AppSpace::s6)};
    // The labels are plain buttons without a mark, and the stretch beside each one keeps it at the
    // leading side.
    for (const TocEntry& entry : tocEntries) {
        const DocsAnchor anchor = entry.anchor;
        rows.emplace_back(Row{entryButton(u"docs-toc-"_s + anchorKey(anchor), QString::fromUtf16(entry.ar),
                                          QString::fromUtf16(entry.en), [go, anchor] { go(anchor); }),
                              Stretch{}});
    }
    // Keeps a short list at the top of the body.
    rows.emplace_back(Stretch{});
    return withKey(new AppPageBody(Column{std::move(rows)}.spacing(AppSpace::s2).padding(AppSpace::s12).build(),
                                   AppPageBody::fullWidth),
                   u"docs-table-of-contents"_s);
}

}  // namespace tarvo
