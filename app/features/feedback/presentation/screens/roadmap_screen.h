#pragma once

#include "features/feedback/data/repositories/feedback_repository.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

class AppPageBody;
class RebuiltRegion;

// The public roadmap at "/feedback/roadmap": three key figures and the approved suggestions in their
// stages, stacked in a compact window (In Progress first), else side by side (Planned first). A stage the
// answer leaves out is an empty column with 0. Refresh, the error view's retry and F5 read it again.
class RoadmapScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit RoadmapScreen(QWidget* parent = nullptr);

    // The stage keys of the columns on screen, in their order.
    QStringList columnOrder() const { return order_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawContent();
    QWidget* content();
    QWidget* columns(const FeedbackRoadmap& roadmap);

    AsyncValue<FeedbackRoadmap> roadmap_;
    QStringList order_;
    std::optional<bool> compact_;
    RebuiltRegion* content_;
    AppPageBody* body_;
};

}  // namespace tarvo
