/*
 * Draws the webhook deliveries as one card that is rebuilt whole rather than patched.
 * setDeliveries stores the list and hands the region a draw function; drawCard then builds the
 * counts, the caption and either an empty note or the tiles, which come from tile. replays_ holds
 * the replay buttons of the latest drawing, which lets setBusy switch them in place. busy_
 * outlives a drawing, so buttons made during a busy spell start disabled.
 */
#include "features/ecommerce/presentation/widgets/webhook_deliveries_section.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/ecommerce/presentation/ecommerce_texts.h"
#include "features/ecommerce/presentation/widgets/ecommerce_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int deliveryIconTile = 40;
constexpr int deliveryIconSize = 20;
constexpr int deliveryCardPadding = 14;
constexpr int deliveryEmptyGap = 22;
constexpr int deliveryDividerHeight = 18;

// An exact, case-sensitive match on the status word. A delivery whose status is not in drawCard's
// table still adds to the received total, but to no other chip.
qsizetype countOf(const QList<EcommerceWebhookDelivery>& deliveries, const QString& status) {
    return std::count_if(deliveries.begin(), deliveries.end(),
                         [&](const EcommerceWebhookDelivery& d) { return d.status == status; });
}

}  // namespace

EcommerceWebhookDeliveriesSection::EcommerceWebhookDeliveriesSection(
    std::function<void(const EcommerceWebhookDelivery&)> onReplay, QWidget* parent)
    : View(parent), onReplay_(std::move(onReplay)), card_(new RebuiltRegion) {
    setObjectName(u"ecommerce-webhook-deliveries"_s);
    Column{card_}.attachTo(this);
    // Set before any delivery has been given, so a drawing at this point shows the empty note.
    card_->setDrawn([this] { return drawCard(); });
}

void EcommerceWebhookDeliveriesSection::setDeliveries(QList<EcommerceWebhookDelivery> deliveries) {
    // The list is replaced first because drawCard reads deliveries_ when it is run.
    deliveries_ = std::move(deliveries);
    card_->setDrawn([this] { return drawCard(); });
}

void EcommerceWebhookDeliveriesSection::setBusy(bool busy) {
    busy_ = busy;
    // A button may already be gone with an earlier drawing, which its QPointer shows as null.
    for (const QPointer<AppButton>& replay : replays_)
        if (replay) replay->setEnabled(!busy_);
}

// trText picks the language while this runs, so the texts change language when the card is next
// drawn.
QWidget* EcommerceWebhookDeliveriesSection::drawCard() {
    // tile appends the new buttons; without this the list would go on growing with pointers from
    // earlier drawings.
    replays_.clear();
    auto* title = new ThemedText(u"webhook-health-title"_s, [] { return AppType::sectionTitle(); }, 2);
    title->setText(trText(u"صحة Webhooks"_s, u"Webhook health"_s));
    std::vector<LayoutItem> head{title,
                                 ecommerceMetricChip(u"webhook-count-received"_s,
                                                     QString::number(deliveries_.size()) +
                                                         trText(u" مستلم"_s, u" received"_s),
                                                     [] { return themeInForce().scheme.primary; })};
    // status serves both as the word matched in the deliveries and as the end of the chip's key,
    // such as webhook-count-failed.
    struct Counted {
        const char* status;
        QString ar;
        QString en;
        quint32 colour;
    };
    const Counted counted[] = {{"processing", u" بيتعالج"_s, u" processing"_s, AppPalette::sky500},
                               {"failed", u" ما نجحش"_s, u" failed"_s, AppPalette::amber500},
                               {"dead_letter", u" يحتاج تدخل"_s, u" need attention"_s, AppPalette::red500}};
    // A status with no delivery gets no chip, unlike the received count, which is shown even at 0.
    // Three deliveries, two failed and one processing, give "3 received", "1 processing" and "2
    // failed", in the order of the table.
    for (const Counted& c : counted) {
        const qsizetype count = countOf(deliveries_, QString::fromLatin1(c.status));
        if (count > 0)
            head.emplace_back(ecommerceMetricChip(u"webhook-count-"_s + QString::fromLatin1(c.status),
                                                  QString::number(count) + trText(c.ar, c.en),
                                                  [colour = c.colour] { return colour; }));
    }
    auto* caption = new ThemedText(u"webhook-health-caption"_s, [] { return AppType::caption(); }, 4);
    // The 25 is written out in both languages and has to change together with shownTiles.
    caption->setText(trText(u"سجل بيوضح اللي وصل واللي اتكرر واللي ما نجحش. آخر 25 محاولة بس اللي ظاهرة هنا."_s,
                            u"A log of what arrived, what was repeated and what failed. Only the last 25 attempts "
                            u"are shown here."_s));
    std::vector<LayoutItem> lines{Wrap{std::move(head)}.spacing(AppSpace::s8), caption};
    if (deliveries_.isEmpty()) {
        auto* none = new ThemedText(u"webhook-deliveries-empty"_s, [] { return AppType::secondary(); }, 2);
        none->setHorizontalAlignment(Qt::AlignHCenter);
        none->setText(trText(u"لسه مفيش طلبات Webhook وصلت"_s, u"No webhook requests have arrived yet"_s));
        lines.emplace_back(Column{none}.padding(QMargins(0, deliveryEmptyGap, 0, deliveryEmptyGap)));
    } else {
        // The explicit type is needed because shownTiles is an int and size() a qsizetype. 40
        // deliveries give 25 tiles, while the counts above still cover all 40.
        const qsizetype shown = std::min<qsizetype>(shownTiles, deliveries_.size());
        for (qsizetype i = 0; i < shown; ++i) {
            lines.emplace_back(tile(deliveries_[i]));
            // The last tile gets no divider. (18 - 1) / 2 = 8 goes above the line and 18 / 2 = 9
            // below, which with a line one pixel high makes 18; the column's own spacing is added
            // to that.
            if (i + 1 < shown)
                lines.emplace_back(Column{new ThemeDivider}.padding(QMargins(0, (deliveryDividerHeight - 1) / 2, 0,
                                                                              deliveryDividerHeight / 2)));
        }
    }
    auto* card = withKey(ecommerceFlatCard(), u"webhook-health-card"_s);
    Column{std::move(lines)}.spacing(AppSpace::s8).padding(deliveryCardPadding).attachTo(card);
    return card;
}

