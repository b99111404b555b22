/*
 * Describes each kind of delivery request by fixed answers: its server value, the input it calls
 * for, and its label and helper in Arabic or English. The functions share no state apart from one
 * constant list, so they can be called in any order. Each kind calls for exactly one input, a
 * date, an address or written details, so a new kind needs a place in one of those three tests as
 * well as in the list and the switches.
 */
#include "features/public_site/data/models/customer_request_kind.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

const QList<CustomerRequestKind>& customerRequestKinds() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const QList<CustomerRequestKind> kinds{CustomerRequestKind::reschedule, CustomerRequestKind::changeAddress,
                                                  CustomerRequestKind::returnFollowup, CustomerRequestKind::complaint};
    return kinds;
}

QString serverValue(CustomerRequestKind kind) {
    switch (kind) {
    case CustomerRequestKind::changeAddress: return u"change_address"_s;
    case CustomerRequestKind::returnFollowup: return u"return_followup"_s;
    case CustomerRequestKind::complaint: return u"complaint"_s;
    // Leaves the switch for the return below, so each path has a result; with no default label the
    // compiler can still warn about an unhandled kind.
    case CustomerRequestKind::reschedule: break;
    }
    return u"reschedule"_s;
}

bool needsDate(CustomerRequestKind kind) { return kind == CustomerRequestKind::reschedule; }

bool needsAddress(CustomerRequestKind kind) { return kind == CustomerRequestKind::changeAddress; }

bool requiresDetails(CustomerRequestKind kind) {
    return kind == CustomerRequestKind::returnFollowup || kind == CustomerRequestKind::complaint;
}

QString localizedLabel(CustomerRequestKind kind) {
    switch (kind) {
    case CustomerRequestKind::changeAddress: return trText(u"تغيير عنوان التسليم"_s, u"Change Delivery Address"_s);
    case CustomerRequestKind::returnFollowup: return trText(u"متابعة مرتجع"_s, u"Return Follow-up"_s);
    case CustomerRequestKind::complaint: return trText(u"شكوى"_s, u"Service Issue / Complaint"_s);
    case CustomerRequestKind::reschedule: break;
    }
    return trText(u"تغيير موعد التسليم"_s, u"Reschedule Delivery"_s);
}

QString localizedHelper(CustomerRequestKind kind) {
    switch (kind) {
    case CustomerRequestKind::changeAddress:
        return trText(u"اكتب العنوان الجديد بالتفصيل، وهنراجعه قبل التوصيل."_s,
                      u"Provide the complete updated address for verification prior to dispatch."_s);
    case CustomerRequestKind::returnFollowup:
        return trText(u"اكتب حالة المرتجع أو آخر حاجة حصلت فيه."_s,
                      u"Describe the return status or the latest handoff details."_s);
    case CustomerRequestKind::complaint:
        return trText(u"اكتب المشكلة باختصار وهنوصلها للفريق المسؤول."_s,
                      u"Briefly describe the issue so our support team can route it promptly."_s);
    case CustomerRequestKind::reschedule: break;
    }
    return trText(u"اختار اليوم اللي يناسبك والمندوب ييجي تاني."_s,
                  u"Select your preferred date for the next delivery attempt."_s);
}

}  // namespace tarvo
