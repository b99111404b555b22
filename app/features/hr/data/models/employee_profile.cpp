/*
 * Reads an employee profile from the backend's JSON and writes the body sent back. Reading goes
 * field by field through the hr helpers, where a strict field throws and ends the read, while
 * amounts fall back to a number. Writing is not a mirror of reading: some keys are checked but not
 * kept, and some members are read but not written. sameRecordAs and recordHash work on one shared
 * subset of members.
 */
#include "features/hr/data/models/employee_profile.h"

#include "core/utils/type_error.h"
#include "features/hr/data/models/hr_record_fields.h"

#include <QtCore/QHashFunctions>

namespace tarvo {

namespace {

// Missing or null gives the fallback; a value that is there but no number reads as 0.
double presentAmountOrZero(const Json& object, const char* key, double whenAbsent) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return whenAbsent;
    // With a whenAbsent of 1, a missing key gives 1 but an unreadable value gives 0. Calling
    // hrAmount with a fallback of 1 would give 1 in both cases.
    return hrAmount(object, key, 0);
}

// Checks only the shape, a list of objects; the keys inside a band are not looked at, so an empty
// object passes. One entry of another kind throws, which makes the whole profile unreadable.
QList<Json> lateBandsOf(const Json& object) {
    const auto found = object.find("late_deduction_rules");
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_array()) throw TypeError(u"\"late_deduction_rules\" must be a list"_s);
    QList<Json> bands;
    for (const Json& band : *found) {
        if (!band.is_object()) throw TypeError(u"\"late_deduction_rules\" holds a band that is not an object"_s);
        bands.append(band);
    }
    return bands;
}

// No value leaves the key out of the body rather than writing null. A text that is present but
// empty is still written.
void putText(Json& body, const char* key, const std::optional<QString>& text) {
    if (text) body[key] = *text;
}

}  // namespace

EmployeeProfile EmployeeProfile::fromJson(const Json& object) {
    EmployeeProfile record;
    record.id = hrRequiredText(object, "id");
    record.profileId = hrRequiredText(object, "profile_id");
    // Called only for its type check; without it a profile with a non-text company_id would be
    // accepted.
    hrText(object, "company_id");
    record.nationalId = hrText(object, "national_id");
    record.dateOfBirth = hrDate(object, "date_of_birth");
    record.emergencyContactName = hrText(object, "emergency_contact_name");
    record.emergencyContactPhone = hrText(object, "emergency_contact_phone");
    record.address = hrText(object, "address");
    record.profilePhotoUrl = hrText(object, "profile_photo_url");
    // Two levels of strictness meet here: a number throws in hrText, while an unknown text such as
    // "sales" passes and parses to the fallback, other.
    record.department = DepartmentTypeX::parse(hrText(object, "department"));
    record.jobTitle = hrText(object, "job_title");
    record.employmentType = EmploymentTypeX::parse(hrText(object, "employment_type"));
    record.hireDate = hrRequiredDate(object, "hire_date");
    hrDate(object, "termination_date");
    record.employeeStatus = EmployeeStatusX::parse(hrText(object, "employee_status"));
    record.salaryModel = SalaryModelX::parse(hrText(object, "salary_model"));
    record.baseSalary = hrAmount(object, "base_salary");
    record.transportationAllowance = hrAmount(object, "transportation_allowance");
    record.phoneAllowance = hrAmount(object, "phone_allowance");
    record.housingAllowance = hrAmount(object, "housing_allowance");
    record.insuranceDeduction = hrAmount(object, "insurance_deduction");
    record.taxDeduction = hrAmount(object, "tax_deduction");
    record.commissionPerDelivery = hrAmount(object, "commission_per_delivery");
    record.commissionPerTicket = hrAmount(object, "commission_per_ticket");
    record.commissionPercentage = hrAmount(object, "commission_percentage");
    record.overtimeRatePerHour = hrAmount(object, "overtime_rate_per_hour");
    record.bankName = hrText(object, "bank_name");
    record.bankAccountNumber = hrText(object, "bank_account_number");
    record.ewalletNumber = hrText(object, "ewallet_number");
    // The default applies only to an absent or null key; an empty text is kept as it is. These
    // defaults repeat the member initialisers in the struct, so change both together.
    record.workStartTime = hrText(object, "work_start_time").value_or(u"09:00"_s);
    record.workEndTime = hrText(object, "work_end_time").value_or(u"17:00"_s);
    record.workDaysPerWeek = hrInteger(object, "work_days_per_week", 6);
    record.dayOff = hrText(object, "day_off").value_or(u"friday"_s);
    record.annualLeaveBalance = hrInteger(object, "annual_leave_balance", 21);
    record.isOvertimeEnabled = hrFlag(object, "is_overtime_enabled", false);
    // Absent and zero stay distinct: without the key the member remains none and toJson omits it,
    // while an unreadable value becomes 0 and is written back as 0.
    if (const auto found = object.find("unexcused_absence_deduction"); found != object.end() && !found->is_null())
        record.unexcusedAbsenceDeduction = hrAmount(object, "unexcused_absence_deduction", 0);
    record.absenceDaysMultiplier = presentAmountOrZero(object, "absence_days_multiplier", 1);
    record.lateDeductionRules = lateBandsOf(object);
    record.notes = hrText(object, "notes");
    record.createdAt = hrRequiredDate(object, "created_at");
    // Required and checked although no member holds it, so a record lacking updated_at is
    // rejected.
    hrRequiredDate(object, "updated_at");
    // A null pointer means the nested object is absent, and fullName then stays none. A full_name
    // of the wrong kind still throws and fails the whole record.
    if (const Json* profile = hrNestedObject(object, "profile")) {
        record.fullName = hrText(*profile, "full_name");
        hrText(*profile, "phone");
    }
    return record;
}

