/*
 * Draws the grey outline shown while a report loads and makes it fade in and out.
 * ReportLoadingSkeleton turns its options into a column of boxes and cards and puts the whole
 * column inside one SkeletonPulse. The pulse runs a single timeline and emits ticked; each
 * SkeletonBox finds its pulse among its ancestors when shown, repaints on that signal and asks the
 * pulse for its opacity while painting. The boxes hold no animation state of their own, which
 * keeps them in step.
 */
#include "features/admin/presentation/widgets/report_skeleton.h"

#include "core/animations/app_motion.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/text/painted_text_accessible.h"
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtCore/QTimeLine>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLayout>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

constexpr double fadeDepth = 1 - SkeletonPulse::faintest;
constexpr qreal skeletonWideFrom = 900;
constexpr int tabCount = 6;
constexpr int tabWidth = 88;
constexpr int tabHeight = 44;
constexpr int pulseFrameMs = 33;

// Built once and shared, since opacity() needs it for every box on every frame. The control points
// (0.42, 0) and (0.58, 1) make it symmetric, so half the progress gives half the value.
const QEasingCurve& easeInOut() {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve;
}

// Boxes with their own width at the start of their row; full-width ones fill it.
LayoutItem atStart(QWidget* widget) { return Align{Qt::AlignLeading, widget}; }

// The tab placeholders: six pills in a row that is cut at the strip's end, never scrolled.
class SkeletonTabStrip : public QWidget {
public:
    SkeletonTabStrip() {
        setObjectName(u"skeleton-tabs"_s);
        setFixedHeight(tabHeight);
        // The width is ignored and no layout holds the tabs, so their fixed widths can't force the
        // page to be wider than its room.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        for (int i = 0; i < tabCount; ++i) tabs_ << new SkeletonBox(tabWidth, tabHeight, 8, this);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < tabs_.size(); ++i) {
            // Tabs start every 100 pixels: 88 of width and a gap of 12. In a strip 400 wide the
            // fourth ends at 388 and the fifth starts at 400, out of sight. In right-to-left
            // layouts the first sits at 400 - 0 - 88 = 312.
            const int x = i * (tabWidth + AppSpace::s12);
            tabs_[i]->setGeometry(rightToLeft ? width() - x - tabWidth : x, 0, tabWidth, tabHeight);
        }
    }

private:
    QList<SkeletonBox*> tabs_;
};

QWidget* metricCard(bool compact) {
    if (compact)
        return skeletonCard(Column{
            Stretch{}, Align{Qt::AlignHCenter, new SkeletonBox(22, 22, 6)}, Space{AppSpace::s6},
            Align{Qt::AlignHCenter, new SkeletonBox(48, 12, 6)}, Space{AppSpace::s6},
            Align{Qt::AlignHCenter, new SkeletonBox(64, 8, 6)},
            Stretch{}}.build());
    return skeletonCard(Row{Align{Qt::AlignVCenter, new SkeletonBox(42, 42, 8)}, Space{AppSpace::s10},
                            Flex{1, Column{Stretch{}, SkeletonBox::line(0.55, 16), Space{AppSpace::s8},
                                           SkeletonBox::line(0.8, 10), Stretch{}}}}
                            .build());
}

// A free function, because its result is an argument to the base constructor of SkeletonMetricGrid
// and is needed before that object exists.
QList<QWidget*> metricCards(int count, bool compact) {
    QList<QWidget*> cards;
    for (int i = 0; i < count; ++i) cards << metricCard(compact);
    return cards;
}

}  // namespace

SkeletonPulse::SkeletonPulse(QWidget* child, QWidget* parent) : QWidget(parent) {
    setObjectName(u"skeleton-pulse"_s);
    Column{child}.attachTo(this);
}

SkeletonPulse* SkeletonPulse::of(const QWidget* widget) {
    // The search starts at the parent, so a pulse passed in finds an enclosing one and not itself.
    // Null gives null.
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* pulse = qobject_cast<SkeletonPulse*>(up)) return pulse;
    return nullptr;
}

// At value 0 the opacity is 1, at 0.5 it is 1 - 0.5 × 0.45 = 0.775 and at 1 it is 0.55. The easing
// is applied here, to a value that moves linearly.
double SkeletonPulse::opacity() const { return 1 - easeInOut().valueForProgress(value_) * fadeDepth; }

// There is no controller until the first time the pulse is visible with motion allowed, hence the
// null check.
bool SkeletonPulse::isRunning() const { return controller_ && controller_->state() == QTimeLine::Running; }

// Emits ticked even when the value hasn't changed, so the boxes are repainted on every call.
void SkeletonPulse::setValue(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    emit ticked();
}

