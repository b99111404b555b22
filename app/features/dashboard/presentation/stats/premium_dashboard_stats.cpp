/*
 * Draws the shipment ring with its legend and, outside seller mode, the financial card, and keeps
 * one highlighted group in step across ring, legend and connector. New inputs, a language change
 * or a resize that crosses a layout limit make rebuild replace all the content. Hovering or
 * tapping goes through setHighlighted, which updates the parts in place without a rebuild. The
 * connector needs final positions, so measureConnector runs from a zero timer, once the layout has
 * had its turn. Status numbers double as positions in segments_ and legend_, so both lists must
 * stay in status order from 0.
 */
#include "features/dashboard/presentation/stats/premium_dashboard_stats.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_surfaces.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_stat_card.h"
#include "features/dashboard/presentation/stats/shipment_ring_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QComboBox>
#include <cmath>

namespace tarvo {

namespace {

// Compared with the block's whole width, whereas compactBelow is compared with the analytics
// card's inner width.
constexpr int sideBySideFrom = 980;
constexpr int compactBelow = 720;
constexpr int cardGap = 20;
constexpr int cardPadding = 20;
constexpr int chipSpacing = 8;
constexpr int legendGap = 14;
constexpr int ringChipsGap = 24;
constexpr int chartTopPadding = 8;
constexpr double ringPointOutset = 14;

struct RingMeasures {
    int side;
    int band;
    int centreWidth;
};
// The band is taller than the ring's side: 232 over 208 leaves 12 pixels above and below, 252 over
// 224 leaves 14.
RingMeasures ringMeasures(bool compact) { return compact ? RingMeasures{208, 232, 112} : RingMeasures{224, 252, 118}; }

QString groupLabel(int status) {
    switch (status) {
    case 0: return trText(u"تم التسليم"_s, u"Delivered"_s);
    case 1: return trText(u"مع المندوب"_s, u"Out for Delivery"_s);
    case 2: return trText(u"داخل المخزن"_s, u"In Warehouse"_s);
    case 3: return trText(u"انتظار"_s, u"Pending"_s);
    // Any status outside 0 to 3 ends here, not just 4.
    default: return trText(u"مرتجع"_s, u"Returned"_s);
    }
}

// The analytics card's inner width for the block's own width: the cards share a row 2 to 1 when wide.
int analyticsInnerWidth(int width, bool wide) {
    // At 980 pixels side by side, (980 - 20) * 2 / 3 gives 640, and the padding leaves 600 before
    // the frame insets. That is under 720, so the two-card row starts out with the compact ring.
    const int card = wide ? (width - cardGap) * 2 / 3 : width;
    return card - 2 * cardPadding - CardFrame::frameInset.left() - CardFrame::frameInset.right();
}

QComboBox* periodSelector(const QString& rangeKey, const std::function<void(const QString&)>& onRangeChanged) {
    auto* selector = withKey(new QComboBox, u"shipment-period"_s);
    selector->addItem(trText(u"30 يوم"_s, u"30 Days"_s), u"30_days"_s);
    selector->addItem(trText(u"7 أيام"_s, u"7 Days"_s), u"7_days"_s);
    selector->addItem(trText(u"النهارده"_s, u"Today"_s), u"today"_s);
    // findData gives -1 for an unknown key, which becomes index 0, the 30 days.
    selector->setCurrentIndex(std::max(0, selector->findData(rangeKey)));
    selector->setAccessibleName(trText(u"الفترة"_s, u"Period"_s));
    // activated comes only from the user's choice, so setting the index above does not report a
    // change. The lambda keeps its own copy of the callback, which may be empty.
    QObject::connect(selector, &QComboBox::activated, selector, [selector, onRangeChanged](int index) {
        const QString key = selector->itemData(index).toString();
        if (!key.isEmpty() && onRangeChanged) onRangeChanged(key);
    });
    return selector;
}

}  // namespace

PremiumDashboardStats::PremiumDashboardStats(Json stats, double totalBalance, QString rangeKey,
                                             std::function<void(const QString&)> onRangeChanged, QWidget* parent)
    : View(parent),
      stats_(std::move(stats)),
      totalBalance_(totalBalance),
      rangeKey_(std::move(rangeKey)),
      onRangeChanged_(std::move(onRangeChanged)),
      content_(new RebuiltRegion) {
    setObjectName(u"premium-dashboard-stats"_s);
    // Must come before rebuild, which reads segments_[0] and makes one legend chip per segment.
    segments_ = ringSegments(stats_);
    Column{content_}.attachTo(this);
    rebuild();
}

void PremiumDashboardStats::setInputs(Json stats, double totalBalance, QString rangeKey) {
    stats_ = std::move(stats);
    totalBalance_ = totalBalance;
    rangeKey_ = std::move(rangeKey);
    segments_ = ringSegments(stats_);
    rebuild();
}

// The static empty value gives the returned reference something lasting to point at when the
// compact layout has no layer.
const std::optional<RingConnector>& PremiumDashboardStats::connector() const {
    static const std::optional<RingConnector> none;
    return connectorLayer_ ? connectorLayer_->connector() : none;
}

// The texts are fixed when the widgets are made, so a new language needs new widgets.
void PremiumDashboardStats::retranslateUi() { rebuild(); }

void PremiumDashboardStats::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    const int width = event->size().width();
    // Seller mode has no second card, so its analytics card takes the full width at every size.
    const bool wide = width >= sideBySideFrom && !BusinessTerms::isSeller();
    const bool compact = analyticsInnerWidth(width, wide) < compactBelow;
    // Most resize steps cross no limit and end here; the existing layout stretches by itself and
    // the period selector is not replaced under the user.
    if (wide == wide_ && compact == compact_) return;
    wide_ = wide;
    compact_ = compact;
    rebuild();
}

