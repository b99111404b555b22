/*
 * Keeps the variant and the compact flag and turns them into a look for PaintedButton. Expansion
 * is separate and touches only the size policy.
 */
#include "core/widgets/buttons/app_button.h"

#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"

namespace tarvo {

AppButton::AppButton(const QString& label, std::function<void()> onPressed, AppButtonVariant variant,
                     QWidget* parent)
    : PaintedButton(parent), variant_(variant) {
    setText(label);
    setAccessibleName(label);
    setOnPressed(std::move(onPressed));
    applyLook();
}

void AppButton::setVariant(AppButtonVariant variant) {
    variant_ = variant;
    applyLook();
}

void AppButton::setCompact(bool compact) {
    compact_ = compact;
    applyLook();
}

void AppButton::setExpand(bool expand) {
    expand_ = expand;
    QSizePolicy policy = sizePolicy();
    // Maximum lets the button shrink below its size hint but not grow past it.
    policy.setHorizontalPolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    setSizePolicy(policy);
}

void AppButton::applyLook() {
    // The function holds copies of both values, so each setter must call applyLook() again.
    setLook([variant = variant_, compact = compact_] { return appButtonLook(variant, compact); });
}

}  // namespace tarvo
