#pragma once

#include <QtCore/QMargins>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// A part of a view that is drawn from data: `setContent` replaces what it holds with a new widget made from
// the state in force. The old one leaves at once, so nothing finds it by key any more, and is deleted
// once control is back in the event loop: its own button may be what asked for the change. An empty
// region takes no room.
//   stats_ = new RebuiltRegion;
//   Column{header_, stats_, table_}.attachTo(this);
//   watch(tableProvider, [this](const TableState& state) { stats_->setContent(statsStrip(state.summary)); });
class RebuiltRegion : public QWidget {
    Q_OBJECT
public:
    explicit RebuiltRegion(QMargins padding = {}, QWidget* parent = nullptr);

    // None empties the region.
    void setContent(QWidget* content);
    // The content `draw` makes, now and again on every language switch, so texts and amounts made from
    // data follow the language; `setContent` ends it.
    //   watch(rowsProvider, [this](const QList<Row>& rows) { list_->setDrawn([rows] { return rowCards(rows); }); });
    void setDrawn(std::function<QWidget*()> draw);
    void clear() { setContent(nullptr); }
    QWidget* content() const { return content_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void place(QWidget* content);

    QWidget* content_ = nullptr;
    std::function<QWidget*()> draw_;
};

}  // namespace tarvo
