/*
 * Shows one shipment in a side panel: a fixed header and a full-page button around a body of
 * badges, actions, facts, consignee, amounts and timeline. The shipment comes either from the
 * table row in the inputs, shown at once, or from the detail provider when no row was given. Both
 * ways end in showShipment(), which remembers the shipment, updates the header and button, and
 * replaces the whole body. The build methods only read the shipment and the inputs, so a rebuild,
 * as on a language change, starts from the same data. The merchant view leaves out internal facts,
 * the notes and the timeline.
 */
#include "features/shipment_management/presentation/list/shipment_quick_view_panel.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment_management/presentation/list/shipment_badges.h"
#include "features/shipment_management/presentation/list/shipment_quick_timeline.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int quickViewHeaderIconSize = 22;  // the shipping mark of the header

QString quickViewDash() { return u"—"_s; }

// One labelled value of a section. Without a colour the value keeps the label's default;
// leftToRight is for values such as phone numbers, which must keep their direction in the Arabic
// layout.
struct QuickFact {
    QString ar;
    QString en;
    QString value;
    std::optional<quint32> colour;
    bool leftToRight = false;
};

// The value's label carries the key itself, while the caption and the row add "-label" and "-row"
// to it.
QWidget* quickFactRow(const QuickFact& fact, const QString& key) {
    auto* label = new ThemedText(key + u"-label"_s, [] { return AppType::caption(); }, 2);
    label->setText(trText(fact.ar, fact.en));
    // One fixed width for the captions makes the values of a section line up in a column.
    label->setFixedWidth(ShipmentQuickViewPanel::factLabelWidth);
    // A missing value shows as a dash, so the row stays in place and its caption does not stand
    // alone.
    QLabel* value = plainLabel(fact.value.trimmed().isEmpty() ? quickViewDash() : fact.value, key);
    value->setWordWrap(true);
    // Lets the user select and copy a value such as a phone number or an address.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    if (fact.colour) value->setStyleSheet(u"color: %1;"_s.arg(cssColor(*fact.colour)));
    if (fact.leftToRight) value->setLayoutDirection(Qt::LeftToRight);
    return withKey(Row{label, Flex{1, value}}.spacing(AppSpace::s8).build(), key + u"-row"_s);
}

QWidget* quickSection(const QString& key, const QString& title, QWidget* body) {
    auto* card = withKey(new AppSectionCard(body), key);
    card->setTitle(title);
    card->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    return card;
}

// Keys are numbered by position, so a fact left out shifts those after it: "quick-view-fact-0" is
// the merchant normally, but the creation date in the merchant view.
QWidget* quickFacts(const QString& key, const QList<QuickFact>& facts) {
    std::vector<LayoutItem> rows;
    int index = 0;
    for (const QuickFact& fact : facts) rows.emplace_back(quickFactRow(fact, key + u"-"_s + QString::number(index++)));
    return Column{std::move(rows)}.spacing(AppSpace::s8).build();
}

// The styles are passed as functions rather than values, so the emphasised colour is looked up in
// the theme in force whenever the text asks for its style.
QWidget* quickMoneyTile(const QString& key, const QString& caption, double amount, bool emphasised) {
    auto* label = new ThemedText(key + u"-label"_s, [] { return AppType::caption(); });
    label->setText(caption);
    auto* value = new ThemedText(key, [emphasised] {
        return emphasised ? AppType::metric().withColor(themeInForce().scheme.primary) : AppType::cardTitle();
    });
    value->setText(AppCurrency::format(amount));
    return Column{label, value}.spacing(AppSpace::s4).build();
}

// Destructive wins over primary: such an action is drawn as danger even when it leads the cluster.
AppButton* quickActionButton(const AppMenuAction& action, bool primary) {
    const AppButtonVariant variant = action.destructive ? AppButtonVariant::danger
                                     : primary          ? AppButtonVariant::primary
                                                        : AppButtonVariant::secondary;
    auto* button = new AppButton(action.label, action.onSelected, variant);
    button->setIcon(action.icon);
    button->setCompact(true);
    button->setAccessibleName(action.label);
    return button;
}

}  // namespace

// Takes 32 percent of the available width, kept between the two limits. Before clamping, 1200
// gives 384; the division is by integers and drops any fraction.
int ShipmentQuickViewPanel::widthFor(int availableWidth) {
    return std::clamp(availableWidth * 32 / 100, minimumWidth, maximumWidth);
}