bool SkeletonPulse::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationPaletteChange:
        resolveMotion();
        break;
    case QEvent::Hide:
        // Pausing instead of stopping keeps the place in the fade, and resolveMotion goes on from
        // there at the next show.
        if (isRunning()) controller_->setPaused(true);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void SkeletonPulse::resolveMotion() {
    // A resolved duration of zero means no motion. This is checked before visibility, so a hidden
    // pulse is stopped and set back to full opacity too.
    if (AppMotion::resolve(this, duration).count() == 0) {
        if (controller_) controller_->stop();
        setValue(0);
        return;
    }
    // A hidden pulse is left alone, as its next Show event comes back here. A running one must not
    // be started again, since that would throw the fade back to its beginning.
    if (!isVisible() || isRunning()) return;
    if (!controller_) {
        // Forwards then back, as one loop over twice the duration; a slow fade needs no more than 30
        // frames a second, and each frame repaints every box of the page.
        controller_ = new QTimeLine(int(2 * duration.count()), this);
        // QTimeLine eases by default; without the linear curve the fade would be eased twice, here
        // and in opacity().
        controller_->setEasingCurve(QEasingCurve::Linear);
        // Zero makes QTimeLine loop without end.
        controller_->setLoopCount(0);
        controller_->setUpdateInterval(pulseFrameMs);
        connect(controller_, &QTimeLine::valueChanged, this, [this](qreal phase) {
            // Folds one loop into a rise and a fall: phase 0.25 gives 0.5, 0.5 gives the peak of
            // 1, and 0.75 gives 2 - 1.5 = 0.5 on the way back.
            const double doubled = 2 * phase;
            setValue(doubled <= 1 ? doubled : 2 - doubled);
        });
    }
    // Only a paused timeline is resumed; start() begins again from zero, which fits a new or
    // stopped one.
    if (controller_->state() == QTimeLine::Paused)
        controller_->setPaused(false);
    else
        controller_->start();
}

SkeletonBox::SkeletonBox(std::optional<int> width, int height, qreal radius, QWidget* parent)
    : QWidget(parent), radius_(radius) {
    setObjectName(u"skeleton-box"_s);
    hideFromScreenReaders(this);
    setFixedHeight(height);
    if (width)
        setFixedWidth(*width);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

SkeletonBox* SkeletonBox::line(double widthFactor, int height) {
    // The widget itself fills its room and only the painted part is shortened, so the layout sees
    // a full-width box.
    auto* box = new SkeletonBox(std::nullopt, height, 6);
    box->widthFactor_ = std::clamp(widthFactor, 0.0, 1.0);
    return box;
}

quint32 SkeletonBox::colorOf() { return themeInForce().isDark() ? 0xFF2A3140 : 0xFFE2E8F0; }

// The pointer is a QPointer and turns null when the pulse is destroyed; the box is then drawn at
// full opacity.
double SkeletonBox::shownOpacity() const { return pulse_ ? pulse_->opacity() : 1.0; }

void SkeletonBox::showEvent(QShowEvent* event) {
    // Boxes are mostly created without a parent and placed in the tree later, so a lookup in the
    // constructor would find no pulse. By the time a box is shown its ancestors are known.
    followPulse();
    QWidget::showEvent(event);
}

void SkeletonBox::followPulse() {
    SkeletonPulse* pulse = SkeletonPulse::of(this);
    // A box shown again under the same pulse keeps its connection; connecting once more would
    // request an extra update for every tick.
    if (pulse == pulse_) return;
    // After a move to another pulse, the old one must no longer trigger repaints here.
    if (pulse_) disconnect(pulse_, nullptr, this, nullptr);
    pulse_ = pulse;
    if (pulse_) connect(pulse_, &SkeletonPulse::ticked, this, qOverload<>(&QWidget::update));
}

void SkeletonBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(shownOpacity());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colorOf()));
    // A line with factor 0.55 in a widget 200 wide paints 110 pixels, from x = 0, or from x = 90
    // in right-to-left layouts.
    const qreal shown = width() * widthFactor_;
    const qreal x = layoutDirection() == Qt::RightToLeft ? width() - shown : 0;
    painter.drawRoundedRect(QRectF(x, 0, shown, height()), radius_, radius_);
}

QWidget* skeletonCard(QWidget* child) {
    auto* card = reportBox(u"skeleton-card"_s);
    Column{child}.padding(AppSpace::s14).attachTo(card);
    return card;
}

