#pragma once

#include "features/admin/data/models/complaint.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QLineEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// One complaint ("/admin/complaints/:id"): its header, description, resolution and timeline, and for
// the roles that handle complaints the status changes its status allows and a box for internal notes (a
// closed complaint offers neither). Every change goes through the complaint controller; "Add" and each
// status change are busy while their own request runs. The summary typed into the resolve and reopen
// dialog outlives a cancelled dialog.
class ComplaintDetailScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ComplaintDetailScreen(QString complaintId, QWidget* parent = nullptr);
    ~ComplaintDetailScreen() override;

    QCoro::Task<> submitNote();
    QCoro::Task<> transition(QString action, QPointer<AppButton> button = {});

    const QString& summaryText() const { return summary_; }
    bool mayAct() const { return mayAct_; }

private:
    QCoro::Task<bool> confirmSummary(QString action);
    QWidget* detailColumn();
    void redraw();

    QString id_;
    std::optional<ComplaintDetailData> detail_;
    bool mayAct_ = false;
    QString summary_;
    RebuiltRegion* content_;
    QWidget* noteBox_;
    QLineEdit* note_;
    AppButton* add_;
    QWidget* state_;
};

}  // namespace tarvo