ShipmentQuickViewPanel::ShipmentQuickViewPanel(Inputs inputs, QWidget* parent)
    : View(parent), inputs_(std::move(inputs)) {
    // The id in the object name tells the panels of different shipments apart.
    setObjectName(u"shipment-quick-view-"_s + inputs_.shipmentId);
    auto* mark = new TintedIconView(glyphIcon(AppGlyph::truck), quickViewHeaderIconSize,
                                    [] { return themeInForce().scheme.primary; });
    auto* caption = new ThemedText(u"quick-view-caption"_s, [] { return AppType::caption(); });
    bindText(caption, &ThemedText::setText, u"تفاصيل الشحنة"_s, u"Shipment Details"_s);
    tracking_ = new ThemedText(u"quick-view-tracking"_s, [] { return AppType::cardTitle(); });
    // The dash stands in until a shipment arrives, and it stays if loading fails or finds nothing.
    tracking_->setText(quickViewDash());
    auto* close = withKey(new AppIconButton(AppGlyph::close, {}, inputs_.close), u"quick-view-close"_s);
    bindToolTip(close, u"إغلاق اللوحة"_s, u"Close panel"_s);
    openFull_ = bindText(withKey(new AppButton({}, inputs_.openFullPage, AppButtonVariant::secondary),
                                 u"quick-view-open-full"_s),
                         u"فتح الصفحة الكاملة"_s, u"Open full page"_s);
    openFull_->setIcon(glyphIcon(AppGlyph::preview));
    // Stays disabled until showShipment() has a shipment, so a page cannot be opened for one that
    // did not load.
    openFull_->setEnabled(false);

    // This region holds whatever buildContent() returns. With a row it is the body itself; without
    // one it is wrapped in an async view that covers loading, failure and a shipment that is no
    // longer there.
    content_ = new RebuiltRegion;
    QWidget* body = content_;
    // A row already carries the data to show, so no detail provider is attached and the panel
    // keeps the row as it was given.
    if (!inputs_.row) {
        body = new AsyncValueView(
            shipmentDetailProvider(inputs_.shipmentId), content_,
            AsyncViewParts<std::optional<Shipment>>{
                .show = [this](const std::optional<Shipment>& shipment) { showShipment(shipment); },
                .isEmpty = [](const std::optional<Shipment>& shipment) { return !shipment.has_value(); },
                .empty = {.title = bilingual(u"الشحنة دي مش متاحة"_s, u"Shipment Unavailable"_s),
                          .message = bilingual(u"الشحنة دي مبقتش ظاهرة ليك، وممكن تكون اتمسحت."_s,
                                               u"This shipment is no longer available to you and may have been "
                                               u"deleted."_s)},
                .errorPrefix = bilingual(u"الشحنة ماتحملتش: "_s, u"Failed to Load Shipment: "_s)});
    }
    auto* inner = new QWidget;
    // The body takes the spare height, which keeps the header at the top and the full-page button
    // at the bottom.
    Column{Row{mark, Flex{1, Column{caption, tracking_}.spacing(AppSpace::s2)}, close}.spacing(AppSpace::s10),
           Flex{1, withKey(body, u"quick-view-body"_s)}, openFull_}
        .spacing(AppSpace::s12)
        .attachTo(inner);
    auto* card = new AppSectionCard(inner);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{card}.attachTo(this);
    // Comes last because showShipment() uses tracking_, openFull_ and content_, which must all
    // exist by then. Without a row, the async view makes this call once the data has loaded.
    if (inputs_.row) showShipment(inputs_.row);
}

// The body's texts are fixed with trText() when they are built, so a new language needs a rebuild;
// the header's texts were bound and follow by themselves. Until a shipment has been shown there is
// nothing to rebuild.
void ShipmentQuickViewPanel::retranslateUi() {
    if (shown_) showShipment(shown_);
}

void ShipmentQuickViewPanel::showShipment(const std::optional<Shipment>& shipment) {
    // Kept for retranslateUi(), which passes this very member back in; the assignment then leaves
    // it unchanged.
    shown_ = shipment;
    // Both a missing shipment and an empty tracking number give the dash.
    tracking_->setText(shipment && !shipment->trackingNumber.isEmpty() ? shipment->trackingNumber : quickViewDash());
    openFull_->setEnabled(shipment.has_value());
    content_->setContent(shipment ? buildContent(*shipment) : nullptr);
}

