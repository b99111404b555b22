#pragma once

#include "core/theme/text_style.h"
#include "core/widgets/text/themed_text.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// A report page's title and subtitle; its actions stand beside them from `breakpoint` pixels wide, in a
// wrapping row at the end side, and below them across the width when narrower.
class ReportPageHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultBreakpoint = 640;

    ReportPageHeader(const QString& title, const QString& subtitle, const QList<QWidget*>& actions,
                     int breakpoint = defaultBreakpoint, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    // Whether the actions stand beside the texts.
    bool actionsBeside() const { return beside_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool beside);

    ThemedText* title_;
    ThemedText* subtitle_;
    QWidget* texts_;
    QWidget* actions_ = nullptr;
    int breakpoint_;
    bool beside_ = false;
};

// The columns and the width of each item of an adaptive grid at an available width.
struct AdaptiveGridShape {
    int columns = 0;
    qreal itemWidth = 0;

    friend bool operator==(const AdaptiveGridShape&, const AdaptiveGridShape&) = default;
};

// Items in rows of equal cells: the column count from `columnsFor` (never more than the items, at least
// one), each row as tall as its tallest item, the last row keeping its empty cells so its items are as
// wide as the others. The builder makes each item for the width it will have, again when that width
// changes; no items take no room.
class ReportAdaptiveGrid : public QWidget {
    Q_OBJECT
public:
    using ColumnsFor = std::function<int(qreal width)>;
    using ItemBuilder = std::function<QWidget*(int index, qreal itemWidth)>;

    ReportAdaptiveGrid(int itemCount, ColumnsFor columnsFor, ItemBuilder itemBuilder, int spacing, int runSpacing,
                       QWidget* parent = nullptr);

    static AdaptiveGridShape shapeFor(qreal width, int itemCount, const ColumnsFor& columnsFor, int spacing);

    AdaptiveGridShape shape() const { return shape_; }
    const QList<QWidget*>& items() const { return items_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build(qreal width);
    // Places the items at the width, or only measures them; the height they take.
    int arrange(int width, bool apply) const;

    int itemCount_;
    ColumnsFor columnsFor_;
    ItemBuilder itemBuilder_;
    int spacing_;
    int runSpacing_;
    AdaptiveGridShape shape_;
    QList<QWidget*> items_;
};

// One line of text that is drawn smaller when its room is too narrow and never larger than its style.
class ReportFitText : public ThemedText {
    Q_OBJECT
public:
    ReportFitText(const QString& key, const QString& text, std::function<TextStyle()> style,
                  Qt::Alignment alignment = Qt::AlignHCenter, QWidget* parent = nullptr);
};

}  // namespace tarvo