QWidget* EcommerceWebhookDeliveriesSection::tile(const EcommerceWebhookDelivery& delivery) {
    // The status decides icon, label and colour together. The colour is copied into the functions
    // below, because they outlive this call.
    const WebhookDeliveryLook look = webhookDeliveryLook(delivery.status);
    const quint32 colour = look.colour;
    auto* iconTile = new FilledBox([colour] { return FilledBox::Look{.fill = color_space::withOpacity(colour, 0.10), .radius = 10}; });
    iconTile->setFixedSize(deliveryIconTile, deliveryIconTile);
    Center{new TintedIconView(materialIcon(look.icon, [colour] { return colour; }), deliveryIconSize,
                              [colour] { return colour; })}
        .attachTo(iconTile);
    auto* title = new ThemedText(u"webhook-delivery-title"_s, [] { return AppType::cardTitle(); });
    title->setText(webhookDeliveryTitle(delivery.storeName, delivery.provider, delivery.externalOrderId));
    auto* subtitle = new ThemedText(u"webhook-delivery-subtitle"_s, [] { return AppType::caption(); });
    subtitle->setText(webhookDeliverySubtitle(delivery.eventType, delivery.receivedAt));
    auto* chip = ecommerceMetricChip(u"webhook-delivery-status"_s, look.label, [colour] { return colour; });

    const auto factStyle = [] { return ecommerceFactStyle(true); };
    std::vector<LayoutItem> facts;
    auto* attempts = new ThemedText(u"webhook-delivery-attempts"_s, factStyle);
    attempts->setText(webhookAttemptsText(delivery.attemptCount, delivery.maxAttempts));
    facts.emplace_back(attempts);
    // Without a recorded status the HTTP fact is left out rather than shown as zero.
    if (delivery.httpStatus) {
        auto* http = new ThemedText(u"webhook-delivery-http"_s, factStyle);
        http->setText(u"HTTP "_s + QString::number(*delivery.httpStatus));
        facts.emplace_back(http);
    }
    // Only the presence of the time matters here; its value is not shown.
    if (delivery.replayRequestedAt) {
        auto* replayed = new ThemedText(u"webhook-delivery-replayed"_s,
                                        [] { return ecommerceFactStyle(true).withColor(AppPalette::sky500); });
        replayed->setText(trText(u"اتعادت يدوي"_s, u"Replayed by hand"_s));
        facts.emplace_back(replayed);
    }
    std::vector<LayoutItem> lines{
        Row{Align{Qt::AlignTop, iconTile}, Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}, Align{Qt::AlignTop, chip}}
            .spacing(AppSpace::s12),
        Wrap{std::move(facts)}.spacing(AppSpace::s12, AppSpace::s4)};
    if (delivery.lastError) {
        auto* error = new ThemedText(u"webhook-delivery-error"_s, [] { return AppType::caption().withColor(AppPalette::red500); }, 2);
        error->setText(*delivery.lastError);
        lines.emplace_back(error);
    }
    if (delivery.isReplayable) {
        // The parameter refers into deliveries_, which setDeliveries replaces, so the click
        // handler holds its own copy.
        auto* replay = withKey(new AppButton(trText(u"إعادة تشغيل آمنة"_s, u"Safe replay"_s),
                                             [this, delivery] { onReplay_(delivery); }, AppButtonVariant::secondary),
                               u"webhook-delivery-replay"_s);
        replay->setIcon(materialIcon(u"replay"_s, [] { return themeInForce().scheme.primary; }));
        replay->setCompact(true);
        // setBusy has already run for a tile drawn during a busy spell, so the state is applied
        // here too.
        replay->setEnabled(!busy_);
        replays_.append(replay);
        lines.emplace_back(Row{Stretch{}, replay});
    }
    auto* box = Column{std::move(lines)}.spacing(AppSpace::s8).build();
    // The parts inside use the same keys in each tile; the delivery id in this name is what tells
    // the tiles apart.
    box->setObjectName(u"webhook-delivery-"_s + delivery.deliveryId);
    return box;
}

}  // namespace tarvo