void PremiumDashboardStats::rebuild() {
    QWidget* analytics = analyticsCard();
    if (BusinessTerms::isSeller()) {
        content_->setContent(analytics);
    } else if (wide_) {
        content_->setContent(Row{Flex{2, Align{Qt::AlignTop, analytics}}, Space{cardGap}, Flex{1, Align{Qt::AlignTop, financialCard()}}}.build());
    } else {
        content_->setContent(Column{analytics, Space{cardGap}, financialCard()}.build());
    }
    // The new ring has neither segments nor centre text until this call, so it is needed even when
    // nothing is highlighted.
    showHighlight();
    // The highlight outlives the old widgets but its connector does not, so it is measured again
    // once the new ones have been laid out.
    if (highlighted_) {
        const int status = *highlighted_;
        QTimer::singleShot(0, this, [this, status] { measureConnector(status); });
    }
}

QWidget* PremiumDashboardStats::analyticsCard() {
    const qint64 total = ringWholeFigure(stats_, {"total_shipments", "total"});
    // At least 1, so a chip can work out its share of the total even when there are no shipments.
    const qint64 safeTotal = total > 0 ? total : 1;
    qint64 open = 0;
    // Counts out for delivery, in warehouse and pending; delivered and returned shipments are
    // closed.
    for (const RingSegment& segment : segments_)
        if (segment.status >= 1 && segment.status <= 3) open += segment.count;
    const qint64 delivered = segments_[0].count;
    // Rounded to a whole percent: 7 delivered of 9 is 77.8 and shows as 78%. A total of 0 gives 0
    // instead of a division by zero.
    const qint64 rate = total > 0 ? qRound64(double(delivered) * 100 / double(total)) : 0;

    const RingMeasures measures = ringMeasures(compact_);
    auto* ring = new ShipmentRingBox(measures.side, measures.centreWidth);
    ring->onHover = [this](std::optional<int> status) { setHighlighted(status); };
    ring->onLeave = [this] { setHighlighted(std::nullopt); };
    // A tap on the highlighted group clears it, and so does a tap that hits no group, since its
    // status is already none.
    ring->onTap = [this](std::optional<int> status) { setHighlighted(status == highlighted_ ? std::nullopt : status); };
    ring_ = ring;
    auto* band = new QWidget;
    band->setFixedHeight(measures.band);
    Center{ring}.attachTo(band);

    std::vector<LayoutItem> chips;
    legend_.clear();
    for (const RingSegment& segment : segments_) {
        auto* chip = new ShipmentLegendChip(segment.status, groupLabel(segment.status), segment.count, safeTotal);
        const int status = segment.status;
        chip->onEnter = [this, status] { setHighlighted(status); };
        chip->onLeave = [this, status] {
            // Only the chip that still owns the highlight may clear it; otherwise a leave arriving
            // after another chip's enter would wipe out the newer highlight.
            if (highlighted_ == status) setHighlighted(std::nullopt);
        };
        chip->onTap = [this, status] { setHighlighted(highlighted_ == status ? std::nullopt : std::optional<int>(status)); };
        legend_ << chip;
        chips.emplace_back(chip);
    }
    const Column chipsAndLegend{
        Wrap{shipmentSummaryChip(u"shipment-delivery-rate"_s, AppPalette::emerald500, trText(u"نسبة التسليم"_s, u"Delivery Rate"_s),
                                 QString::number(rate) + u'%'),
             shipmentSummaryChip(u"shipment-open"_s, AppPalette::sky500, trText(u"شحنات مفتوحة"_s, u"Open Shipments"_s),
                                 QString::number(open))}
            .spacing(chipSpacing),
        Space{legendGap}, Wrap{std::move(chips)}.spacing(chipSpacing)};

    QWidget* body = nullptr;
    if (compact_) {
        // With both pointers null, setHighlighted has no connector to drop and measureConnector
        // stops early.
        chartArea_ = nullptr;
        connectorLayer_ = nullptr;
        body = Column{Space{chipSpacing}, band, Space{chipSpacing}, chipsAndLegend}.build();
    } else {
        auto* area = withKey(new QWidget, u"shipment-chart-area"_s);
        Row{Flex{5, band}, Space{ringChipsGap}, Flex{6, Column{Stretch{}, chipsAndLegend, Stretch{}}}}
            .padding(QMargins(0, chartTopPadding, 0, 0))
            .attachTo(area);
        // The layer is a child of the area but not in its row, so it takes no space there; raising
        // it draws the line above the ring and chips.
        auto* layer = new ShipmentConnectorLayer(area);  // sized over the area when a connector is measured
        layer->raise();
        chartArea_ = area;
        connectorLayer_ = layer;
        body = area;
    }
    auto* card = withKey(new AppSectionCard(body), u"shipment-analytics"_s);
    card->setTitle(trText(u"إحصائيات الشحنات"_s, u"Shipment Analytics"_s));
    card->setSubtitle(trText(u"حالات الشحنات ونسبة التسليم في الفترة دي"_s,
                             u"Status distribution and SLA metrics for the selected period"_s));
    // The selector is made anew on each rebuild and shows rangeKey_, so a choice lasts only if the
    // owner passes the new key back through setInputs.
    card->setTrailing(periodSelector(rangeKey_, onRangeChanged_));
    card->setContentPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    return card;
}

