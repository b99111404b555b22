#pragma once

#include "features/developer_portal/data/models/partner_portal_records.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>
#include <optional>

class QLineEdit;

namespace tarvo {

class RebuiltRegion;

// The content of the documentation search: the field (focused), the header with the count, and the
// records for the query in index order, each a row that closes the dialog with its record. Every opening
// starts empty.
class DocSearchPanel : public View {
    Q_OBJECT
public:
    explicit DocSearchPanel(QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    const QString& query() const { return query_; }
    QList<DocSearchItem> results() const;

    // Opens the search over `context` and completes with the chosen record, none when it is dismissed.
    static QCoro::Task<std::optional<DocSearchItem>> run(QWidget* context);

private:
    QWidget* list();

    QLineEdit* field_;
    QString query_;
    RebuiltRegion* list_;
};

}  // namespace tarvo
