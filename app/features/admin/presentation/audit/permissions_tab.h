#pragma once

#include "core/utils/json.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <qcoro/qcorotask.h>

class QCheckBox;

namespace tarvo {

class RebuiltRegion;

// The security page's second tab: the permission switches the backend stores for the company, one card
// per role in the order of each role's first row. A switch shows what the backend last returned: turning
// it sends the change through the operations-centre controller and shows the new value only once the
// permissions are read again, so a refused change leaves it as it was. While the controller runs any
// action, every switch is disabled.
class PermissionsTab : public ConsumerView {
    Q_OBJECT
public:
    explicit PermissionsTab(QWidget* parent = nullptr);

    // Opens or closes a role's card.
    void toggleRole(const QString& role);
    QCoro::Task<> change(QString role, QString permission, bool enabled);

protected:
    void retranslateUi() override;

private:
    void showGroups();
    void showBusy();

    QList<Json> rows_;
    QSet<QString> expanded_;
    bool busy_ = false;
    QList<QPointer<QCheckBox>> switches_;
    RebuiltRegion* groups_;
};

}  // namespace tarvo
