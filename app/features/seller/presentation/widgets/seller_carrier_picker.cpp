/*
 * Offers carriers in a drop-down and reports the id of the one the user picks, with a button
 * beside it for a new carrier. The owner fills the box through setCarriers, and a pick goes back
 * through onChosen_. The picker keeps no record of the choice beyond the box's current item, so
 * the owner calls setCarriers again to correct or confirm it.
 */
#include "features/seller/presentation/widgets/seller_carrier_picker.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int carrierPickerIconSize = 18;

}  // namespace

SellerCarrierPicker::SellerCarrierPicker(const QString& key, TextSource label,
                                         std::function<void(const QString& id)> onChosen,
                                         std::function<void()> onNewCarrier, QWidget* parent)
    : View(parent),
      box_(withKey(new QComboBox, key + u"-box"_s)),
      newCarrier_(bindText(withKey(new AppButton({}, std::move(onNewCarrier), AppButtonVariant::tertiary),
                                   key + u"-new"_s),
                           u"شركة جديدة"_s, u"New carrier"_s)),
      onChosen_(std::move(onChosen)) {
    setObjectName(key);
    newCarrier_->setIcon(materialIcon(u"add"_s, [] { return AppColors::textOn(); }));
    newCarrier_->setCompact(true);
    // The box takes its width from the minimum length below and not from its longest item, so a
    // long carrier name does not widen the page.
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box_->setMinimumContentsLength(12);
    // activated is emitted when the user picks an item, even the current one again, and not when
    // code sets the index. filling_ also holds the callback back while setCarriers rebuilds the
    // list.
    connect(box_, &QComboBox::activated, this, [this](int index) {
        if (!filling_ && onChosen_) onChosen_(box_->itemData(index).toString());
    });
    auto* icon = new TintedIconView(materialIcon(u"local_shipping"_s, [] { return AppColors::textSubOn(); }),
                                    carrierPickerIconSize, [] { return AppColors::textSubOn(); });
    auto* caption = bindLabel(new QLabel, box_, std::move(label));
    caption->setWordWrap(true);
    Column{Row{icon, Flex{1, caption}}.spacing(AppSpace::s6),
           Row{Flex{1, box_}, newCarrier_}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s6)
        .attachTo(this);
    retranslateUi();
}

void SellerCarrierPicker::setCarriers(const QList<SellerCarrier>& carriers, const std::optional<QString>& chosenId) {
    filling_ = true;
    box_->clear();
    for (const SellerCarrier& carrier : carriers) box_->addItem(carrier.name, carrier.id);
    // Set explicitly because filling an empty box may select its first item. No chosen id, or one
    // that findData does not find, gives -1, which shows the placeholder.
    box_->setCurrentIndex(chosenId ? box_->findData(*chosenId) : -1);
    filling_ = false;
}

void SellerCarrierPicker::retranslateUi() {
    box_->setPlaceholderText(trText(u"اختار شركة الشحن"_s, u"Choose the carrier"_s));
}

}  // namespace tarvo
