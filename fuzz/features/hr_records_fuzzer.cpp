// The human-resources records of the backend: an employee, attendance or payroll object reads or is
// refused with a TypeError or a FormatError, never otherwise; an employee that reads writes a body that
// reads back (with its two timestamps) to the same record and the same body. The first byte picks the
// reader; the rest is the JSON.
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "features/hr/data/models/monthly_payroll.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readEmployee(const Json& object) {
    const EmployeeProfile employee = EmployeeProfile::fromJson(object);
    Json body = employee.toJson();
    body["id"] = employee.id;
    body["created_at"] = "2024-01-01T00:00:00Z";
    body["updated_at"] = "2024-01-01T00:00:00Z";
    const EmployeeProfile again = EmployeeProfile::fromJson(body);
    fuzz::require(again.sameRecordAs(employee), "a written employee reads back as the same record");
    fuzz::require(again.toJson() == employee.toJson(), "a written employee writes the same body again");
}

void readAttendance(const Json& object) {
    const AttendanceRecord record = AttendanceRecord::fromJson(object);
    fuzz::require(!record.checkInTime || record.checkInTime->timeSpec() == Qt::LocalTime, "check-ins are local");
    record.recordHash();
}

void readPayroll(const Json& object) { MonthlyPayroll::fromJson(object).recordHash(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(3);
    const std::optional<Json> value = parseOutsideJson(input.rest());
    if (!value || !value->is_object()) return 0;
    try {
        switch (reader) {
        case 0:
            readEmployee(*value);
            break;
        case 1:
            readAttendance(*value);
            break;
        default:
            readPayroll(*value);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    } catch (const FormatError&) {
        return 0;
    }
    return 0;
}
