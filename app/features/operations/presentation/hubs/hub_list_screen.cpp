/*
 * Builds the branch page once: a header above a content area where AsyncValueView follows
 * hubsProvider and is given the loading, empty and filled states. For a filled list showHubs puts
 * fresh cards into cards_, while the header and the page body stay as they are. The floating
 * button and the empty view's action both start addHub, which opens the dialog. The refresh
 * shortcut only invalidates hubsProvider; the new list then arrives through the same view.
 */
#include "features/operations/presentation/hubs/hub_list_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_floating_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/operations/presentation/hubs/create_hub_dialog.h"
#include "features/operations/presentation/hubs/hub_card.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>

namespace tarvo {

HubListScreen::HubListScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"hub-list-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"الفروع"_s, u"Branches"_s);
    header->setIcon(materialIcon(u"warehouse"_s, [] { return themeInForce().scheme.primary; }));
    // The warehouse page is the fallback when there is no earlier page to return to, as when the
    // address was opened directly.
    header->setBack([this] { read(routerProvider)->popOr(warehouseRoute()); }, u"hub-list-back"_s);

    // Set before the AsyncValueView is created, because showHubs writes through this pointer and
    // must not run while it is uninitialized.
    cards_ = new RebuiltRegion;
    auto* body = new AppPageBody(Column{cards_, Stretch{}}.build(), AppPageBody::fullWidth);
    // Room below the last card for the floating button.
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16,
                                     AppFloatingButton::diameter + AppSpace::s32));

    // Captures only `this`, so it stays usable after the constructor's locals are gone. Cards are
    // built anew in list order on each call, and the fixed key names the column whatever it holds.
    const auto showHubs = [this](const QList<Hub>& hubs) {
        std::vector<LayoutItem> cards;
        for (const Hub& hub : hubs) cards.emplace_back(new HubCard(hub));
        cards_->setContent(withKey(Column{std::move(cards)}.spacing(AppSpace::s8).build(), u"hub-list-cards"_s));
    };
    auto* content = withKey(new QWidget, u"hub-list-content"_s);
    Column{new AsyncValueView(
               hubsProvider, body,
               {.show = showHubs,
                .isEmpty = [](const QList<Hub>& hubs) { return hubs.isEmpty(); },
                .empty = {.title = bilingual(u"لسه مفيش فروع"_s, u"No branches configured yet"_s),
                          .message = bilingual(u"ضيف أول فرع للشركة"_s, u"Add the company's first branch"_s),
                          .icon = materialIcon(u"warehouse"_s, [] { return AppColors::textSubOn(); }),
                          .actionLabel = bilingual(u"إضافة فرع"_s, u"Add Branch"_s),
                          .action = [this] { launch(addHub(), "Adding a branch"); }},
                .loading = bilingual(u"جاري تحميل الفروع..."_s, u"Loading branches..."_s)},
               nullptr, container())}
        .attachTo(content);
    // The button is given `content` directly and takes no place in the column, so it can lie over
    // the list without taking height from it.
    bindToolTip(
        withKey(new AppFloatingButton(
                    glyphIcon(AppGlyph::plus), QString(), [this] { launch(addHub(), "Adding a branch"); }, content),
                u"hub-list-add"_s),
        u"إضافة فرع"_s, u"Add Branch"_s);
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    // Limits the key to moments when the focus is in this screen or one of its children; the
    // default context would react anywhere in the window.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { container().invalidate(hubsProvider); });
    Column{header, Flex{1, content}}.attachTo(this);
}

// The dialog's true or false is dropped on purpose: the list reloads by itself, so nothing here
// depends on the answer.
QCoro::Task<> HubListScreen::addHub() { co_await showCreateHubDialog(this, container()); }

}  // namespace tarvo
