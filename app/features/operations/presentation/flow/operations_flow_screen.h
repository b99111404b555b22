#pragma once

#include "core/utils/json.h"
#include "features/operations/presentation/flow/operations_flow_figures.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

class AppIconButton;
class RebuiltRegion;

// The company's operations map ("/admin/operations-flow"): the live counts of the backend's flow
// summary, each opening the page where that work is done, then the guide to the cycle (steps, money
// flow, shipment states, related settings). A summary that cannot be read, or counts that failed to
// compute, show a banner with a refresh over zero counts; the guide stays usable. Navigation replaces
// the current page and the route guard decides.
class OperationsFlowScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit OperationsFlowScreen(QWidget* parent = nullptr);

private:
    // The summary shown: none while the one held belongs to the user signed in before.
    Json summaryInUse(const AsyncValue<Json>& summary);
    void open(const QString& route);
    void refresh();
    QWidget* sectionTitle(const QString& key, const QString& titleAr, const QString& titleEn, const QString& linkAr,
                          const QString& linkEn, const QString& route);

    AppIconButton* refresh_;
    RebuiltRegion* banner_;
    std::optional<QString> summaryUser_;
    std::optional<FlowIssue> shownIssue_;
};

}  // namespace tarvo
