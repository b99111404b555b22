/*
 * Shows one inbound request as an expandable card: a header with title, date and status, and item
 * lines that exist only while the card is open. setRequest stores the request and fills the
 * header, and drawItems later builds the lines from those stored values, either during a binding
 * or when the user toggles the row. The toggle is then passed to the callback with the request's
 * id, so the owner can remember the open state and give it back to setRequest.
 */
#include "features/fulfillment/presentation/screens/admin/receiving_request_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/expandable_row.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal receivingBadgeTint = 0.12;

// The button's label depends on whether units are still due: 4 received of 10 expected reads
// "Receive", while 10 of 10, or 12 of 10, reads "Received". The button is given an empty press
// handler, so it only displays the state. The index goes into the keys to keep the parts of
// different lines apart.
QWidget* receivingItemLine(int index, const QString& name, const FulfillmentInboundItem& item) {
    auto* title = fulfillmentLine(u"receiving-item-%1-name"_s.arg(index), [] { return AppType::body(); });
    title->setText(name);
    auto* progress = fulfillmentLine(u"receiving-item-%1-progress"_s.arg(index), &fulfillmentSecondaryStyle);
    progress->setText(receivingProgressText(item.expectedQuantity, item.receivedQuantity));
    const bool waiting = item.receivedQuantity < item.expectedQuantity;
    auto* receive = withKey(new AppButton(waiting ? trText(u"استلام"_s, u"Receive"_s) : trText(u"تم الاستلام"_s, u"Received"_s),
                                          {}, AppButtonVariant::secondary),
                            u"receiving-item-%1-receive"_s.arg(index));
    receive->setCompact(true);
    receive->setIcon(materialIcon(u"check"_s, [] { return AppColors::textSubOn(); }));
    return Row{Flex{1, Column{title, progress}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, receive}}
        .spacing(AppSpace::s12)
        .build();
}

}  // namespace

// row_ is created in the body and not in the initializer list because it needs the finished
// header, which in turn needs the labels and the chip. The regions and labels are made once here;
// later bindings change only their contents.
ReceivingRequestCard::ReceivingRequestCard(std::function<void(const QString&, bool)> onToggled, QWidget* parent)
    : View(parent),
      title_(fulfillmentLine(u"receiving-request-title"_s, &fulfillmentBoldStyle, 1)),
      date_(fulfillmentLine(u"receiving-request-date"_s, &fulfillmentSecondaryStyle, 1)),
      status_(withKey(new AppStatusChip, u"receiving-request-status"_s)),
      items_(withKey(new RebuiltRegion, u"receiving-request-items"_s)) {
    status_->setDense(true);
    const auto blue = [] { return AppPalette::blue600; };
    auto* badge = fulfillmentIconBadge(u"download"_s, blue, [] { return color_space::withOpacity(AppPalette::blue600, receivingBadgeTint); });
    auto* header = Row{Align{Qt::AlignVCenter, badge}, Flex{1, Column{title_, date_}.spacing(AppSpace::s2)},
                       Align{Qt::AlignVCenter, status_}}
                       .spacing(AppSpace::s12)
                       .build();
    row_ = new ExpandableRow(u"receiving-request-row"_s, header, items_);
    // The lines are built on opening and dropped on closing, before the owner hears of it.
    // request_.id is read at the moment of the toggle and not captured, so a card bound again to
    // another request reports the one it shows now. An empty callback is skipped.
    row_->setOnToggled([this, onToggled = std::move(onToggled)](bool expanded) {
        items_->setContent(expanded ? drawItems() : nullptr);
        if (onToggled) onToggled(request_.id, expanded);
    });
    auto* frame = new CardFrame;
    Column{row_}.padding(AppSpace::s12).attachTo(frame);
    Column{frame}.attachTo(this);
}

// The members are stored first because drawItems reads them. The caller's expanded flag decides
// the open state, so a card taken over from another request does not keep that request's state.
void ReceivingRequestCard::setRequest(const FulfillmentInboundRequest& request, const QHash<QString, QString>& productNames,
                                      bool expanded) {
    request_ = request;
    productNames_ = productNames;
    setObjectName(u"receiving-request-"_s + request.id);
    title_->setText(fulfillmentRequestTitle(request.id));
    date_->setText(receivingDateText(request.createdAt));
    // Any status other than pending is shown as in progress, in both the label and the colour.
    const bool pending = request.status == InboundRequestStatus::pending;
    status_->setLabel(pending ? trText(u"منتظر"_s, u"Waiting"_s) : trText(u"جاري"_s, u"In progress"_s));
    status_->setColor(pending ? AppPalette::orange500 : AppPalette::blue600);
    // Lines of the previous request are replaced here even when the card stays open; a closed card
    // gets nullptr and so holds no lines.
    items_->setContent(expanded ? drawItems() : nullptr);
    row_->setExpanded(expanded);
    const QString name = title_->text() + u" · "_s + date_->text() + u" · "_s + status_->label();
    setAccessibleName(name);
    // The header is looked up by object name, which must match the key given to the ExpandableRow
    // in the constructor plus "-header". If no such child is found, only the card itself carries
    // the accessible name.
    if (auto* bar = row_->findChild<QWidget*>(u"receiving-request-row-header"_s)) bar->setAccessibleName(name);
}

// The open state comes from the row itself, so a language change leaves an open card open and
// rebuilds its lines in the new language.
void ReceivingRequestCard::retranslateUi() { setRequest(request_, productNames_, row_->isExpanded()); }

// The closing note is appended after the items whatever their number, so an open card has content
// even when the request has no item list. That is why there is no empty case here, unlike a list
// made of items alone.
QWidget* ReceivingRequestCard::drawItems() const {
    std::vector<LayoutItem> lines;
    int index = 0;
    for (const FulfillmentInboundItem& item : request_.items.value_or(QList<FulfillmentInboundItem>()))
        lines.emplace_back(receivingItemLine(index++, productNames_.value(item.productId, fulfillmentMissingProductText()), item));
    auto* note = fulfillmentLine(u"receiving-request-note"_s, [] {
        return AppType::caption().withColor(AppColors::textSubOn());
    });
    note->setText(trText(u"يغلق الطلب تلقائيا بعد استلام كل الكميات المتوقعة."_s,
                         u"The request closes by itself once every expected quantity is received."_s));
    lines.emplace_back(note);
    return Column{std::move(lines)}.spacing(AppSpace::s8).build();
}

}  // namespace tarvo
