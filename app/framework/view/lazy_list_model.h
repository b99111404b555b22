#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <concepts>
#include <functional>
#include <utility>

namespace tarvo {

// What a LazyList shows: a count of rows, each with a key that names the same item across updates (an
// id, never the position). The list keeps focus, measured heights and rows already made by key, so a
// new filter or a reload that brings the same items moves nothing under the user.
class LazyListModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int count() const = 0;
    virtual QString key(int row) const = 0;
    // Asked while `reset` is delivered: whether the item now at `row` is, unchanged, the one that stood
    // at `rowBefore`, so the row showing it keeps its widget as bound. By default every row is bound again.
    virtual bool unchanged(int /*row*/, int /*rowBefore*/) const { return false; }

signals:
    // The rows were replaced (new data or a new filter): the list binds its rows again by key, all but
    // those the model calls unchanged.
    void reset();
    // One row's data changed in place (a tick, a status): only that row is bound again.
    void rowChanged(int row);
    // Rows were added at the end; the rows already bound stay as they are.
    void rowsAppended();
};

// The usual model: a list of values with a key function. A filter is applied by the screen and handed
// over as the new list, so the rows the user sees are re-bound, never made again.
//   LazyListItems<Courier> couriers_{[](const Courier& c) { return c.id; }};
//   couriers_.setItems(filtered);       // after every keystroke of the search
//   couriers_.at(row)                   // in the row binder
template <typename T>
class LazyListItems : public LazyListModel {
public:
    using KeyOf = std::function<QString(const T&)>;

    // Without a key function a row's place is its key: for lists that only grow (a log, results).
    explicit LazyListItems(KeyOf keyOf = {}, QObject* parent = nullptr)
        : LazyListModel(parent), keyOf_(std::move(keyOf)) {}

    void setItems(QList<T> items) {
        items_ = std::move(items);
        emit reset();
    }
    // As setItems, for a binder that reads nothing but the row's item: a row whose item is equal to the
    // one it showed keeps its widget untouched, so a keystroke re-binds only the rows it changes.
    void updateItems(QList<T> items) requires std::equality_comparable<T> {
        previous_ = std::exchange(items_, std::move(items));
        emit reset();
        previous_.clear();
    }
    void append(T item) {
        items_.append(std::move(item));
        emit rowsAppended();
    }
    void setItem(int row, T item) {
        items_[row] = std::move(item);
        emit rowChanged(row);
    }
    const T& at(int row) const { return items_.at(row); }
    const QList<T>& items() const { return items_; }
    // The row holding the key, or -1.
    int indexOf(const QString& key) const {
        for (int row = 0; row < items_.size(); ++row)
            if (this->key(row) == key) return row;
        return -1;
    }

    int count() const override { return int(items_.size()); }
    QString key(int row) const override { return keyOf_ ? keyOf_(items_.at(row)) : QString::number(row); }
    bool unchanged(int row, int rowBefore) const override {
        if constexpr (std::equality_comparable<T>)
            return rowBefore >= 0 && rowBefore < previous_.size() && row >= 0 && row < items_.size() &&
                   previous_.at(rowBefore) == items_.at(row);
        return false;
    }

private:
    KeyOf keyOf_;
    QList<T> items_;
    QList<T> previous_;  // only while an update is delivered
};

}  // namespace tarvo