// The total is the balance handed in by the owner, while the payable amount is looked up in
// stats_.
QWidget* PremiumDashboardStats::financialCard() {
    const double payable = ringRealFigure(stats_, {"pending_settlement", "pending_cod", "cod_to_collect"});
    auto* total = withKey(new AppStatCard(trText(u"إجمالي الرصيد"_s, u"Total Balance"_s), AppCurrency::format(totalBalance_),
                                          AppPalette::emerald500),
                          u"financial-total-balance"_s);
    auto* due = withKey(new AppStatCard(trText(u"المستحق للسداد"_s, u"Payable Balance"_s), AppCurrency::format(payable),
                                        AppPalette::blue600),
                        u"financial-payable-balance"_s);
    auto* card = withKey(new AppSectionCard(Column{Space{chipSpacing}, total, Space{AppSpace::s12}, due}.build()),
                         u"financial-settlements"_s);
    card->setTitle(trText(u"التسويات المالية"_s, u"Financial Settlements"_s));
    card->setSubtitle(trText(u"رصيد ومستحقات الشركة"_s, u"Company balance and pending receivables"_s));
    card->setContentPadding(QMargins(cardPadding, cardPadding, cardPadding, cardPadding));
    return card;
}

void PremiumDashboardStats::setHighlighted(std::optional<int> status) {
    // Repeated hover events over one group stop here, so they neither drop the connector nor start
    // another measurement.
    if (status == highlighted_) return;
    highlighted_ = status;
    // The old line ends at the previous group's chip, so it goes at once instead of staying until
    // the timer fires.
    if (connectorLayer_) connectorLayer_->setConnector(std::nullopt);
    showHighlight();
    if (status) {
        const int measured = *status;
        // Passing this as the context cancels the call if the widget is destroyed first.
        QTimer::singleShot(0, this, [this, measured] { measureConnector(measured); });
    }
}

