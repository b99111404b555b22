#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <functional>

namespace tarvo {

class RebuiltRegion;

// The administration page's temporary-help tab: the grant button over the company's help memberships,
// each marked running or over at the moment the clock gives.
class ManagementHelpTab : public ConsumerView {
    Q_OBJECT
public:
    explicit ManagementHelpTab(std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); },
                               QWidget* parent = nullptr);

private:
    std::function<QDateTime()> clock_;
    RebuiltRegion* list_;
};

}  // namespace tarvo
