#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QSet>

namespace tarvo {

class LazyList;

// One audit row as the tab lists it: its place in the rows read, its key and whether its card is open.
// The row itself stays in the list read, so thousands of rows are listed without a copy.
struct AuditLogItem {
    qsizetype index = 0;
    QString key;
    bool expanded = false;
};

// The security page's first tab: the company's audit rows in the order received, each a card whose
// title and subtitle say what changed and which opens on the record before and after the change. Only
// the cards in view are made, so thousands of rows scroll without delay.
class AuditLogTab : public ConsumerView {
    Q_OBJECT
public:
    explicit AuditLogTab(QWidget* parent = nullptr);

    LazyList* list() const { return list_; }
    // Opens or closes the card of that key.
    void toggle(const QString& key);

private:
    void showRows(const QList<Json>& rows);

    QList<Json> rows_;
    QSet<QString> expanded_;
    LazyListItems<AuditLogItem> items_;
    LazyList* list_;
};

}  // namespace tarvo
