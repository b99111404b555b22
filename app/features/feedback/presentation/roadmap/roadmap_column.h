#pragma once

#include "features/feedback/data/models/feedback_suggestion.h"
#include "features/feedback/presentation/roadmap/roadmap_stage.h"

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// One roadmap suggestion: type and module pills, title, three lines of description, the team's response
// in the stage colour when it is not blank, and the vote, company and (above 0) comment counters. A press
// opens it.
QWidget* roadmapItemCard(const FeedbackSuggestion& suggestion, quint32 stageColour, std::function<void()> onOpen);

// A stage's column: its tinted header with label, subtitle and count, then its cards in the order given,
// or the stage icon over "No items in this stage yet".
QWidget* roadmapColumn(const RoadmapStageMeta& stage, const QList<FeedbackSuggestion>& suggestions,
                       const std::function<void(const QString&)>& onOpen);

}  // namespace tarvo
