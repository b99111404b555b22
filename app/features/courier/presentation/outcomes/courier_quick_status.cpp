/*
 * Keeps the wording, recorded status and icon of each quick outcome in one constant table, and
 * answers lookups from it. A value finds its row by position, whereas a name finds it by a search
 * through the rows. Label, reason and problem label pass both languages to trText on each call, so
 * a caller that keeps the returned string keeps the language of that moment. There is no mutable
 * state, and the functions can be called in any order.
 */
#include "features/courier/presentation/outcomes/courier_quick_status.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

namespace {

// One outcome with its texts as UTF-16 literals, which lets the whole table be constexpr; a
// QString is built only when a text is asked for. problemAr and problemEn must be both set or both
// null, because only the Arabic one is tested.
struct CourierQuickStatusRow {
    CourierQuickStatus value;
    const char16_t* name;
    const char16_t* labelAr;
    const char16_t* labelEn;
    const char16_t* reasonAr;
    const char16_t* reasonEn;
    ShipmentStatus status;
    const char16_t* problemAr;  // null: the label
    const char16_t* problemEn;
    const char16_t* icon;
};

using enum CourierQuickStatus;

// Rows must stand in the order of the enum, one for each value, since lookup uses the value as an
// index. For example, refused is the seventh enumerator, so int(refused) is 6 and must land on the
// seventh row. A row out of place would give wrong texts and, worse, record the wrong shipment
// status.
constexpr CourierQuickStatusRow quickStatusRows[] = {
    {noAnswer, u"noAnswer", u"العميل لا يرد", u"No Answer", u"العميل لم يرد", u"Consignee did not answer",
     ShipmentStatus::rescheduled, nullptr, nullptr, u"phone_missed"},
    {phoneClosed, u"phoneClosed", u"الهاتف مغلق", u"Phone Switched Off", u"الهاتف مغلق", u"Consignee phone switched off",
     ShipmentStatus::rescheduled, nullptr, nullptr, u"phone_disabled"},
    {unclearAddress, u"unclearAddress", u"العنوان غير واضح", u"Unclear Address", u"العنوان غير واضح",
     u"Incomplete or unclear delivery address", ShipmentStatus::rescheduled, nullptr, nullptr, u"wrong_location"},
    {customerNotHome, u"customerNotHome", u"العميل غير متواجد", u"Consignee Unavailable", u"العميل غير موجود",
     u"Consignee not present at address", ShipmentStatus::rescheduled, u"العميل غير موجود", u"Consignee Not Present",
     u"person_off"},
    {postponed, u"postponed", u"طلب التأجيل", u"Requested Postponement", u"العميل طلب التأجيل",
     u"Consignee requested rescheduling", ShipmentStatus::rescheduled, u"العميل طلب التأجيل", u"Asked to Reschedule",
     u"event_repeat"},
    {cashNotReady, u"cashNotReady", u"المبلغ غير جاهز", u"COD Amount Not Ready", u"المبلغ غير جاهز",
     u"COD payment not ready", ShipmentStatus::rescheduled, nullptr, nullptr, u"money_off"},
    {refused, u"refused", u"رفض الاستلام", u"Refused Delivery", u"رفض الاستلام", u"Consignee refused delivery",
     ShipmentStatus::returned, u"العميل رفض الاستلام", u"Refused Delivery", u"block"},
    {cancelled, u"cancelled", u"ألغى الطلب", u"Cancelled Order", u"إلغاء من العميل", u"Cancelled by consignee",
     ShipmentStatus::returned, nullptr, nullptr, u"cancel"},
    {productMismatch, u"productMismatch", u"المنتج غير مطابق", u"Item Mismatch", u"المنتج غير مطابق",
     u"Delivered item did not match order", ShipmentStatus::returned, nullptr, nullptr, u"inventory_2"},
    {openPackageRefused, u"openPackageRefused", u"فتح ورفض الاستلام", u"Inspected & Refused", u"فتح الشحنة ورفضها",
     u"Consignee opened package and refused delivery", ShipmentStatus::returned, nullptr, nullptr, u"unarchive"},
    {outOfCoverage, u"outOfCoverage", u"خارج التغطية", u"Out of Coverage Area", u"خارج نطاق التغطية",
     u"Address outside coverage zone", ShipmentStatus::returned, nullptr, nullptr, u"location_off"},
};

// Indexes directly without comparing row.value, so the argument must be one of the declared
// enumerators.
const CourierQuickStatusRow& quickStatusRow(CourierQuickStatus value) { return quickStatusRows[int(value)]; }

QString quickStatusText(const char16_t* value) { return QString::fromUtf16(value); }

}  // namespace

// Follows table order, which is also enum order, so noAnswer comes first and outOfCoverage last.
QList<CourierQuickStatus> courierQuickStatuses() {
    QList<CourierQuickStatus> values;
    for (const CourierQuickStatusRow& row : quickStatusRows) values << row.value;
    return values;
}

QString courierQuickStatusName(CourierQuickStatus value) { return quickStatusText(quickStatusRow(value).name); }

// The match is exact and case-sensitive: "noAnswer" finds its row, while "NoAnswer" or an empty
// name gives nullopt.
std::optional<CourierQuickStatus> courierQuickStatusNamed(const QString& name) {
    for (const CourierQuickStatusRow& row : quickStatusRows)
        if (quickStatusText(row.name) == name) return row.value;
    return std::nullopt;
}

QString courierQuickStatusLabel(CourierQuickStatus value) {
    return trText(quickStatusText(quickStatusRow(value).labelAr), quickStatusText(quickStatusRow(value).labelEn));
}

QString courierQuickStatusReason(CourierQuickStatus value) {
    return trText(quickStatusText(quickStatusRow(value).reasonAr), quickStatusText(quickStatusRow(value).reasonEn));
}

// For postponed the row has its own wording, so English gives "Asked to Reschedule" rather than
// the label "Requested Postponement". For noAnswer both problem fields are null and the ordinary
// label "No Answer" is returned.
QString courierQuickStatusProblemLabel(CourierQuickStatus value) {
    const CourierQuickStatusRow& row = quickStatusRow(value);
    return row.problemAr ? trText(quickStatusText(row.problemAr), quickStatusText(row.problemEn)) : courierQuickStatusLabel(value);
}

ShipmentStatus courierQuickStatusStatus(CourierQuickStatus value) { return quickStatusRow(value).status; }

QString courierQuickStatusIcon(CourierQuickStatus value) { return quickStatusText(quickStatusRow(value).icon); }

QString courierNotDeliveredTitle() { return trText(u"ماتسلمتش"_s, u"Not delivered"_s); }

}  // namespace tarvo
