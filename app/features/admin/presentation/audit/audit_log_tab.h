#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QSet>

namespace tarvo {

class LazyList;

// One audit row as the tab lists it, with whether its card is open.
struct AuditLogItem {
    Json row;
    QString key;
    bool expanded = false;
    friend bool operator==(const AuditLogItem&, const AuditLogItem&) = default;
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

    QSet<QString> expanded_;
    LazyListItems<AuditLogItem> items_;
    LazyList* list_;
};

}  // namespace tarvo
