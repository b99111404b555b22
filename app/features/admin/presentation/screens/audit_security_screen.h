#pragma once

#include "framework/state/consumer_view.h"

class QStackedWidget;
class QTabBar;

namespace tarvo {

class AccessLogTab;
class AuditLogTab;
class PermissionsTab;

// The company's security page ("/admin/audit-security"): the audit log of data changes, the role
// permissions and the access log on three tabs, the audit log first. The header's refresh, F5 or the
// tabs' own retries read the lists again; the lists stay cached between visits.
class AuditSecurityScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AuditSecurityScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    AuditLogTab* auditTab() const { return audit_; }
    PermissionsTab* permissionsTab() const { return permissions_; }
    AccessLogTab* accessTab() const { return access_; }
    // Reads all three lists again.
    void refreshAll();

protected:
    void retranslateUi() override;

private:
    QTabBar* tabs_;
    QStackedWidget* pages_;
    AuditLogTab* audit_;
    PermissionsTab* permissions_;
    AccessLogTab* access_;
};

}  // namespace tarvo
