#pragma once

#include <QtCore/QList>
#include <qcoro/qcorotask.h>

namespace tarvo {

class ProviderContainer;
struct Zone;

// The company's delivery zones as the set-up reads them, and the re-read after it saved some.
QCoro::Task<QList<Zone>> readCompanyZones(ProviderContainer& container);
void forgetCompanyZones(ProviderContainer& container);

}  // namespace tarvo
