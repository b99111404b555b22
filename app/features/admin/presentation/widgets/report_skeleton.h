#pragma once

#include "features/admin/presentation/widgets/aspect_ratio_grid.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QTimeLine;

namespace tarvo {

// One breathing pulse for every SkeletonBox below it, so all boxes of a page fade in step between full
// and 55 % opacity (600 ms each way). It stands still at full opacity while the desktop asks for less
// motion, asking again whenever the desktop's settings reach the view anew, and pauses while hidden.
class SkeletonPulse : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds duration{600};
    static constexpr double faintest = 0.55;

    explicit SkeletonPulse(QWidget* child, QWidget* parent = nullptr);

    // The pulse of the nearest enclosing SkeletonPulse, or none.
    static SkeletonPulse* of(const QWidget* widget);

    // 1 − ease-in-out(value) × 0.45.
    double opacity() const;
    bool isRunning() const;
    // The pulse's place, 0 .. 1 .. 0, for tests that stop it at a point.
    void setValue(double value);

signals:
    void ticked();

protected:
    bool event(QEvent* event) override;

private:
    void resolveMotion();

    QTimeLine* controller_ = nullptr;
    double value_ = 0;
};

// One grey rounded box (0xFF2A3140 in a dark theme, 0xFFE2E8F0 in a light one), `width` wide or as wide
// as its room allows (a share of it with `widthFactor`, from the start side), repainting itself on the
// ticks of its pulse; outside a pulse it is drawn once at full opacity. Hidden from screen readers.
class SkeletonBox : public QWidget {
    Q_OBJECT
public:
    SkeletonBox(std::optional<int> width, int height, qreal radius, QWidget* parent = nullptr);
    // A text-line placeholder: a share of the width, corners of 6.
    static SkeletonBox* line(double widthFactor, int height);

    static quint32 colorOf();
    // The opacity it is drawn at now.
    double shownOpacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followPulse();

    qreal radius_;
    double widthFactor_ = 1;
    QPointer<SkeletonPulse> pulse_;
};

// The card frame around placeholder boxes.
QWidget* skeletonCard(QWidget* child);

// Placeholder metric cards in `columnsFor` columns, each `aspectRatioFor` times as wide as high, 10
// pixels apart; compact cards are a centred column of three boxes, others an icon box and two lines.
class SkeletonMetricGrid : public AspectRatioGrid {
    Q_OBJECT
public:
    SkeletonMetricGrid(int count, ColumnsRule columnsFor, RatioRule aspectRatioFor, bool compact,
                       QWidget* parent = nullptr);

    // The daily report's rules: 4 columns at a ratio of 2.4 from 900 pixels, else 2 at 1.75.
    static int defaultColumns(qreal width);
    static double defaultAspectRatio(qreal width);
};

// A grey outline of the report page about to be drawn, breathing under one pulse: title, subtitle,
// action buttons, an optional hero, filters, metric cards, tabs, chart cards and section cards. Screen
// readers hear only its label, which it announces when shown.
class ReportLoadingSkeleton : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::function<QString()> semanticLabel;
        int metricCount = 8;
        SkeletonMetricGrid::ColumnsRule metricColumns = SkeletonMetricGrid::defaultColumns;
        SkeletonMetricGrid::RatioRule metricAspectRatio = SkeletonMetricGrid::defaultAspectRatio;
        bool compactMetrics = false;
        std::optional<int> heroHeight;
        bool showFilters = false;
        bool showTabs = false;
        int chartCount = 0;
        int sectionCount = 0;
    };

    explicit ReportLoadingSkeleton(Options options, QWidget* parent = nullptr);

    // The daily report's placeholder.
    static Options dailyReport();

    SkeletonPulse* pulse() const { return pulse_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Options options_;
    SkeletonPulse* pulse_;
};

}  // namespace tarvo
