/*
 * Shows slices as a ring with a centre text and a legend, and keeps one selection in step across
 * all three. Pointer events on the ring and taps on legend rows go through DonutRules to a new
 * index, which select stores and refresh pushes back into the ring, the centre and the rows.
 * rebuild makes new child widgets for new data or a new language, arrange only places them, and
 * refresh fills them, so they run in that order. The stored index may point at a slice that cannot
 * be shown now; drawing uses selection(), which filters it.
 */
#include "features/admin/presentation/widgets/charts/report_donut_chart.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/painted_text_accessible.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/widgets/charts/chart_format.h"
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/charts/report_chart_style.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

// A fixed width for the share, so the shares and the values before them line up from row to row.
constexpr int percentBoxWidth = 48;
constexpr qreal legendRowRadius = 6;

// One legend row ("donut-legend-row-N"): the slice's dot, label, value and share; a slice above zero is
// a button that selects it, tinted while selected.
class DonutLegendRow : public QWidget {
public:
    DonutLegendRow(int index, const ChartSlice& slice, ChartValueKind kind, double total, std::function<void()> onTap)
        : colour_(slice.color) {
        setObjectName(u"donut-legend-row-%1"_s.arg(index));
        const bool active = slice.value > 0;
        auto* label = new ThemedText(u"donut-legend-label"_s, [] { return AppType::secondary(); });
        label->setText(slice.label);
        auto* value = new ThemedText(u"donut-legend-value"_s, [active] {
            return AppType::label().withColor(active ? AppColors::textOn() : AppColors::textSubOn());
        });
        value->setText(ChartFormat::value(kind, slice.value));
        auto* share = new ThemedText(u"donut-legend-share"_s, [] { return AppType::caption(); });
        share->setHorizontalAlignment(Qt::AlignTrailing);
        share->setText(ChartFormat::percent(DonutRules::share(slice, total)));
        share->setFixedWidth(percentBoxWidth);
        // A slice that is not above zero has no section on the ring, and its faded dot shows that.
        Row{Align{Qt::AlignVCenter, chartLegendDot(slice.color, active ? 1.0 : 0.35)},
            Space{AppSpace::s8},
            Flex{1, label},
            Space{AppSpace::s8},
            value,
            share}
            .padding(AppSpace::s8, AppSpace::s6)
            .attachTo(this);
        // Other rows get no tap handling at all, so their onTap is dropped.
        if (active) {
            tapToOpen(this, std::move(onTap));
            setTapSelected(this, false);
        }
    }

    void setSelected(bool selected) {
        if (selected == selected_) return;
        selected_ = selected;
        // Rows that were not made tappable skip the call, as they do in the constructor.
        if (property("tarvoTappable").toBool()) setTapSelected(this, selected);
        update();
    }
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!selected_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The tint is the slice's own colour at a tenth of its strength, which ties the row to its
        // section.
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(colour_, 0.1)));
        painter.drawRoundedRect(QRectF(rect()), legendRowRadius, legendRowRadius);
    }

private:
    quint32 colour_;
    bool selected_ = false;
};

}  // namespace

DonutRing::DonutRing(int size, QWidget* parent) : QWidget(parent), size_(size) {
    setObjectName(u"report-donut-ring"_s);
    setFixedSize(size, size);
    setMouseTracking(true);
    // The style is a function that reads centreColour_, so the value can take the selected slice's
    // colour and fall back to the normal text colour without one.
    value_ = new ReportFitText(u"report-donut-centre-value"_s, QString(), [this] {
        return AppType::sectionTitle().withColor(centreColour_ ? *centreColour_ : AppColors::textOn());
    });
    caption_ = new ThemedText(
        u"report-donut-centre-caption"_s, [] { return AppType::caption(); }, 2);
    caption_->setHorizontalAlignment(Qt::AlignHCenter);
    // The ring speaks as one part with its summary; the centre's texts are in it.
    hideFromScreenReaders(value_);
    hideFromScreenReaders(caption_);
    auto* centre = Column{value_, caption_}.build(this);
    // Lets moves and taps over the texts reach the ring, which would otherwise get a leave event
    // there and clear the selection.
    centre->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int inner = size - 2 * int(DonutRules::centrePadding);
    // At size 176 the texts get 176 - 68 = 108. A ring of 68 or less would give zero or a negative
    // width, hence the minimum of 1.
    centre->setFixedWidth(std::max(1, inner));
    centre->move(int(DonutRules::centrePadding), 0);
}

