/*
 * Builds the administration's two dialogs for a suggestion, one to update it and one to merge it
 * into another. Each lays out its fields, describes its buttons and messages in an
 * AdminDialogSave, sets the confirm handler and then awaits openAdminDialog(). The handler gathers
 * the values and passes the request to sendFromAdminDialog(). In the update dialog the pickers
 * write into a shared draft as the user chooses, while the pin and both texts are read from their
 * widgets on saving. The merge dialog has no draft and reads everything on the press.
 */
#include "features/feedback/presentation/admin/suggestion_admin_dialogs.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/app_colors.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "features/feedback/presentation/admin/admin_dialog_save.h"
#include "features/feedback/presentation/admin/admin_feedback_lists.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_note.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <memory>

namespace tarvo {

namespace {

// Upper limit for the content of both dialogs, in pixels; the content may still be narrower.
constexpr int adminDialogWidth = 520;

// Stores each value's integer as item data, which the handlers cast back to the enum. The current
// value must be among feedbackEnumValues(): otherwise findData() gives -1 and the picker shows no
// selection.
template <typename E>
QComboBox* enumPicker(const QString& key, E current) {
    auto* box = withKey(new QComboBox, key);
    for (E value : feedbackEnumValues<E>()) box->addItem(feedbackLabel(value), int(value));
    box->setCurrentIndex(box->findData(int(current)));
    return box;
}

}  // namespace

// Both texts are always set in the draft, if only to an empty string, while a missing roadmap
// stage stays missing and is shown as the picker's first entry.
SuggestionAdminChange updateDraftFor(const FeedbackSuggestion& s) {
    return {.status = s.status,
            .priority = s.priority,
            .officialResponse = s.officialResponse.value_or(QString()),
            .rejectionReason = s.rejectionReason.value_or(QString()),
            .isPinned = s.isPinned,
            .roadmapStage = s.roadmapStage};
}

// Compares wire values because the roadmap stage is stored as the same text. With the stage at
// "planned", choosing completed moves it to "completed", while choosing rejected leaves "planned".
void chooseSuggestionStatus(SuggestionAdminChange& draft, SuggestionStatus status) {
    draft.status = status;
    const QString wire = wireValue(status);
    if (wire == u"planned" || wire == u"in_progress" || wire == u"completed") draft.roadmapStage = wire;
}

// The suggestion and the actions are taken by value, so the coroutine keeps its own copies while
// it is suspended on the open dialog.
QCoro::Task<> showSuggestionUpdateDialog(QWidget* context, FeedbackSuggestion s, SuggestionAdminActions actions) {
    // Shared, because several handlers copy the pointer and must all edit the same draft.
    auto draft = std::make_shared<SuggestionAdminChange>(updateDraftFor(s));
    auto* status = enumPicker(u"admin_update_status"_s, draft->status);
    auto* priority = enumPicker(u"admin_update_priority"_s, draft->priority);
    auto* stage = withKey(new QComboBox, u"admin_update_stage"_s);
    // The data of these entries has to match the wire values that chooseSuggestionStatus() writes,
    // or showStage() would not find them; the first entry stands for no stage.
    stage->addItem(trText(u"مش في خطة التطوير"_s, u"Not Listed on Public Roadmap"_s), QString());
    stage->addItem(trText(u"في الخطة"_s, u"Planned"_s), u"planned"_s);
    stage->addItem(trText(u"بنشتغل عليه"_s, u"In Progress"_s), u"in_progress"_s);
    stage->addItem(trText(u"تم التنفيذ"_s, u"Completed"_s), u"completed"_s);
    // Shows the draft's stage without changing it: none gives row 0, "in_progress" row 2, and a
    // text that is not in the list falls back to row 0.
    const auto showStage = [stage, draft] {
        const int index = draft->roadmapStage ? stage->findData(*draft->roadmapStage) : 0;
        stage->setCurrentIndex(index < 0 ? 0 : index);
    };
    showStage();
    auto* pinned = withKey(new QCheckBox(trText(u"ثبت الاقتراح ده فوق"_s, u"Pin this suggestion to the top of the board"_s)),
                           u"admin_update_pinned"_s);
    pinned->setChecked(draft->isPinned);
    ChunkedTextEdit* response = multiLineField(u"admin_update_response"_s, 3);
    response->setPlainText(draft->officialResponse.value_or(QString()));
    response->setPlaceholderText(trText(u"اكتب توضيح لقرار الإدارة أو خطة التنفيذ..."_s,
                                        u"Provide an official update on product decision or delivery timeline..."_s));
    ChunkedTextEdit* reason = multiLineField(u"admin_update_reason"_s, 2);
    reason->setPlainText(draft->rejectionReason.value_or(QString()));
    QWidget* reasonField = labelledField(reason, u"سبب الرفض (مطلوب عشان المستخدم يفهم القرار)"_s,
                                         u"Decline Reason (required to explain decision)"_s);
    reasonField->setObjectName(u"admin_update_reason_field"_s);
    reasonField->setVisible(draft->status == SuggestionStatus::rejected);

    // The draft changes first, since showStage() and the visibility of the reason field both read
    // it. Setting the stage picker from code does not emit activated, so its own handler does not
    // run in response.
    QObject::connect(status, &QComboBox::activated, status, [=](int index) {
        if (index < 0) return;
        chooseSuggestionStatus(*draft, SuggestionStatus(status->itemData(index).toInt()));
        showStage();
        reasonField->setVisible(draft->status == SuggestionStatus::rejected);
    });
    QObject::connect(priority, &QComboBox::activated, priority, [=](int index) {
        if (index >= 0) draft->priority = FeedbackPriority(priority->itemData(index).toInt());
    });
    // Lets the stage differ from the status: after choosing completed, which sets "completed", the
    // user can still pick "planned" here. A later choice of planned, in progress or completed as
    // status overwrites it again.
    QObject::connect(stage, &QComboBox::activated, stage, [=](int index) {
        const QString value = stage->itemData(index).toString();
        draft->roadmapStage = value.isEmpty() ? std::nullopt : std::optional(value);
    });

    auto* content = new QWidget;
    content->setMaximumWidth(adminDialogWidth);
    Column{labelledField(status, u"حالة الاقتراح"_s, u"Suggestion Status"_s),
           labelledField(priority, u"الأولوية"_s, u"Engineering Priority"_s),
           labelledField(stage, u"مرحلة خطة التطوير"_s, u"Public Roadmap Stage"_s),
           pinned,
           labelledField(response, u"رد باسم فريق ترفو (بيظهر للمستخدمين)"_s, u"Official Tarvo Team Response (visible to users)"_s),
           reasonField}
        .spacing(AppSpace::s12)
        .attachTo(content);

    const auto [cancel, save] = adminDialogButtons(u"admin_update_cancel"_s, trText(u"إلغاء"_s, u"Cancel"_s),
                                                   u"admin_update_save"_s, trText(u"حفظ التغييرات"_s, u"Save Changes"_s));
    // Used twice: the press handler keeps a copy for sending, and openAdminDialog() receives it
    // with the content.
    const AdminDialogSave step{.cancel = cancel,
                               .confirm = save,
                               .busyLabel = bilingual(u"جاري الحفظ..."_s, u"Saving..."_s),
                               .success = bilingual(u"حالة الاقتراح اتحدثت، وصاحبه وصله إشعار."_s,
                                                    u"Suggestion updated and author notified."_s),
                               .failurePrefix = bilingual(u"التحديث ما تمش: "_s, u"Update failed: "_s),
                               .card = actions.card,
                               .refreshAll = actions.refreshAll};
    // Works on a copy of the draft, so the draft itself still holds the user's choices if the
    // request fails and save is pressed again.
    save->setOnPressed([=, id = s.id] {
        SuggestionAdminChange change = *draft;
        // The pin and the texts have no change handlers, so the draft still holds their opening
        // values and the widgets are read instead.
        change.isPinned = pinned->isChecked();
        change.officialResponse = trimmedText(response);
        change.rejectionReason = trimmedText(reason);
        // A missing stage is sent as an empty string rather than as no value, so choosing "not
        // listed" is part of the request.
        change.roadmapStage = draft->roadmapStage.value_or(QString());
        // The request captures its own copies of the callback, the id and the change, so it does
        // not read the dialog's widgets later.
        sendFromAdminDialog(step, [update = actions.update, id, change] { return update(id, change); }, "Updating a suggestion");
    });
    // The press handler must be in place by now, because the coroutine waits here for the dialog.
    co_await openAdminDialog(context, trText(u"إدارة الاقتراح: "_s, u"Manage Suggestion: "_s) + s.title, content, step);
}

QCoro::Task<> showSuggestionMergeDialog(QWidget* context, FeedbackSuggestion s, QList<FeedbackSuggestion> loaded,
                                        SuggestionAdminActions actions) {
    const QList<FeedbackSuggestion> candidates = mergeCandidates(loaded, s.id);
    // Decided before any widget is made. The message needs the card, so if that has been destroyed
    // in the meantime, the function ends silently.
    if (candidates.isEmpty()) {
        if (actions.card)
            AppSnackbars::info(actions.card, trText(u"مفيش اقتراحات تانية ينفع تدمجه معاها."_s,
                                                    u"No other active suggestions available to merge into."_s));
        co_return;
    }
    auto* note = feedbackNote(u"admin_merge_note"_s, u"info"_s,
                              trText(u"لما تدمج: كل الأصوات والمتابعين هيتنقلوا للاقتراح الأساسي لوحدهم، واللي صوت على الاتنين صوته هيتحسب مرة واحدة."_s,
                                     u"Merging automatically transfers all unique user votes and followers to the primary suggestion without double-counting."_s),
                              FeedbackChip::accentBlue, 0.08, 0, 4);
    // Each entry carries the suggestion's id as data, so two candidates with the same title and
    // vote count are still told apart.
    auto* target = withKey(new QComboBox, u"admin_merge_target"_s);
    for (const FeedbackSuggestion& candidate : candidates)
        target->addItem(suggestionWithVotes(candidate.title, candidate.votesCount), candidate.id);
    // Row 0 exists because an empty candidate list has already returned, so a target is selected
    // from the start.
    target->setCurrentIndex(0);
    // Keeps a long title from widening the dialog: the width follows about 20 characters, not the
    // longest entry.
    target->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    target->setMinimumContentsLength(20);
    ChunkedTextEdit* reason = multiLineField(u"admin_merge_reason"_s, 3);
    // An editable starting text in the current language; left untouched, it is sent as the reason.
    reason->setPlainText(trText(u"الاقتراح ده اتدمج مع الاقتراح الأساسي، والأصوات والمتابعة بقت في مكان واحد."_s,
                                u"Merged into the primary suggestion to consolidate votes and updates."_s));
    auto* content = new QWidget;
    content->setMaximumWidth(adminDialogWidth);
    Column{note, labelledField(target, u"اختار الاقتراح الأساسي"_s, u"Primary Target Suggestion"_s),
           labelledField(reason, u"سبب الدمج (بيظهر للمستخدمين)"_s, u"Merge Reason (visible to users)"_s)}
        .spacing(AppSpace::s12)
        .attachTo(content);

    const auto [cancel, confirm] = adminDialogButtons(u"admin_merge_cancel"_s, trText(u"إلغاء"_s, u"Cancel"_s),
                                                      u"admin_merge_confirm"_s, trText(u"تأكيد الدمج"_s, u"Confirm Merge"_s));
    const AdminDialogSave step{.cancel = cancel,
                               .confirm = confirm,
                               .busyLabel = bilingual(u"جاري الدمج..."_s, u"Merging..."_s),
                               .success = bilingual(u"الاقتراح اتدمج، والأصوات والشركات المؤيدة اتجمعت من غير تكرار."_s,
                                                    u"Suggestion merged and votes consolidated without duplicates."_s),
                               .failurePrefix = bilingual(u"الدمج ما تمش: "_s, u"Failed to merge suggestion: "_s),
                               .card = actions.card,
                               .refreshAll = actions.refreshAll};
    // Target and reason are read at the press, so the last selection counts. A reason of spaces
    // alone is empty after trimming and returns before any request starts.
    confirm->setOnPressed([=, source = s.id] {
        const QString text = trimmedText(reason);
        if (text.isEmpty()) return;
        sendFromAdminDialog(step, [merge = actions.merge, source, targetId = target->currentData().toString(), text] {
            // The order matters: the dialog's own suggestion is the source and the picked one the
            // target. Both are plain strings, so the compiler would not notice a swap.
            return merge(source, targetId, text);
        }, "Merging a suggestion");
    });
    co_await openAdminDialog(context, trText(u"دمج اقتراح مكرر في اقتراح أساسي"_s, u"Merge Duplicate Suggestion"_s), content,
                             step);
}

}  // namespace tarvo
