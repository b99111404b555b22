#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// Items in a number of columns that follows the available width, each `aspectRatioFor` times as wide as
// high, `spacing` pixels apart both ways, in reading order; it takes the height of its rows and never
// scrolls by itself.
class AspectRatioGrid : public QWidget {
    Q_OBJECT
public:
    using ColumnsRule = std::function<int(qreal width)>;
    using RatioRule = std::function<double(qreal width)>;

    AspectRatioGrid(const QList<QWidget*>& items, ColumnsRule columnsFor, RatioRule aspectRatioFor, int spacing,
                    QWidget* parent = nullptr);

    const QList<QWidget*>& items() const { return items_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int arrange(int width, bool apply) const;

    QList<QWidget*> items_;
    ColumnsRule columnsFor_;
    RatioRule aspectRatioFor_;
    int spacing_;
};

}  // namespace tarvo
