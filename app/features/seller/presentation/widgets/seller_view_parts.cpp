/*
 * Supplies the small visual pieces the seller pages share: the colour for a delivery rate, a
 * painted bar and a choice chip. rateBar limits the fraction and sets the size, then RateBar does
 * the painting and asks for its colour on each paint that has something to fill. A chip starts
 * outlined and unchecked, and markSellerChoice then moves it between the two looks.
 */
#include "features/seller/presentation/widgets/seller_view_parts.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

namespace {

// Filled from the side the text starts on, so a right-to-left page fills it from the right.
class RateBar : public QWidget {
public:
    RateBar(double filled, std::function<quint32()> colour) : filled_(filled), colour_(std::move(colour)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        const qreal radius = box.height() / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(AppColors::borderColor()));
        p.drawRoundedRect(box, radius, radius);
        // At zero only the border-coloured track is drawn and the colour function is not called.
        if (filled_ <= 0) return;
        const qreal width = box.width() * filled_;
        // On a bar 100 wide with filled_ at 0.25 the fill is 25 wide, starting at 0 when reading
        // left to right and at 75 when reading right to left.
        const QRectF fill(isRightToLeft() ? box.right() - width : box.left(), box.top(), width, box.height());
        p.setBrush(QColor::fromRgba(colour_()));
        p.drawRoundedRect(fill, radius, radius);
    }

private:
    // Expected within 0..1, because paintEvent does not limit it; rateBar clamps before
    // constructing.
    double filled_;
    std::function<quint32()> colour_;
};

}  // namespace

// The limits are tested from the highest down and are inclusive: 80 is green, 79.9 amber, 60
// amber, 59.9 red.
quint32 deliveryRateColour(std::optional<double> rate) {
    if (!rate) return AppColors::textSubOn();
    if (*rate >= 80) return AppPalette::emerald500;
    if (*rate >= 60) return AppPalette::amber500;
    return AppPalette::red500;
}

// The bar is returned without a parent, so the caller has to place it in a layout or own it.
QWidget* rateBar(double fraction, std::function<quint32()> colour, int height, const QString& key) {
    auto* bar = new RateBar(std::clamp(fraction, 0.0, 1.0), std::move(colour));
    bar->setFixedHeight(height);
    bar->setMinimumWidth(height * 4);
    if (!key.isEmpty()) bar->setObjectName(key);
    return bar;
}

AppButton* sellerChoiceChip(const QString& key, std::function<void()> onPressed) {
    auto* chip = withKey(new AppButton({}, std::move(onPressed), AppButtonVariant::secondary), key);
    chip->setCompact(true);
    chip->setCheckable(true);
    return chip;
}

// Changes this one chip only, so when a choice moves, the chip that loses it needs its own call
// with false.
void markSellerChoice(AppButton* chip, bool chosen) {
    chip->setChecked(chosen);
    chip->setVariant(chosen ? AppButtonVariant::primary : AppButtonVariant::secondary);
}

}  // namespace tarvo
