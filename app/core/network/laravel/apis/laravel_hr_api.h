#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// Employee records, attendance and payroll. Object answers are the answer's "data" object, else an
// empty object; lists keep only the objects. Filters (a JSON object) travel as the query, null entries
// left out.
class LaravelHrApi {
public:
    explicit LaravelHrApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    QCoro::Task<QList<Json>> employees(const Json& filters);
    QCoro::Task<Json> createEmployee(Json employee);
    QCoro::Task<Json> updateEmployee(QString employeeId, Json employee);
    // Active staff profiles (admin, operation, courier, hub manager, customer service) that have no
    // employee record yet, flattened; reads the pages of both lists up to the paged readers' bound or
    // a page without rows.
    QCoro::Task<QList<Json>> eligibleEmployeeProfiles();
    // The signed-in user's employee record; nothing when there is none or the look-up fails.
    QCoro::Task<std::optional<Json>> employeeMine();

    QCoro::Task<QList<Json>> attendance(const Json& filters);
    // Bodies carry "employee_id", "photo_url", "latitude" and "longitude".
    QCoro::Task<Json> checkIn(Json body);
    QCoro::Task<Json> checkOut(Json body);

    QCoro::Task<QList<Json>> payroll(const Json& filters);
    // How many payroll records the backend calculated for the month.
    QCoro::Task<qint64> calculateAllPayroll(const QString& payrollMonth);
    // Approves one payroll record.
    QCoro::Task<Json> payrollAction(QString payrollId);
    QCoro::Task<QList<Json>> myPayslips();
    QCoro::Task<Json> report(const Json& filters);

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