void DonutRing::setSections(const QList<DonutSection>& sections) {
    sections_ = sections;
    update();
}

void DonutRing::setCentre(const QString& value, std::optional<quint32> colour, const QString& caption) {
    // Set before the texts, since the value's style function reads it.
    centreColour_ = colour;
    value_->setText(value);
    // The colour can change while the text stays the same, so a repaint is requested in either
    // case.
    value_->update();
    caption_->setText(caption);
    QWidget* centre = value_->parentWidget();
    // The caption may wrap to a second line, so the height is measured for each new text and the
    // block centred again: 50 high in a ring of 176 starts at 63.
    const int height = centre->layout()->totalHeightForWidth(centre->width());
    centre->setGeometry(int(DonutRules::centrePadding), (size_ - height) / 2, centre->width(), height);
}

QString DonutRing::centreValue() const { return value_->text(); }

QString DonutRing::centreCaption() const { return caption_->text(); }

void DonutRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const DonutSection& section : sections_) {
        painter.setBrush(QColor::fromRgba(section.color));
        painter.drawPath(section.path);
    }
}

void DonutRing::mouseMoveEvent(QMouseEvent* event) {
    // Reports every move, also one that stays in the same slice or is off the ring;
    // ReportDonutChart::select drops repeats.
    if (onPointer) onPointer(DonutPointer::hover, donutSliceAt(sections_, event->position(), size_));
}

void DonutRing::mouseReleaseEvent(QMouseEvent* event) {
    // Uses the sections as last drawn, so a tap in the ring's thicker selected part counts as that
    // slice.
    if (event->button() == Qt::LeftButton && onPointer)
        onPointer(DonutPointer::tapUp, donutSliceAt(sections_, event->position(), size_));
}

void DonutRing::leaveEvent(QEvent*) {
    if (onPointer) onPointer(DonutPointer::exit, std::nullopt);
}

ReportDonutChart::ReportDonutChart(QList<ChartSlice> slices, ChartValueKind valueKind, QString centerLabel, int size,
                                   QWidget* parent)
    : QWidget(parent),
      slices_(std::move(slices)),
      valueKind_(valueKind),
      centerLabel_(std::move(centerLabel)),
      size_(size) {
    setObjectName(u"report-donut-chart"_s);
    rebuild();
}

void ReportDonutChart::setSlices(QList<ChartSlice> slices) {
    slices_ = std::move(slices);
    rebuild();
}

