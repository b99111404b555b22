#pragma once

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct Sack;

// The line-haul sacks, through the process's REST client at the moment of each call; backend errors
// reach the caller.
class SacksRepository {
public:
    // One sack with its handovers; an answer without a data object gives a sack of empty texts. An id
    // that cannot be a path segment is refused before any request.
    QCoro::Task<Sack> details(QString sackId) const;
};

}  // namespace tarvo
