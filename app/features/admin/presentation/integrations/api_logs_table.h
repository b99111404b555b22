#pragma once

#include "features/admin/data/models/partner_api_log.h"
#include "core/widgets/data_table/record_table_model.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

class PremiumDataTable;

// The partner requests as a table that scrolls sideways, in the list's order: the method and the status
// code as coloured pills, the path, the duration, the request id cut to 8 characters and the time. Only
// the rows in view are given their pills, so thousands of requests cost a screenful.
class ApiLogsTable : public View {
    Q_OBJECT
public:
    explicit ApiLogsTable(QWidget* parent = nullptr);

    void setLogs(QList<PartnerApiLog> logs);
    PremiumDataTable* table() const { return table_; }
    const QList<PartnerApiLog>& logs() const { return model_->rows(); }

protected:
    void retranslateUi() override;

private:
    RecordTableModel<PartnerApiLog>* model_;
    PremiumDataTable* table_;
};

// The pill colour of a method: POST primary blue, GET information blue, DELETE red, any other text
// (compared exactly) none, for the muted text colour.
std::optional<quint32> apiLogMethodColour(const QString& method);

}  // namespace tarvo
