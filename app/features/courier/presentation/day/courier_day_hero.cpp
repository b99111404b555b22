/*
 * Builds the day summary once, in the constructor, from a set of inputs, and afterwards changes
 * only its arrangement and its painting. The figures become tiles through tilesOf and summaryItem,
 * and the status line, alert, buttons, hint and commission are stacked under them in one column.
 * The tiles and the button layout are kept as members because arrange, run at construction and on
 * each resize, sets the tile widths and the buttons' direction from the current width. Nothing
 * here updates a figure in place, so new figures need a new summary.
 */
#include "features/courier/presentation/day/courier_day_hero.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_card_texts.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <algorithm>

namespace tarvo {

using color_space::withOpacity;

namespace {

constexpr int tileSpacing = 6;
constexpr int tileRunSpacing = 8;
constexpr int buttonHeight = 52;
constexpr int buttonsRowGap = 10;
constexpr int buttonsColumnGap = 8;
constexpr int busySpinnerSize = 18;
constexpr int tileIconSize = 20;
constexpr qreal tileLabelSize = 11;

// One figure of the summary, ready to show: the value is already formatted, while the label keeps
// both languages. The key is also the stem of the object names, so "courier-day-done" gives
// "courier-day-done-value" and "courier-day-done-label".
struct Tile {
    QString key;
    QString ar;
    QString en;
    QString value;
    QString icon;
    quint32 colour;
};

QWidget* summaryItem(const Tile& tile) {
    auto* value = courierText(tile.key + u"-value"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 17, .fontWeight = 800};
    });
    // The value is set as a finished string; only the label below is bound to its two languages.
    value->setText(tile.value);
    auto* label = bindText(courierText(tile.key + u"-label"_s,
                                       [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = tileLabelSize}; }),
                           bilingual(tile.ar, tile.en));
    // Copied out because the tile is a reference to a temporary list's element, and the icon's
    // colour function may be called after that list is gone.
    const quint32 colour = tile.colour;
    auto* content = Column{courierIcon(tile.icon, tileIconSize, [colour] { return colour; }), value, label}
                        .spacing(AppSpace::s4)
                        .build();
    return withKey(courierTintedBox(content, colour, 0.07, 0.18, AppRadius::rMedium, QMargins(10, 10, 10, 10)), tile.key);
}

QList<Tile> tilesOf(const CourierDayStats& stats) {
    // The required collection and the remaining count do not depend on the report and show a
    // number even without it. The other four show a dash until it is there, so a missing report is
    // not taken for a real zero.
    const bool report = stats.hasReport;
    return {
        {u"courier-day-total"_s, u"شحنات اليوم"_s, u"Today's Shipments"_s, courierDayFigure(stats.total, report),
         u"inventory_2"_s, AppPalette::blue600},
        {u"courier-day-cod"_s, u"التحصيل المطلوب"_s, u"Required COD"_s,
         AppCurrencyBuildContext().formatMoney(stats.expectedCod), u"payments"_s, AppPalette::cyan500},
        {u"courier-day-done"_s, u"تم التسليم"_s, u"Delivered"_s, courierDayFigure(stats.done, report),
         u"check_circle"_s, AppPalette::emerald500},
        {u"courier-day-active"_s, u"المتبقي"_s, u"Remaining"_s, QString::number(stats.active), u"pending_actions"_s,
         AppPalette::sky500},
        {u"courier-day-returned"_s, u"مرتجعات"_s, u"Returns"_s, courierDayFigure(stats.returned, report),
         u"assignment_return"_s, AppPalette::red500},
        {u"courier-day-cash"_s, u"عهدة الكاش الحالية"_s, u"Current Cash Custody"_s,
         courierDayMoney(stats.cashInHand, report), u"account_balance_wallet"_s, AppPalette::amber500},
    };
}

// The theme colours are read when the look is made, not through a function as for the texts. The
// closing 0 is a fully transparent colour, so an offline chip has no tint of its own.
CourierChip::Look onlineLook(bool online) {
    if (online) return {u"circle"_s, AppPalette::emerald500, AppColors::textOn(), AppPalette::emerald500,
                        withOpacity(AppPalette::emerald500, 0.12)};
    return {u"radio_button_unchecked"_s, AppPalette::slate400, AppColors::textOn(), AppColors::borderColor(), 0};
}

}  // namespace

