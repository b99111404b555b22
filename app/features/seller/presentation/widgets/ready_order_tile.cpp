/*
 * Shows one order as a row and reports the tick the user asks for without changing its own state.
 * setOrder stores the order and the tick, then fills the texts through retranslateUi, which can
 * run again later from the stored order. Both the box and the row call onTicked_ with the wanted
 * state; the shown tick moves only when the owner calls setOrder again.
 */
#include "features/seller/presentation/widgets/ready_order_tile.h"

#include "core/localization/app_currency_build_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QCheckBox>

namespace tarvo {

namespace {

constexpr int readyAmountWeight = 800;

}  // namespace

ReadyOrderTile::ReadyOrderTile(std::function<void(const SellerOrderBrief&, bool)> onTicked, QWidget* parent)
    : View(parent),
      onTicked_(std::move(onTicked)),
      tick_(withKey(new QCheckBox, u"ready-order-tick"_s)),
      title_(new ThemedText(u"ready-order-title"_s, [] { return AppType::body(); })),
      reference_(new ThemedText(u"ready-order-reference"_s, [] { return AppType::caption(); })),
      amount_(new ThemedText(u"ready-order-amount"_s, [] {
          TextStyle style = AppType::body();
          style.fontWeight = readyAmountWeight;
          return style;
      })) {
    // The box shows the page's tick until the page binds the row again.
    connect(tick_, &QCheckBox::clicked, this, [this](bool checked) {
        // Qt has already flipped the box when clicked arrives, so the stored tick is put back,
        // while `checked` still carries the wanted state. setChecked does not emit clicked, so
        // this does not call itself.
        tick_->setChecked(ticked_);
        if (onTicked_) onTicked_(order_, checked);
    });
    tapToOpen(this, [this] {
        // A tap on the row has no checked state of its own, so it asks for the opposite of the
        // stored tick.
        if (onTicked_) onTicked_(order_, !ticked_);
    });
    reference_->setHorizontalAlignment(Qt::AlignTrailing);
    Row{tick_, Flex{1, Column{title_, reference_}.spacing(AppSpace::s2)}, amount_}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s8, AppSpace::s6)
        .attachTo(this);
}

void ReadyOrderTile::setOrder(const SellerOrderBrief& order, bool ticked) {
    order_ = order;
    ticked_ = ticked;
    setObjectName(u"ready-order-"_s + order.id);
    tick_->setChecked(ticked);
    retranslateUi();
}

void ReadyOrderTile::retranslateUi() {
    const QString title = order_.customerName.value_or(QString()) + u" · "_s + order_.city.value_or(QString());
    title_->setText(title);
    tick_->setAccessibleName(title + u' ' + order_.trackingNumber);
    QString reference = order_.trackingNumber;
    if (order_.externalReference) reference += u"  ·  "_s + *order_.externalReference;
    reference_->setText(reference);
    amount_->setText(AppCurrencyBuildContext().formatMoney(order_.amountToCollect));
}

}  // namespace tarvo