// Builds the body from top to bottom in the order of the emplace calls. It is made anew for each
// shipment shown, so nothing in it has to be updated in place.
QWidget* ShipmentQuickViewPanel::buildContent(const Shipment& shipment) const {
    std::vector<LayoutItem> badges;
    badges.emplace_back(new ShipmentStatusBadge(shipment.status, false));
    // The transit badge is optional: a null result means this shipment has none.
    if (QWidget* transit = shipmentInTransitBadge(shipment)) badges.emplace_back(transit);
    std::vector<LayoutItem> items;
    items.emplace_back(Wrap{std::move(badges)}.spacing(AppSpace::s6, AppSpace::s6));
    if (QWidget* actions = buildActions(shipment)) items.emplace_back(actions);
    items.emplace_back(buildFacts(shipment));
    items.emplace_back(buildConsignee(shipment));
    items.emplace_back(buildMoney(shipment));
    // The merchant view gets a notice in place of the timeline. The timeline widget is not even
    // created there, so this panel does not ask for the shipment's events.
    if (inputs_.merchantView) {
        auto* note = new TintedNotice(u"quick-view-merchant-note"_s, u"quick-view-merchant-note-text"_s, AppGlyph::info,
                                      [] { return TintedNotice::tinted(AppPalette::sky500, 0.08); });
        note->setText(trText(u"هنا بيانات الشحنة اللي التاجر يقدر يشوفها بس. تفاصيل الشغل الداخلي مش بتظهر هنا."_s,
                             u"This panel shows merchant-accessible shipment details only. Internal operational "
                             u"logs are hidden."_s));
        items.emplace_back(note);
    } else {
        items.emplace_back(quickSection(u"quick-view-timeline"_s, trText(u"الخط الزمني"_s, u"Timeline"_s),
                                        new ShipmentQuickTimeline(shipment.id, inputs_.openFullPage)));
    }
    auto* list = new QWidget;
    Column{std::move(items)}.spacing(AppSpace::s12).attachTo(list);
    // The shipment's id is part of the key, so the content of one shipment is not taken for that
    // of another.
    return withKey(new AppPageBody(list, AppPageBody::fullWidth),
                   u"shipment-quick-view-"_s + shipment.id + u"-content"_s);
}

// Sorts the permitted actions into one leading button, further buttons beside it and an overflow
// menu. A user who can manage gets the status update first with printing beside it; anyone else
// gets printing as the leading button and nothing beside it.
QWidget* ShipmentQuickViewPanel::buildActions(const Shipment& shipment) const {
    const auto action = [&](ShipmentRowAction kind, const QString& ar, const QString& en, AppGlyph glyph,
                            bool destructive = false) {
        const auto& handler = inputs_.handlers.of(kind);
        // The closure copies both handler and shipment, so it does not depend on the reference
        // passed to this method. A kind without a handler still gives an action, with an empty
        // function.
        return AppMenuAction{trText(ar, en), glyphIcon(glyph),
                             handler ? std::function<void()>([handler, shipment] { handler(shipment); })
                                     : std::function<void()>(),
                             destructive};
    };
    using A = ShipmentRowAction;
    QList<AppMenuAction> primary;
    QList<AppMenuAction> more;
    if (inputs_.canManage)
        primary << action(A::status, u"تحديث الحالة"_s, u"Update Status"_s, AppGlyph::refresh);
    // Added whatever the permissions are, so the list has at least one entry; primary.first()
    // below relies on that.
    primary << action(A::print, u"طباعة البوليصة"_s, u"Print Waybill"_s, AppGlyph::print);
    if (inputs_.canManage) {
        more << action(A::edit, u"تعديل الشحنة"_s, u"Edit Shipment"_s, AppGlyph::document);
        // Assigning a courier is listed only when a handler for it was supplied, whereas the other
        // actions depend on permissions alone.
        if (inputs_.handlers.courier)
            more << action(A::courier, u"تعيين مندوب"_s, u"Assign Courier"_s, AppGlyph::truck);
    }
    // Discounts have a permission of their own, so this entry can appear for a user who cannot
    // manage shipments.
    if (inputs_.canDiscount) more << action(A::discount, u"خصم الشحن"_s, u"Shipping Discount"_s, AppGlyph::sparkles);
    if (inputs_.canManage) more << action(A::remove, u"حذف الشحنة"_s, u"Delete Shipment"_s, AppGlyph::close, true);
    QList<QWidget*> secondary;
    // Starts at 1 because the first action becomes the leading button.
    for (qsizetype i = 1; i < primary.size(); ++i) secondary << quickActionButton(primary[i], false);
    auto* cluster = withKey(new AppActionCluster(quickActionButton(primary.first(), true), secondary, more),
                            u"quick-view-actions"_s);
    // The cluster may have no overflow button, so the tooltip is bound only when there is one.
    if (cluster->overflowButton()) bindToolTip(cluster->overflowButton(), u"إجراءات إضافية"_s, u"More Actions"_s);
    return cluster;
}

