#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// One stage of the public roadmap: its key, texts, icon and the colour that marks all of it.
struct RoadmapStageMeta {
    QString key;
    QString labelAr;
    QString labelEn;
    QString subtitleAr;
    QString subtitleEn;
    QString icon;
    quint32 colour = 0;

    // In the interface language in force.
    QString label() const;
    QString subtitle() const;
};

const RoadmapStageMeta& plannedStage();
const RoadmapStageMeta& inProgressStage();
const RoadmapStageMeta& completedStage();

// The stages in the order a window of that kind shows them: stacked (compact) In Progress, Planned,
// Completed; side by side Planned, In Progress, Completed.
QList<const RoadmapStageMeta*> roadmapStageOrder(bool compact);

}  // namespace tarvo