// The parameter is moved into the member first, so the body must read inputs_; the moved-from
// parameter no longer holds the callbacks and texts.
CourierDayHero::CourierDayHero(CourierDayHeroInputs inputs, QWidget* parent)
    : View(parent), inputs_(std::move(inputs)) {
    setObjectName(u"courier-day-hero"_s);
    auto* title = bindText(courierText(u"courier-day-title"_s,
                                       [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 20, .fontWeight = 800}; }),
                           bilingual(u"ملخص عمليات اليوم"_s, u"Today's Operations Summary"_s));
    // The label function captures this copy and not the object, so it depends on nothing but the
    // value the chip was built with.
    const bool online = inputs_.online;
    chip_ = new CourierChip(u"courier-online-chip"_s,
                            [online] { return online ? trText(u"متصل"_s, u"Online"_s) : trText(u"غير متصل"_s, u"Offline"_s); },
                            inputs_.onToggleOnline);
    chip_->setSelected(online, onlineLook(online));
    // While a change runs the chip stays in place but cannot be pressed, and the spinner beside it
    // shows why.
    chip_->setEnabled(!inputs_.busy);
    auto* busy = withKey(new ProgressSpinner(busySpinnerSize, 2, AppPalette::blue600), u"courier-online-busy"_s);

    std::vector<LayoutItem> tiles;
    for (const Tile& tile : tilesOf(inputs_.stats)) {
        // The same widget goes to two places: the wrap lays it out, and tiles_ keeps a plain
        // pointer so that arrange can set its width.
        tiles_.append(summaryItem(tile));
        tiles.emplace_back(tiles_.last());
    }

    const QString statusLine = courierReportStatusLine(inputs_.stats);
    auto* status = courierText(u"courier-day-report-status"_s,
                               [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 2);
    status->setText(statusLine);

    auto* alertText = courierText(u"courier-day-alert-text"_s,
                                  [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13}; }, 2);
    alertText->setText(inputs_.alertText);
    auto* alert = withKey(courierTintedBox(Row{Align{Qt::AlignTop, courierIcon(u"notifications"_s, 18,
                                                                              [] { return AppPalette::sky500; })},
                                               Flex{1, alertText}}
                                               .spacing(AppSpace::s8)
                                               .build(),
                                           AppPalette::sky500, 0.08, 0.22, AppRadius::rMedium, QMargins(12, 10, 12, 10)),
                          u"courier-day-alert"_s);

    auto* start = courierFilledButton(u"courier-start-route"_s, bilingual(u"بدء خط السير"_s, u"Start Route"_s),
                                      u"navigation"_s, AppPalette::blue600, buttonHeight, 15, inputs_.onStartRoute);
    auto* support = courierOutlinedButton(u"courier-day-support"_s, bilingual(u"مساعدة"_s, u"Support"_s),
                                          u"support_agent"_s, std::nullopt, buttonHeight, 15, inputs_.onSupport);
    auto* buttonsHost = new QWidget;
    buttons_ = new QBoxLayout(QBoxLayout::LeftToRight, buttonsHost);
    buttons_->setContentsMargins(0, 0, 0, 0);
    // The stretches give the start button two thirds of the free width. In a room of 360 the gap
    // of 10 leaves 350, about 233 for start and 117 for support, as far as their minimum widths
    // allow.
    buttons_->addWidget(start, 2);
    buttons_->addWidget(support, 1);

    auto* hint = bindText(courierText(u"courier-start-route-hint"_s,
                                      [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 3),
                          bilingual(u"مفيش شحنات معاك دلوقتي. الزرار هيشتغل أول ما يتحط عليك شحنات."_s,
                                    u"No active shipments on your route yet. The button activates once shipments are assigned to you."_s));
    hint->setHorizontalAlignment(Qt::AlignHCenter);
    // The stretches at both ends keep the icon and the text together in the middle of the row.
    auto* hintRow = withKey(
        Row{Stretch{}, courierIcon(u"info"_s, 16, [] { return AppColors::textSubOn(); }), Flex{0, hint}, Stretch{}}
            .spacing(AppSpace::s6)
            .build(),
        u"courier-start-route-hint-row"_s);

    auto* commission = courierText(u"courier-day-commission"_s, [] {
        return TarvoFonts::Options{.color = AppPalette::emerald500, .fontSize = 14, .fontWeight = 700};
    });
    commission->setText(courierCommissionLine(inputs_.stats));
    commission->setHorizontalAlignment(Qt::AlignHCenter);

    Column{Row{Flex{1, title}, chip_, busy}.spacing(AppSpace::s8),
           Key{u"courier-day-tiles"_s, Wrap{std::move(tiles)}.spacing(tileSpacing, tileRunSpacing)},
           status,
           alert,
           buttonsHost,
           hintRow,
           commission}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(this);
    // Only once they have a parent: a parentless widget made visible opens as a window of its own and
    // takes the activation (and the keyboard focus) from the workspace on every redraw.
    busy->setVisible(inputs_.busy);
    // The status line and the hint are always built and then hidden when they do not apply; a
    // hidden widget takes no room in a Qt layout.
    status->setVisible(!statusLine.isEmpty());
    // The missing start action is itself the sign that there is no shipment, so no separate flag
    // has to agree with it.
    hintRow->setVisible(!inputs_.onStartRoute);
    // Gives the tiles a width before the first resize event arrives. It needs buttons_ and tiles_,
    // so it has to follow their creation.
    arrange(width());
}

