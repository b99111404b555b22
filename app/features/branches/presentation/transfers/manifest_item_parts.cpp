/*
 * Builds the pieces a transfer manifest's item is shown with: a captioned value, a painted number
 * badge and a line of customer and amount. The badge and the line are created empty and filled
 * through setPosition and setItem, which may be called again with another item because each call
 * overwrites everything the widget shows.
 */
#include "features/branches/presentation/transfers/manifest_item_parts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/data/models/branch_shipment_models.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/transfers/branch_transfer_texts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int positionBadgeSide = 26;

}  // namespace

QWidget* manifestField(const QString& key, const QString& caption, const QString& value) {
    // The key goes on the column as a whole, and its two texts take the same key with "-label" and
    // "-value" added, so each part can be found by itself.
    return withKey(Column{styledText(key + u"-label"_s, caption, [] { return AppType::caption(); }),
                          styledText(
                              key + u"-value"_s, value, [] { return AppType::label(); }, 3)}
                       .spacing(AppSpace::s2)
                       .build(),
                   key);
}

PositionBadge::PositionBadge(QWidget* parent) : QWidget(parent) {
    setObjectName(u"manifest-item-position"_s);
    setFixedSize(positionBadgeSide, positionBadgeSide);
}

// The digits are painted, not held in a child label, so the accessible name has to carry the
// number and a repaint has to be requested here.
void PositionBadge::setPosition(int position) {
    position_ = position;
    setAccessibleName(QString::number(position));
    update();
}

void PositionBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::blue600, 0.12)));
    p.drawEllipse(rect());
    // The circle was filled without a pen to leave it no outline; the pen must be set again before
    // drawText, which would otherwise draw nothing.
    p.setPen(QColor::fromRgba(AppPalette::blue600));
    p.setFont(AppType::caption().toFont());
    p.drawText(rect(), Qt::AlignCenter, QString::number(position_));
}

ManifestItemDetails::ManifestItemDetails(const QString& keyPrefix, QWidget* parent)
    : QWidget(parent),
      customer_(styledText(keyPrefix + u"-customer"_s, QString(), [] { return AppType::secondary(); })),
      amount_(styledText(keyPrefix + u"-amount"_s, QString(), [] { return AppType::secondary(); })) {
    Row{Flex{1, customer_}, amount_}.spacing(AppSpace::s8).attachTo(this);
}

// An amount of 0 or less becomes an empty text, and an empty text hides its label, so nothing of
// an earlier item stays behind.
void ManifestItemDetails::setItem(const BranchTransferItem& item) {
    customer_->setText(transferCustomerLine(item.customerName, item.city));
    customer_->setVisible(!customer_->text().isEmpty());
    amount_->setText(item.amountToCollect > 0 ? AppCurrencyBuildContext().formatMoney(item.amountToCollect)
                                              : QString());
    amount_->setVisible(!amount_->text().isEmpty());
    // isVisibleTo(this) asks about the labels apart from this widget's own state. With isVisible,
    // a line hidden once would find its labels invisible too and never show again.
    setVisible(customer_->isVisibleTo(this) || amount_->isVisibleTo(this));
}

QString ManifestItemDetails::customerText() const { return customer_->text(); }
QString ManifestItemDetails::amountText() const { return amount_->text(); }

}  // namespace tarvo