void PremiumDashboardStats::showHighlight() {
    const qint64 total = ringWholeFigure(stats_, {"total_shipments", "total"});
    if (ring_) {
        ring_->setRing({segments_, highlighted_, AppSurfaces::disabled()});
        // setHighlighted accepts any number, so the range is checked before indexing; a status
        // without a segment shows the overall total.
        if (highlighted_ && *highlighted_ >= 0 && *highlighted_ < segments_.size())
            ring_->setCentre(QString::number(segments_[*highlighted_].count), groupLabel(*highlighted_));
        else
            ring_->setCentre(QString::number(total), trText(u"إجمالي الشحنات"_s, u"Total Shipments"_s));
    }
    for (const QPointer<ShipmentLegendChip>& chip : legend_)
        if (chip) chip->setHighlighted(chip->status() == highlighted_);
}

// Measured once for a highlight, after the frame that shows it: a later change of layout leaves it as it is.
void PremiumDashboardStats::measureConnector(int status) {
    // The highlight may have moved on since the timer was set; a late call for the earlier group
    // must not draw its line.
    if (!isVisible() || highlighted_ != status) return;
    if (!chartArea_ || !ring_ || !connectorLayer_ || status < 0 || status >= legend_.size() || !legend_[status]) return;
    const std::optional<double> angle = segmentMidAngle(status, segments_);
    if (!angle) return;
    ShipmentLegendChip* chip = legend_[status];
    const QPointF centre(ring_->width() / 2.0, ring_->height() / 2.0);
    const double radius = ringRadius(QSizeF(ring_->size()));
    // Angle 0 lies to the right of the centre, and growing angles turn clockwise because y runs
    // downwards. The extra 14 pixels start the line just outside the radius.
    const QPointF ringPoint = centre + QPointF(std::cos(*angle), std::sin(*angle)) * (radius + ringPointOutset);
    const QPointF ringCentreOnScreen = ring_->mapToGlobal(centre);
    const QPointF chipCentreOnScreen = chip->mapToGlobal(QPointF(chip->width() / 2.0, chip->height() / 2.0));
    // The line meets the chip on the edge facing the ring: the left edge when the chip is to the
    // right, the right edge otherwise, so a mirrored layout works too.
    const QPointF anchor = chipCentreOnScreen.x() >= ringCentreOnScreen.x() ? QPointF(0, chip->height() / 2.0)
                                                                           : QPointF(chip->width(), chip->height() / 2.0);
    // Covering the whole area puts the layer's origin on the area's, so points mapped into
    // chartArea_ can be drawn by the layer unchanged.
    connectorLayer_->setGeometry(chartArea_->rect());
    connectorLayer_->setConnector(RingConnector{chartArea_->mapFromGlobal(ring_->mapToGlobal(ringPoint)),
                                                chartArea_->mapFromGlobal(chip->mapToGlobal(anchor)),
                                                chartArea_->mapFromGlobal(ringCentreOnScreen), radius,
                                                ringStatusColour(status)});
}

}  // namespace tarvo
