/*
 * Builds one courier's row from a snapshot: the dot's colour, the share delivered and the texts
 * are computed once from the courier, the given time and the language. Nothing here watches for
 * changes, so a newer position or another language needs a new row. The painted parts keep copies
 * of their values, while text styles are passed as functions.
 */
#include "features/dashboard/presentation/today/field_courier_row.h"

#include "core/localization/app_currency.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/data/models/field_courier.h"
#include "features/dashboard/presentation/today/couriers_in_field_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int courierDotSize = 10;
constexpr int deliveryBarHeight = 6;

// The colour is captured by value because painting happens after this function has returned.
QWidget* courierDot(quint32 colour) {
    return withKey(new PaintedArea(
                       [colour](QPainter& p, const QRectF& box) {
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor::fromRgba(colour));
                           p.drawEllipse(box);
                       },
                       QSize(courierDotSize, courierDotSize)),
                   u"field-courier-dot"_s);
}

// Paints a full-width track and, over it, the delivered share. The caller says which way to fill,
// since the painter works in plain left-to-right coordinates.
QWidget* deliveryBar(double filled, bool rightToLeft) {
    auto* bar = new PaintedArea([filled, rightToLeft](QPainter& p, const QRectF& box) {
        // Half the height gives fully rounded ends: at 6 pixels high the radius is 3.
        const qreal radius = box.height() / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(AppColors::borderColor()));
        p.drawRoundedRect(box, radius, radius);
        if (filled <= 0) return;
        QRectF done = box;
        // The share is capped at 1, so the fill can't run past the track. In a box 200 wide, 0.25
        // fills 50 pixels.
        done.setWidth(box.width() * std::min(filled, 1.0));
        // Moves the filled part to the right edge without changing its width, so in Arabic the bar
        // grows from right to left.
        if (rightToLeft) done.moveRight(box.right());
        p.setBrush(QColor::fromRgba(AppPalette::emerald500));
        p.drawRoundedRect(done, radius, radius);
    });
    // Only the height is fixed; the width comes from the column the bar stands in.
    bar->setFixedHeight(deliveryBarHeight);
    return bar;
}

// Takes the style as a function, so theme colours such as AppColors::textSubOn() are looked up
// when the style is asked for, not when the row is made.
ThemedText* courierText(const QString& key, const QString& text, std::function<TextStyle()> style) {
    auto* shown = new ThemedText(key, std::move(style));
    shown->setText(text);
    return shown;
}

}  // namespace

QWidget* fieldCourierRow(const FieldCourier& courier, const QDateTime& now, bool isEn) {
    const bool silent = courier.silentFor(now);
    // Silence is tested before the online flag, so a courier who is marked online but has gone
    // silent gets amber, not green.
    const quint32 dot = silent ? AppPalette::amber500 : courier.online ? AppPalette::emerald500 : AppPalette::slate400;
    const QString name = courier.name.isEmpty() ? (isEn ? u"Courier"_s : u"مندوب"_s) : courier.name;
    // The day's total is what was delivered plus what is still active: 12 delivered and 4 active
    // make 16, and the bar stands at 0.75.
    const qint64 total = courier.deliveredToday + courier.activeCount;
    auto* nameText = courierText(u"field-courier-name"_s, name, [] {
        TextStyle style = AppType::body();
        style.fontWeight = 600;
        return style;
    });
    // Uses the same silent flag as the dot, so an amber dot and an amber freshness line appear
    // together.
    auto* freshness = courierText(u"field-courier-freshness"_s, courierFreshness(courier.lastSeen, now, isEn), [silent] {
        return silent ? AppType::caption().withColor(AppPalette::amber500) : AppType::caption().withColor(AppColors::textSubOn());
    });
    auto* delivered = courierText(u"field-courier-delivered"_s, courierDeliveredOf(courier.deliveredToday, total, isEn),
                                  [] { return AppType::secondary(); });
    auto* cash = courierText(u"field-courier-cash"_s,
                             (isEn ? u"Holds "_s : u"عهدة "_s) + AppCurrency::format(courier.cashOnHand, {.isEn = isEn}),
                             [] { return AppType::secondary(); });
    cash->setHorizontalAlignment(Qt::AlignTrailing);
    // A courier with nothing delivered and nothing active would divide zero by zero; 0 leaves the
    // track empty instead. The casts matter too, as whole-number division would give 0 for every
    // share below the full one.
    const double filled = total > 0 ? double(courier.deliveredToday) / double(total) : 0;
    // The three text columns share the width 4:4:3. The bar's direction follows the language
    // passed in, English filling from the left.
    return withKey(Row{Align{Qt::AlignVCenter, courierDot(dot)},
                       Flex{4, Column{nameText, freshness}.spacing(AppSpace::s2)},
                       Flex{4, Column{delivered, deliveryBar(filled, !isEn)}.spacing(AppSpace::s4)},
                       Flex{3, Align{Qt::AlignVCenter, cash}}}
                       .spacing(AppSpace::s12)
                       .build(),
                   u"field-courier-row"_s);
}

}  // namespace tarvo
