/*
 * Filters the loaded orders by the search text and edits a set of picked ids that the owner holds.
 * orders_ keeps the full list and shown_ the matching part, which feeds the lazy rows and "Select
 * all". A tick from a row or from "Select all" changes the set, refreshes the rows and the box
 * through pickedChanged, and then tells the owner. The owner calls pickedChanged itself after
 * changing the set, and that path does not call back.
 */
#include "features/seller/presentation/widgets/ready_orders_picker.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "features/seller/presentation/widgets/ready_order_tile.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

QList<SellerOrderBrief> matchingReadyOrders(const QList<SellerOrderBrief>& orders, const QString& search) {
    // Both sides are lowered and the search is trimmed, so "  CAI " becomes "cai" and finds
    // "Cairo". Spaces inside the search still count.
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty()) return orders;
    QList<SellerOrderBrief> matching;
    const auto holds = [&needle](const QString& text) { return text.toLower().contains(needle); };
    for (const SellerOrderBrief& order : orders)
        if (holds(order.trackingNumber) || holds(order.externalReference.value_or(QString())) ||
            holds(order.customerName.value_or(QString())) || holds(order.city.value_or(QString())))
            matching.append(order);
    return matching;
}

// `picked` is held by reference and must outlive this widget; changes made here are at once
// visible to its owner.
ReadyOrdersPicker::ReadyOrdersPicker(QSet<QString>& picked, std::function<void()> onPickedChanged, QWidget* parent)
    : View(parent),
      picked_(picked),
      onPickedChanged_(std::move(onPickedChanged)),
      shown_([](const SellerOrderBrief& order) { return order.id; }),
      card_(withKey(new AppSectionCard, u"ready-orders-card"_s)),
      search_(withKey(new QLineEdit, u"ready-orders-search"_s)),
      selectAll_(bindText(withKey(new QCheckBox, u"ready-orders-select-all"_s), u"اختار الكل"_s, u"Select all"_s)),
      rows_(withKey(new LazyList, u"ready-orders-rows"_s)) {
    bindText(search_, &QLineEdit::setPlaceholderText, u"دور بالبوليصة أو الاسم أو المحافظة"_s,
             u"Search waybill, name or governorate"_s);
    bindToolTip(search_, u"دور بالبوليصة أو الاسم أو المحافظة"_s, u"Search waybill, name or governorate"_s);
    search_->addAction(themedGlyphIcon(AppGlyph::search, [] { return AppColors::textSubOn(); }),
                       QLineEdit::LeadingPosition);
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this] { refilter(); });
    selectAll_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // clicked comes from the user and not from setChecked, so the updates in refilter and
    // pickedChanged cannot start a mass tick.
    connect(selectAll_, &QCheckBox::clicked, this, [this](bool checked) {
        // Goes over the shown orders only: with 10 loaded and 3 matching the search, 3 ids are
        // added or removed and the other 7 keep their state.
        for (const SellerOrderBrief& order : shown_.items()) {
            if (checked)
                picked_.insert(order.id);
            else
                picked_.remove(order.id);
        }
        pickedChanged();
        if (onPickedChanged_) onPickedChanged_();
    });
    rows_->setModel(&shown_);
    rows_->setRows<ReadyOrderTile>(
        [this] {
            return new ReadyOrderTile([this](const SellerOrderBrief& order, bool ticked) { tick(order.id, ticked); });
        },
        [this](ReadyOrderTile& tile, int row) {
            const SellerOrderBrief& order = shown_.at(row);
            tile.setOrder(order, picked_.contains(order.id));
        });
    card_->setChild(Column{search_, selectAll_, rows_}.spacing(AppSpace::s8).build());
    Column{card_}.attachTo(this);
    retranslateUi();
}

void ReadyOrdersPicker::setOrders(QList<SellerOrderBrief> orders) {
    orders_ = std::move(orders);
    // The title counts the loaded orders, not the matching ones, so it is refreshed here and not
    // on a search.
    retranslateUi();
    // Text already in the search box applies to the new orders too. The picked ids are left as
    // they are.
    refilter();
}

void ReadyOrdersPicker::pickedChanged() {
    shown_.setItems(shown_.items());  // the rows in view show the new ticks
    selectAll_->setChecked(everyShownPicked());
}

void ReadyOrdersPicker::retranslateUi() { card_->setTitle(readyOrdersTitle(orders_.size())); }

void ReadyOrdersPicker::refilter() {
    shown_.setItems(matchingReadyOrders(orders_, search_->text()));
    selectAll_->setChecked(everyShownPicked());
}

void ReadyOrdersPicker::tick(const QString& id, bool ticked) {
    if (ticked)
        picked_.insert(id);
    else
        picked_.remove(id);
    pickedChanged();
    if (onPickedChanged_) onPickedChanged_();
}

bool ReadyOrdersPicker::everyShownPicked() const {
    // With no rows the loop below would find nothing unpicked and return true, leaving "Select
    // all" ticked over an empty list.
    if (shown_.count() == 0) return false;
    for (const SellerOrderBrief& order : shown_.items())
        if (!picked_.contains(order.id)) return false;
    return true;
}

}  // namespace tarvo
