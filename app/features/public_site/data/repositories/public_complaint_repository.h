#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// A visitor's support ticket about a shipment, as typed into the complaint portal.
struct PublicComplaint {
    QString trackingNumber;
    QString phoneLast4;
    QString subject;
    QString description;
};

// The public complaints endpoint, through the process's REST client at the moment of the call.
class PublicComplaintRepository {
public:
    // POST /api/v1/public/complaints with the four texts trimmed; the new complaint's id ("" when the
    // reply has none). Backend errors reach the caller.
    QCoro::Task<QString> submitComplaint(PublicComplaint complaint) const;
};

}  // namespace tarvo