// Replaces all children, from the constructor, for new data and for a new language. selectedIndex_
// is left alone; it is a position in the list, so after a reload it means whatever slice stands
// there now.
void ReportDonutChart::rebuild() {
    // The old ring goes without telling a pointer "left": a reload keeps the selection.
    if (ring_) ring_->onPointer = nullptr;
    // A widget takes a new layout only once the old one is gone. Deleting a layout leaves the
    // widgets it placed alive, so they are removed separately below.
    delete layout();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->hide();
        // Deletion waits for the event loop, so a child whose own event led here is not destroyed
        // while its handler is running. Hiding it keeps it off the screen until then.
        child->deleteLater();
    }
    // Cleared before the early return below, so the empty state holds no pointers to widgets about
    // to be deleted, and ring() gives null there.
    ring_ = nullptr;
    legend_ = nullptr;
    legendRows_.clear();
    drawn_ = DonutRules::hasEnoughData(slices_);
    if (!drawn_) {
        Column{new ChartEmptyState(size_)}.attachTo(this);
        setAccessibleName(trText(u"رسم دائري"_s, u"Donut chart"_s));
        setAccessibleDescription(ReportChartStyle::emptyText());
        return;
    }
    // Ring and legend start without a parent and get one when arrange attaches them.
    ring_ = new DonutRing(size_);
    ring_->onPointer = [this](DonutPointer event, std::optional<int> touched) {
        select(DonutRules::afterPointer(selectedIndex_, event, touched));
    };
    legend_ = new QWidget;
    const double total = DonutRules::total(slices_);
    for (int i = 0; i < slices_.size(); ++i)
        legendRows_ << new DonutLegendRow(i, slices_[i], valueKind_, total, [this, i] {
            select(DonutRules::afterLegendTap(slices_, selectedIndex_, i));
        });
    Column{layoutItems(legendRows_)}.attachTo(legend_);
    // Called even when the orientation has not changed, because the new ring and legend are in no
    // layout yet. At the default size the switch is at 176 + 240 = 416.
    arrange(width() >= size_ + DonutRules::sideBySideExtra);
    refresh();
}

// Moves the same ring and legend into a new layout, so selection, texts and handlers survive a
// resize.
void ReportDonutChart::arrange(bool sideBySide) {
    if (!drawn_) return;
    sideBySide_ = sideBySide;
    delete layout();
    if (sideBySide)
        Row{Align{Qt::AlignTop, ring_}, Space{AppSpace::s20}, Flex{1, Align{Qt::AlignVCenter, legend_}}}.attachTo(this);
    else
        Column{Align{Qt::AlignHCenter, ring_}, Space{AppSpace::s12}, legend_}.attachTo(this);
}

void ReportDonutChart::select(std::optional<int> index) {
    // Hovering reports the same slice again and again; stopping here saves laying out the ring
    // each time.
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    refresh();
}

void ReportDonutChart::refresh() {
    if (!drawn_) return;
    // The filtered selection, not the stored one. If index 2 is stored and a reload sets that
    // slice to 0, the centre shows the total; once a later reload lifts it above zero, it is
    // selected again.
    const std::optional<int> selected = selection();
    const double total = DonutRules::total(slices_);
    // The whole ring is laid out again, since the selected section is thicker and its gap angle
    // differs.
    ring_->setSections(layOutDonut(slices_, selected, size_));
    if (selected) {
        const ChartSlice& slice = slices_[*selected];
        ring_->setCentre(ChartFormat::value(valueKind_, slice.value), slice.color,
                         slice.label + u" · "_s + ChartFormat::percent(DonutRules::share(slice, total)));
    } else {
        ring_->setCentre(ChartFormat::value(valueKind_, total), std::nullopt, centerLabel_);
    }
    for (int i = 0; i < legendRows_.size(); ++i)
        static_cast<DonutLegendRow*>(legendRows_[i])->setSelected(selected == i);
    ring_->setAccessibleName(trText(u"رسم دائري"_s, u"Donut chart"_s));
    ring_->setAccessibleDescription(DonutRules::semanticSummary(slices_, valueKind_));
}

void ReportDonutChart::resizeEvent(QResizeEvent* event) {
    const bool wide = width() >= size_ + DonutRules::sideBySideExtra;
    // Acts only when the width crosses the limit, so ordinary resizes keep the layout they have.
    if (drawn_ && wide != sideBySide_) arrange(wide);
    QWidget::resizeEvent(event);
}

// Legend rows write their texts only when they are made, so a refresh alone would leave them in
// the old language.
void ReportDonutChart::changeEvent(QEvent* event) {
    // Amounts and shares are written in the new language.
    if (event->type() == QEvent::LanguageChange) rebuild();
    QWidget::changeEvent(event);
}

}  // namespace tarvo
