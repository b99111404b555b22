#pragma once

#include "framework/view/lazy_list_model.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

namespace tarvo {

// A long list of rows or cards of which only those in view are made and drawn. It stands in a page
// like any block (usually inside the page's scroll area, which it follows) and is as tall as all its
// rows; row widgets are made when they come into view and re-bound to other rows as the page scrolls,
// so a list of 10,000 costs the rows on screen.
//
//   list_ = withKey(new LazyList, u"couriers-list"_s);
//   list_->setModel(&couriers_);                          // a LazyListItems<Courier>, see lazy_list_model.h
//   list_->setRows<CourierCard>([this] { return new CourierCard(actions_); },
//                               [this](CourierCard& card, int row) { card.setCourier(couriers_.at(row)); });
//   Column{filters, list_, Stretch{}}  inside an AppPageBody
//   couriers_.setItems(filtered);                         // a filter changes the model, never the rows
//   couriers_.updateItems(filtered);                      // the same, binding only the rows whose item changed
//
// Rows:
// - `make` builds one empty row with all its children; `bind` fills it for a row of the model and must
//   set everything that differs between rows (texts, accessible names, ticks, what is hidden), since a
//   row widget carries its last row's state until bound again. Buttons act on the row's current item.
// - A row takes the height it needs at the width it gets (its heightForWidth, else its size hint);
//   rows not yet seen count as the mean of those measured.
// - Columns (cards side by side) come from `setColumns`; right to left places the first column at the
//   right, as the interface direction says.
// Focus and screen readers: rows are real widgets, so their buttons are reached by Tab and named for
// screen readers. Tab and Shift+Tab walk the rows in model order (bringing the next row into view),
// Up and Down move to the same control of the row above or below, Page Up and Page Down by a screen,
// and Home and End (with Ctrl) to the first and last row. The row holding the focus stays made while
// it scrolls away and keeps its focus across model updates; when its item leaves the model, the focus
// moves to the row now in its place.
// Tests find rows by their keys (the binder names them) or with `shownRows()` and `rowWidget(row)`.
class LazyList : public QWidget {
    Q_OBJECT
public:
    explicit LazyList(QWidget* parent = nullptr);
    ~LazyList() override;

    // Not owned; it must outlive the list or be set to null first.
    void setModel(LazyListModel* model);
    LazyListModel* model() const { return model_; }

    template <typename Row, typename Make, typename Bind>
    void setRows(Make make, Bind bind) {
        setRowFunctions([make]() -> QWidget* { return make(); },
                        [bind](QWidget* widget, int row) { bind(*static_cast<Row*>(widget), row); });
    }
    void setRowFunctions(std::function<QWidget*()> make, std::function<void(QWidget*, int)> bind);

    // Space between rows, and between cards side by side.
    void setSpacing(int vertical, int horizontal = 0);
    // How many cards stand side by side at a width (one by default).
    void setColumns(std::function<int(int width)> columns);

    // The row widgets in view, in model order.
    QList<QWidget*> shownRows() const;
    // The widget showing the row now, or null when it is not made.
    QWidget* rowWidget(int row) const;
    // Row widgets made so far (they are re-bound, never made again while they suffice).
    int rowsMade() const { return made_; }
    // Binds run so far: a row whose item an update leaves unchanged is not bound again.
    int rowsBound() const { return binds_; }
    // The row of the last focus inside the list, or -1.
    int currentRow() const;

    // Makes the row and scrolls the enclosing scroll areas until it is in view.
    void scrollToRow(int row);
    // Moves the keyboard focus to the row's first control (or the row itself when it takes focus).
    void focusRow(int row, Qt::FocusReason reason = Qt::OtherFocusReason);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QWidget* widget;
        QString key;
        int row = -1;
        bool bound = false;
        bool claimed = false;  // taken in this pass: two items with one key get a row each
    };

    void onReset();
    void onRowChanged(int row);
    void relayout();
    void followScrollAreas();
    void scheduleRelayout();
    QRect areaInView() const;
    void computeTops();
    int lineAt(int y) const;
    int measure(QWidget* widget) const;
    Slot* slotOf(const QWidget* widget);
    Slot* slotFor(int row);
    Slot& take(int row, const QString& key);
    void place(Slot& slot);
    void watchRow(QWidget* widget);
    QList<QWidget*> focusables(QWidget* row) const;
    bool moveToRow(int row, int control, bool last, Qt::FocusReason reason);
    bool leaveList(bool next);
    int rowOfFocus() const;
    bool moveByKey(const QKeyEvent* event);

    QPointer<LazyListModel> model_;
    std::function<QWidget*()> make_;
    std::function<void(QWidget*, int)> bind_;
    std::function<int(int)> columns_;
    int spacing_ = 0;
    int columnSpacing_ = 0;

    std::vector<Slot> slots_;       // made rows in use
    QList<QWidget*> free_;          // made rows waiting, hidden
    QHash<QString, int> measured_;  // height by key at the measured width
    qint64 measuredSum_ = 0;
    int measuredWidth_ = -1;
    std::vector<int> heights_;  // per row of the model, -1 unknown
    std::vector<int> tops_;     // per line, and the total at the end
    int columnsNow_ = 1;
    int forcedRow_ = -1;
    QString currentKey_;
    bool focusInside_ = false;
    bool laying_ = false;
    bool again_ = false;
    int made_ = 0;
    int binds_ = 0;
    int lastTotal_ = 0;
    QList<QMetaObject::Connection> followed_;
    QList<QPointer<QWidget>> ancestors_;  // watched for moves and resizes
    bool relayoutQueued_ = false;
};

}  // namespace tarvo
