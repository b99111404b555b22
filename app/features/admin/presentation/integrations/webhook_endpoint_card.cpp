/*
 * Builds the card for one webhook endpoint and hands it back ready to be placed in a layout. The
 * endpoint is read once, while the texts, the state tag, the menu and the event tags are made; the
 * card keeps no link to it and has no way to be updated, so a changed endpoint shows only when a
 * new card is built. User actions leave through the two callbacks, and nothing here saves or loads
 * anything.
 */
#include "features/admin/presentation/integrations/webhook_endpoint_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_menu_action.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/integration_card_parts.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal endpointNameSize = 16;
constexpr qreal endpointUrlSize = 13;
constexpr qreal endpointEventSize = 11;
constexpr int endpointNameLines = 2;
constexpr int endpointUrlLines = 2;
constexpr qreal endpointTagFill = 0.08;
constexpr qreal endpointTagBorder = 0.2;

}  // namespace

QWidget* webhookEndpointCard(const PartnerWebhookEndpoint& endpoint, std::function<void(bool active)> onToggle,
                             std::function<void()> onEdit) {
    // Copied to a local because the lambdas below are run after this function returns, when the
    // `endpoint` reference may no longer be valid.
    const bool active = endpoint.isActive;
    auto* name = new ThemedText(
        u"webhook-name"_s,
        [] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontSize = endpointNameSize;
            style.fontWeight = 800;
            return style;
        },
        endpointNameLines);
    name->setText(endpoint.name);
    auto* state = active ? colouredTag(u"webhook-state"_s, trText(u"مفعل"_s, u"Enabled"_s), AppPalette::emerald500)
                         : colouredTag(u"webhook-state"_s, trText(u"معطل"_s, u"Disabled"_s), AppPalette::amber500);
    auto* url = new ThemedText(u"webhook-url"_s, [] { return monospacedStyle(endpointUrlSize, AppPalette::blue600); }, endpointUrlLines);
    url->setText(endpoint.url);
    // An address stays left to right in the Arabic interface too; otherwise its slashes and dots
    // could be drawn out of order.
    url->setLayoutDirection(Qt::LeftToRight);

    // The label and icon name the action, while the tag above names the state: an enabled endpoint
    // carries the tag "Enabled", offers "Disable" with the pause icon, and calls
    // `onToggle(false)`.
    const AppMenuAction toggle{
        .label = active ? trText(u"تعطيل"_s, u"Disable"_s) : trText(u"تفعيل"_s, u"Enable"_s),
        .icon = materialIcon(active ? u"pause"_s : u"play_arrow"_s, [] { return AppColors::textOn(); }),
        .onSelected = [onToggle, active] { onToggle(!active); }};
    const AppMenuAction edit{.label = trText(u"تعديل"_s, u"Edit"_s),
                             .icon = materialIcon(u"edit"_s, [] { return AppColors::textOn(); }),
                             .onSelected = std::move(onEdit)};
    auto* menu = withKey(new AppActionCluster(nullptr, {}, {toggle, edit},
                                              trText(u"إجراءات الويبهوك"_s, u"Webhook actions"_s)),
                         u"webhook-actions"_s);

    // One box per subscribed code, in the endpoint's order. The raw code is shown, not its
    // description, so a code that is absent from the event table still appears. With no codes the
    // title stands beside an empty wrap.
    std::vector<LayoutItem> events;
    for (const QString& code : endpoint.subscribedEvents) {
        auto* tag = new ThemedText(u"webhook-event"_s, [] { return monospacedStyle(endpointEventSize, AppPalette::blue600); });
        tag->setText(code);
        auto* box = tintedReportBox(u"webhook-event-tag"_s, AppPalette::blue600, endpointTagFill, endpointTagBorder);
        Row{tag}.padding(AppSpace::s8, AppSpace::s2).attachTo(box);
        events.emplace_back(box);
    }
    auto* eventsTitle = new ThemedText(u"webhook-events-title"_s, [] { return AppType::caption(); });
    eventsTitle->setText(trText(u"الأحداث المشترك بها:"_s, u"Subscribed events:"_s));

    // The id in the key tells the cards apart, since the keys inside them are the same on every
    // card.
    auto* card = integrationCard(u"webhook-endpoint-"_s + endpoint.id, active);
    Column{Row{Align{Qt::AlignTop, tintedIconTile(u"webhook"_s, [active] {
                   return active ? AppPalette::blue600 : AppColors::textSubOn();
               })},
               Flex{1, Column{Row{Flex{1, name}, Align{Qt::AlignVCenter, state}}.spacing(AppSpace::s8), url}
                           .spacing(AppSpace::s4)},
               Align{Qt::AlignTop, menu}}
               .spacing(AppSpace::s12),
           new ThemeDivider,
           Row{Align{Qt::AlignTop, eventsTitle}, Flex{1, Wrap{std::move(events)}.spacing(AppSpace::s10, AppSpace::s6)}}
               .spacing(AppSpace::s8)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    // Gives screen readers the endpoint's name for the card as a whole.
    card->setAccessibleName(endpoint.name);
    return card;
}

}  // namespace tarvo
