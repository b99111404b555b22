#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The kinds of delivery request a recipient can make from the customer portal, in the order of its list.
enum class CustomerRequestKind { reschedule, changeAddress, returnFollowup, complaint };

const QList<CustomerRequestKind>& customerRequestKinds();
// "reschedule", "change_address", "return_followup", "complaint": what the operations queue reads back.
QString serverValue(CustomerRequestKind kind);
bool needsDate(CustomerRequestKind kind);
bool needsAddress(CustomerRequestKind kind);
bool requiresDetails(CustomerRequestKind kind);
// The kind's name and its explanation in the interface language.
QString localizedLabel(CustomerRequestKind kind);
QString localizedHelper(CustomerRequestKind kind);

}  // namespace tarvo
