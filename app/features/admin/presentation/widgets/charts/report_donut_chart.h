#pragma once

#include "features/admin/presentation/widgets/charts/donut_chart_layout.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

namespace tarvo {

class ReportFitText;
class ThemedText;

// The ring of a donut ("report-donut-ring"), `size` square, with the total or the selected slice's
// value and share over its centre. It reports the slice under the pointer as it moves, leaves or is
// tapped.
class DonutRing : public QWidget {
    Q_OBJECT
public:
    explicit DonutRing(int size, QWidget* parent = nullptr);

    void setSections(const QList<DonutSection>& sections);
    const QList<DonutSection>& sections() const { return sections_; }
    void setCentre(const QString& value, std::optional<quint32> colour, const QString& caption);
    QString centreValue() const;
    QString centreCaption() const;

    std::function<void(DonutPointer, std::optional<int>)> onPointer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int size_;
    QList<DonutSection> sections_;
    std::optional<quint32> centreColour_;
    ReportFitText* value_;
    ThemedText* caption_;
};

// How a total splits into parts: the ring of the slices above zero, the total in its centre, and a legend
// row per slice with its value and share. Hovering or tapping a slice, or tapping its legend row, selects
// it: the slice thickens and the centre shows its value and share. The selection survives new data and
// is shown again whenever its slice is above zero.
class ReportDonutChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultSize = 176;

    ReportDonutChart(QList<ChartSlice> slices, ChartValueKind valueKind, QString centerLabel, int size = defaultSize,
                     QWidget* parent = nullptr);

    // New data from a reload; the stored selection stays.
    void setSlices(QList<ChartSlice> slices);
    const QList<ChartSlice>& slices() const { return slices_; }
    std::optional<int> selectedIndex() const { return selectedIndex_; }
    // The selection honoured now.
    std::optional<int> selection() const { return DonutRules::selection(slices_, selectedIndex_); }
    DonutRing* ring() const { return ring_; }
    bool sideBySide() const { return sideBySide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void select(std::optional<int> index);
    void rebuild();
    void refresh();
    void arrange(bool sideBySide);

    QList<ChartSlice> slices_;
    ChartValueKind valueKind_;
    QString centerLabel_;
    int size_;
    std::optional<int> selectedIndex_;
    DonutRing* ring_ = nullptr;
    QWidget* legend_ = nullptr;
    QList<QWidget*> legendRows_;
    bool sideBySide_ = false;
    bool drawn_ = false;
};

}  // namespace tarvo
