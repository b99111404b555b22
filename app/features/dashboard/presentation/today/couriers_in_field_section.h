#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// The couriers working today in one outlined card: how many shipments they delivered and still carry, a
// warning about those with shipments but no fresh position, the first `rowLimit` couriers and the way to
// the dispatch desk. Nothing at all, its room included, while the list is empty (also while it first
// loads and after a failed read); a reload keeps the previous list.
class CouriersInFieldSection : public ConsumerView {
    Q_OBJECT
public:
    explicit CouriersInFieldSection(int rowLimit, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void rebuild();

    int rowLimit_;
    RebuiltRegion* card_;
};

}  // namespace tarvo