int CourierDayHero::tileWidthFor(int width) {
    // At 700 the width is (700 - 36) / 7 = 94, and six such tiles with five gaps of 6 take 594, so
    // they fit one row. At 699 it is (699 - 10) / 2 = 344: two tiles and a gap take 694 and a
    // third must wrap. The lower bound of 0 matters for very narrow rooms, as Qt does not accept
    // negative widths.
    return std::max(0, width >= oneRowFrom ? (width - 36) / 7 : (width - 10) / 2);
}

// The layout's direction is the only record of the arrangement. Qt mirrors a left-to-right row by
// itself in a right-to-left interface without changing this value.
bool CourierDayHero::buttonsSideBySide() const { return buttons_->direction() != QBoxLayout::TopToBottom; }

void CourierDayHero::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    arrange(width());
}

void CourierDayHero::arrange(int width) {
    // Both thresholds are compared with the room inside the column's padding, not with the full
    // width of the widget.
    const int room = width - 2 * AppSpace::s16;
    tileWidth_ = tileWidthFor(room);
    for (QWidget* tile : tiles_) tile->setFixedWidth(tileWidth_);
    const bool sideBySide = room >= sideBySideFrom;
    // Must be worked out before setDirection, since buttonsSideBySide reads the direction that
    // call overwrites.
    const bool changed = sideBySide != buttonsSideBySide();
    buttons_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    buttons_->setSpacing(sideBySide ? buttonsRowGap : buttonsColumnGap);
    if (changed) updateGeometry();  // the height the summary needs changes with the arrangement
}

void CourierDayHero::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border is 1 wide and centred on the path, so an inset of half that keeps it inside the
    // widget: at the left edge it covers 0 to 1.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // The tint starts at the top corner where reading begins and fades towards the opposite bottom
    // corner, so it is mirrored for right-to-left.
    QLinearGradient gradient(rightToLeft ? box.topRight() : box.topLeft(), rightToLeft ? box.bottomLeft() : box.bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(withOpacity(AppPalette::blue600, 0.12)));
    gradient.setColorAt(1, QColor::fromRgba(AppColors::cardSurface()));
    painter.fillPath(path, gradient);
    // Drawn after the fill, so that the border lies over the fill's edge.
    painter.setPen(QPen(QColor::fromRgba(withOpacity(AppPalette::blue600, 0.30)), 1));
    painter.drawPath(path);
}

}  // namespace tarvo
