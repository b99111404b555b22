#include "features/admin/presentation/admin_screens.h"

#include "core/router/screen_registration.h"
#include "features/admin/presentation/screens/accounting_reports_screen.h"
#include "features/admin/presentation/screens/admin_reports_screen.h"
#include "features/admin/presentation/screens/admin_user_management_screen.h"
#include "features/admin/presentation/screens/audit_security_screen.h"
#include "features/admin/presentation/screens/courier_management_screen.h"
#include "features/admin/presentation/screens/delivery_policy_screen.h"
#include "features/admin/presentation/screens/executive_kpi_screen.h"
#include "features/admin/presentation/screens/merchant_pricing_screen.h"
#include "features/admin/presentation/screens/sales_commission_screen.h"

namespace tarvo {

const ScreenRegistration adminUserManagementScreen =
    ScreenRegistration::built(u"AdminUserManagementScreen"_s, [] { return new AdminUserManagementScreen; });
const ScreenRegistration accountingReportsScreen =
    ScreenRegistration::built(u"AccountingReportsScreen"_s, [] { return new AccountingReportsScreen; });
const ScreenRegistration adminReportsScreen =
    ScreenRegistration::built(u"AdminReportsScreen"_s, [] { return new AdminReportsScreen; });
const ScreenRegistration courierManagementScreen =
    ScreenRegistration::built(u"CourierManagementScreen"_s, [] { return new CourierManagementScreen; });
const ScreenRegistration deliveryPolicyScreen =
    ScreenRegistration::built(u"DeliveryPolicyScreen"_s, [] { return new DeliveryPolicyScreen; });
const ScreenRegistration executiveKpiScreen =
    ScreenRegistration::built(u"ExecutiveKpiScreen"_s, [] { return new ExecutiveKpiScreen; });
const ScreenRegistration merchantPricingScreen =
    ScreenRegistration::built(u"MerchantPricingScreen"_s, [] { return new MerchantPricingScreen; });
const ScreenRegistration auditSecurityScreen =
    ScreenRegistration::built(u"AuditSecurityScreen"_s, [] { return new AuditSecurityScreen; });
const ScreenRegistration salesCommissionScreen =
    ScreenRegistration::built(u"SalesCommissionScreen"_s, [] { return new SalesCommissionScreen; });

}  // namespace tarvo