// Members that always hold a value are written even at their defaults, so a fresh profile still
// sends its zero amounts and standard hours.
Json EmployeeProfile::toJson() const {
    Json body = Json::object();
    // A profile that has not been given an id yet has an empty one, and the key is then left out.
    if (!id.isEmpty()) body["id"] = id;
    body["profile_id"] = profileId;
    putText(body, "national_id", nationalId);
    // Only the day is sent; a time of day read with the date is lost here.
    if (dateOfBirth) body["date_of_birth"] = hrDayText(*dateOfBirth);
    putText(body, "emergency_contact_name", emergencyContactName);
    putText(body, "emergency_contact_phone", emergencyContactPhone);
    putText(body, "address", address);
    putText(body, "profile_photo_url", profilePhotoUrl);
    // Writes the parsed value, not the text originally read: an unknown department that was read
    // as other goes back as "other".
    body["department"] = DepartmentTypeX::serverText(department);
    putText(body, "job_title", jobTitle);
    body["employment_type"] = EmploymentTypeX::serverText(employmentType);
    body["hire_date"] = hrDayText(hireDate);
    body["employee_status"] = EmployeeStatusX::serverText(employeeStatus);
    body["salary_model"] = SalaryModelX::serverText(salaryModel);
    body["base_salary"] = baseSalary;
    body["transportation_allowance"] = transportationAllowance;
    body["phone_allowance"] = phoneAllowance;
    body["housing_allowance"] = housingAllowance;
    body["insurance_deduction"] = insuranceDeduction;
    body["tax_deduction"] = taxDeduction;
    body["commission_per_delivery"] = commissionPerDelivery;
    body["commission_per_ticket"] = commissionPerTicket;
    body["commission_percentage"] = commissionPercentage;
    body["overtime_rate_per_hour"] = overtimeRatePerHour;
    putText(body, "bank_name", bankName);
    putText(body, "bank_account_number", bankAccountNumber);
    putText(body, "ewallet_number", ewalletNumber);
    body["work_start_time"] = workStartTime;
    body["work_end_time"] = workEndTime;
    body["work_days_per_week"] = workDaysPerWeek;
    body["day_off"] = dayOff;
    body["annual_leave_balance"] = annualLeaveBalance;
    body["is_overtime_enabled"] = isOvertimeEnabled;
    if (unexcusedAbsenceDeduction) body["unexcused_absence_deduction"] = *unexcusedAbsenceDeduction;
    body["absence_days_multiplier"] = absenceDaysMultiplier;
    // Created as an array up front, so a profile without bands sends an empty list instead of
    // dropping the key.
    Json bands = Json::array();
    for (const Json& band : lateDeductionRules) bands.push_back(band);
    body["late_deduction_rules"] = std::move(bands);
    putText(body, "notes", notes);
    return body;
}

// Two profiles that differ only in, say, an allowance or the job title count as the same.
bool EmployeeProfile::sameRecordAs(const EmployeeProfile& other) const {
    return id == other.id && profileId == other.profileId && department == other.department &&
           employeeStatus == other.employeeStatus && baseSalary == other.baseSalary &&
           salaryModel == other.salaryModel;
}

// Must cover no member that sameRecordAs ignores, or equal records could hash differently and be
// missed in a hash lookup. The enums are hashed as ints.
std::size_t EmployeeProfile::recordHash() const {
    return qHashMulti(0, id, profileId, int(department), int(employeeStatus), baseSalary, int(salaryModel));
}

}  // namespace tarvo