SkeletonMetricGrid::SkeletonMetricGrid(int count, ColumnsRule columnsFor, RatioRule aspectRatioFor, bool compact,
                                       QWidget* parent)
    : AspectRatioGrid(metricCards(count, compact), std::move(columnsFor), std::move(aspectRatioFor), AppSpace::s10,
                      parent) {
    setObjectName(u"skeleton-metric-grid"_s);
}

// At 900 pixels four columns with three gaps of 10 leave 217.5 for each card, about 91 high at
// 2.4. At 600 the two columns are 295 wide and about 169 high at 1.75.
int SkeletonMetricGrid::defaultColumns(qreal width) { return width >= skeletonWideFrom ? 4 : 2; }

double SkeletonMetricGrid::defaultAspectRatio(qreal width) { return width >= skeletonWideFrom ? 2.4 : 1.75; }

ReportLoadingSkeleton::ReportLoadingSkeleton(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(u"report-loading-skeleton"_s);
    // Each later block adds its own gap in front of itself, so a block that is switched off leaves
    // no double space. From here on options_ has to be read, because the parameter has been moved
    // from.
    std::vector<LayoutItem> items{atStart(new SkeletonBox(240, 26, 8)), Space{AppSpace::s10},
                                  SkeletonBox::line(0.62, 14), Space{AppSpace::s14},
                                  atStart(Row{new SkeletonBox(136, 38, 20), new SkeletonBox(36, 36, 18),
                                              new SkeletonBox(36, 36, 18), new SkeletonBox(36, 36, 18)}
                                              .spacing(AppSpace::s8)
                                              .build())};
    // Tests whether a height was given, not whether it is above zero.
    if (options_.heroHeight) {
        items.emplace_back(Space{AppSpace::s16});
        items.emplace_back(new SkeletonBox(std::nullopt, *options_.heroHeight, 12));
    }
    if (options_.showFilters) {
        items.emplace_back(Space{AppSpace::s14});
        QList<QWidget*> filters;
        for (int width : {168, 150, 118, 160, 150}) filters << new SkeletonBox(width, 38, 8);
        items.emplace_back(skeletonCard(Wrap{layoutItems(filters)}.spacing(AppSpace::s10).build()));
    }
    items.emplace_back(Space{AppSpace::s14});
    items.emplace_back(new SkeletonMetricGrid(options_.metricCount, options_.metricColumns, options_.metricAspectRatio,
                                              options_.compactMetrics));
    if (options_.showTabs) {
        items.emplace_back(Space{AppSpace::s12});
        items.emplace_back(new SkeletonTabStrip);
    }
    if (options_.chartCount > 0) {
        items.emplace_back(Space{AppSpace::s16});
        QList<QWidget*> charts;
        for (int i = 0; i < options_.chartCount; ++i)
            charts << skeletonCard(Column{atStart(new SkeletonBox(160, 16, 6)), Space{AppSpace::s14},
                                          new SkeletonBox(std::nullopt, 196, 8)}
                                       .build());
        items.emplace_back(new ReportChartGrid(charts));
    }
    for (int i = 0; i < options_.sectionCount; ++i) {
        items.emplace_back(Space{AppSpace::s12});
        items.emplace_back(skeletonCard(
            Column{atStart(new SkeletonBox(180, 18, 6)), Space{AppSpace::s16}, SkeletonBox::line(1.0, 12),
                   Space{AppSpace::s12}, SkeletonBox::line(0.9, 12), Space{AppSpace::s12}, SkeletonBox::line(0.75, 12)}
                .build()));
    }
    // Everything goes below one pulse; a box placed outside it would find no pulse and stay at
    // full opacity.
    pulse_ = new SkeletonPulse(Column(std::move(items)).padding(AppSpace::s16).build());
    Column{pulse_}.attachTo(this);
    setAccessibleName(options_.semanticLabel ? options_.semanticLabel() : QString());
}

ReportLoadingSkeleton::Options ReportLoadingSkeleton::dailyReport() {
    // Keeps the default metric rules, so the eight cards form two rows of four or four rows of
    // two.
    Options options;
    options.semanticLabel = [] { return trText(u"جاري تحميل التقرير"_s, u"Loading report..."_s); };
    options.metricCount = 8;
    options.showFilters = true;
    options.chartCount = 2;
    options.sectionCount = 2;
    return options;
}

void ReportLoadingSkeleton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The placeholder stands for a live region: its label is announced as it appears.
    announceToScreenReaders(this);
}

void ReportLoadingSkeleton::changeEvent(QEvent* event) {
    // The label is kept as a function so it can be asked for again in the new language. Without
    // one, the name set in the constructor stays.
    if (event->type() == QEvent::LanguageChange && options_.semanticLabel) setAccessibleName(options_.semanticLabel());
    QWidget::changeEvent(event);
}

}  // namespace tarvo