// The merchant, the courier and the attempt count are internal facts and are left out of the
// merchant view. The next attempt date and the delivery exception appear in either view, but only
// when they are set.
QWidget* ShipmentQuickViewPanel::buildFacts(const Shipment& shipment) const {
    QList<QuickFact> facts;
    if (!inputs_.merchantView) {
        facts << QuickFact{u"التاجر"_s, u"Merchant"_s, shipment.merchantDisplayName()};
        facts << QuickFact{u"المندوب"_s, u"Courier"_s, shipment.courierDisplayName()};
    }
    facts << QuickFact{u"تاريخ الإنشاء"_s, u"Created At"_s, formatDetailsDateTime(shipment.createdAt)};
    facts << QuickFact{u"نوع الخدمة"_s, u"Service Type"_s, serviceTypeLabel(shipment.serviceType)};
    // Always two decimals, so 1.5 reads "1.50 kg".
    facts << QuickFact{u"الوزن"_s, u"Weight"_s,
                       QString::number(shipment.weight, 'f', 2) + u' ' + trText(u"كجم"_s, u"kg"_s)};
    // Reads as used out of allowed: "1 / 3" after one attempt of three.
    if (!inputs_.merchantView)
        facts << QuickFact{u"محاولات التسليم"_s, u"Delivery Attempts"_s,
                           u"%1 / %2"_s.arg(shipment.deliveryAttemptCount).arg(shipment.maxDeliveryAttempts)};
    if (shipment.rescheduledDate)
        facts << QuickFact{u"موعد المحاولة التالية"_s, u"Next Attempt Date"_s,
                           formatDetailsDateTime(shipment.rescheduledDate)};
    // A reason that is absent or only spaces adds no row at all, unlike the facts above, which
    // fall back to a dash.
    const QString exception = shipment.failureReason.value_or(QString()).trimmed();
    if (!exception.isEmpty())
        facts << QuickFact{u"سبب عدم التسليم"_s, u"Delivery Exception"_s, exception, AppPalette::red500};
    return quickSection(u"quick-view-facts"_s, trText(u"بيانات الشحنة"_s, u"Shipment Info"_s),
                        quickFacts(u"quick-view-fact"_s, facts));
}

// The four contact rows are always present, with a dash for a missing value; the notes row is
// added only when there is text and the viewer is not a merchant.
QWidget* ShipmentQuickViewPanel::buildConsignee(const Shipment& shipment) const {
    QList<QuickFact> facts{
        {u"الاسم"_s, u"Name"_s, shipment.customerName},
        {u"الهاتف"_s, u"Phone"_s, shipment.customerPhone, std::nullopt, true},
        {u"المدينة"_s, u"City"_s, cityAndArea(shipment)},
        {u"العنوان"_s, u"Address"_s, shipment.customerAddress},
    };
    // Trimmed before the test, so notes made up of spaces count as none.
    const QString notes = shipment.adminNotes.value_or(QString()).trimmed();
    if (!inputs_.merchantView && !notes.isEmpty()) facts << QuickFact{u"ملاحظات"_s, u"Notes"_s, notes};
    return quickSection(u"quick-view-consignee"_s, trText(u"العميل"_s, u"Consignee"_s),
                        quickFacts(u"quick-view-consignee-fact"_s, facts));
}

// The two amounts share the width equally, and the amount to collect is the emphasised one.
QWidget* ShipmentQuickViewPanel::buildMoney(const Shipment& shipment) const {
    std::vector<LayoutItem> rows;
    rows.emplace_back(Row{Flex{1, quickMoneyTile(u"quick-view-cod"_s, trText(u"مبلغ التحصيل"_s, u"COD Amount"_s),
                                                 shipment.amountToCollect, true)},
                          Flex{1, quickMoneyTile(u"quick-view-fee"_s, trText(u"تكلفة الشحن"_s, u"Shipping Cost"_s),
                                                 shipment.shippingCost, false)}}
                          .spacing(AppSpace::s12));
    // The settlement line needs the state passed in along with a row. A panel that loads its own
    // shipment leaves the line out instead of showing a state nobody supplied.
    if (inputs_.row) {
        auto* caption = new ThemedText(u"quick-view-settlement-label"_s, [] { return AppType::caption(); });
        caption->setText(trText(u"تسوية التاجر"_s, u"Merchant Settlement"_s));
        rows.emplace_back(Row{caption, Stretch{},
                              merchantSettlementBadge(shipment, inputs_.settlementState, inputs_.settlementLoading)});
    }
    return quickSection(u"quick-view-money"_s, trText(u"المبالغ"_s, u"Amounts"_s),
                        Column{std::move(rows)}.spacing(AppSpace::s10).build());
}

}  // namespace tarvo
