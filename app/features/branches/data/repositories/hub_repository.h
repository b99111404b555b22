#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct Hub;

// The company's branches on the backend. It holds no state; a caller keeps the object while its tasks
// run. Failures are the REST client's BackendApiException and the TypeError of a hub that does not
// read; nothing here catches them.
class HubRepository {
public:
    // GET /api/v1/hubs with "per_page" 100: the first 100 hubs in the backend's order, inactive ones
    // included. One hub that does not read fails the whole list.
    QCoro::Task<QList<Hub>> getAllHubs() const;
    // POST /api/v1/hubs {"name", "city", "code" and "address" trimmed when not empty}; the created hub,
    // read from the answer (one without an integer "id" fails after the backend made it).
    QCoro::Task<Hub> createHub(QString name, QString city, QString code = {}, QString address = {}) const;
};

}  // namespace tarvo
