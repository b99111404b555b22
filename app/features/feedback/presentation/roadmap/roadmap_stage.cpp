/*
 * Holds the fixed data of the three roadmap stages and the order they are shown in. Each stage
 * lives in a function-local static, made on the first call and kept until the process ends, so
 * references and pointers to it stay valid. Both languages are stored, and label() and subtitle()
 * choose between them at each call, so a change of language needs no new stage.
 */
#include "features/feedback/presentation/roadmap/roadmap_stage.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString RoadmapStageMeta::label() const { return trText(labelAr, labelEn); }
QString RoadmapStageMeta::subtitle() const { return trText(subtitleAr, subtitleEn); }

const RoadmapStageMeta& plannedStage() {
    // The values are matched to the struct's fields by position. Six of them are strings, so two
    // swapped ones would still compile and show the wrong text.
    static const RoadmapStageMeta stage{u"planned"_s,
                                        u"في الخطة"_s,
                                        u"Planned"_s,
                                        u"اقتراحات اتوافق عليها وهنشتغل عليها قريب"_s,
                                        u"Approved suggestions scheduled for upcoming development"_s,
                                        u"event_note"_s,
                                        0xFF0EA5E9};
    return stage;
}

const RoadmapStageMeta& inProgressStage() {
    static const RoadmapStageMeta stage{u"in_progress"_s,
                                        u"بنشتغل عليها"_s,
                                        u"In Progress"_s,
                                        u"ميزات وتحسينات الفريق بيشتغل عليها دلوقتي"_s,
                                        u"Features and enhancements actively in engineering"_s,
                                        u"engineering"_s,
                                        0xFF2563EB};
    return stage;
}

const RoadmapStageMeta& completedStage() {
    static const RoadmapStageMeta stage{u"completed"_s,
                                        u"تم التنفيذ"_s,
                                        u"Completed"_s,
                                        u"ميزات نزلت وبقت موجودة في ترفو"_s,
                                        u"Features shipped and available across Tarvo"_s,
                                        u"check_circle"_s,
                                        0xFF10B981};
    return stage;
}

// The pointers refer to the shared statics: they are not null and the caller must not delete them.
// Only the first two stages change places; Completed is last in both orders.
QList<const RoadmapStageMeta*> roadmapStageOrder(bool compact) {
    if (compact) return {&inProgressStage(), &plannedStage(), &completedStage()};
    return {&plannedStage(), &inProgressStage(), &completedStage()};
}

}  // namespace tarvo
