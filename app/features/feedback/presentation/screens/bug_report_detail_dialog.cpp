/*
 * Shows one bug report with its conversation and sends follow-up notes on it. The constructor
 * watches the report's provider, and each state it delivers goes through showDetail, which fills a
 * single region with an error, a spinner or the full column. The note field stands outside that
 * region, so redrawing the report leaves a half-typed note alone. A sent note is not added to the
 * view by hand: sendMessage invalidates the same provider, and the longer conversation comes back
 * through the watch. sendMessage and drawSend share busy_, so drawSend has to run after each
 * change of it.
 */
#include "features/feedback/presentation/screens/bug_report_detail_dialog.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_form_parts.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr quint32 staffBlue = FeedbackChip::accentBlue;
constexpr int loadingHeight = 200;

ThemedText* dialogText(const QString& key, const QString& value, std::function<TextStyle()> style, int lines = 40) {
    return feedbackTextBlock(key, value, std::move(style), lines);
}

// The border stays at 0.25 whatever `opacity` is, so it stands out from the fainter fills used
// here, 0.06 and 0.08. `colour` is captured as a number: a theme colour passed in is the one in
// force when the box is built.
QWidget* tintedBox(const QString& key, quint32 colour, qreal opacity, QWidget* inside) {
    auto* box = new FilledBox([colour, opacity] {
        return FilledBox::Look{.fill = color_space::withOpacity(colour, opacity),
                               .border = color_space::withOpacity(colour, 0.25),
                               .radius = AppRadius::rMedium};
    });
    box->setObjectName(key);
    Column{inside}.padding(AppSpace::s12).attachTo(box);
    return box;
}

}  // namespace

BugReportDetailDialog::BugReportDetailDialog(QString bugReportId, QWidget* parent)
    : ConsumerView(parent), id_(std::move(bugReportId)) {
    setObjectName(u"bug_report_detail"_s);
    content_ = withKey(new RebuiltRegion, u"bug_report_detail_content"_s);
    note_ = multiLineField(u"bug_report_note"_s, 2);
    bindText(note_, &QPlainTextEdit::setPlaceholderText, u"ضيف تفاصيل أو ملاحظة على البلاغ ده..."_s,
             u"Add a follow-up note or additional details..."_s);
    bindText(note_, &QPlainTextEdit::setAccessibleName, u"ملاحظة"_s, u"Note"_s);
    // Made without text or handler, which drawSend supplies below. It is left out of the column
    // because showBugReportDetailDialog puts it in the dialog's row of actions through
    // sendButton().
    send_ = withKey(new AppButton(QString(), nullptr, AppButtonVariant::primary), u"bug_report_send_note"_s);
    send_->setIcon(materialIcon(u"send"_s, [] { return AppPalette::white; }));
    Column{content_, note_}.spacing(AppSpace::s12).attachTo(this);
    drawSend();
    // Comes after content_ is made, since showDetail draws into it.
    watch(bugReportDetailProvider(id_), [this](const AsyncValue<BugReportDetail>& detail) { showDetail(detail); });
    releaseFeedbackReadWith(this, container(), bugReportDetailProvider(id_));
}

// The order of the checks matters. An error counts only once loading has ended, so a retry after a
// failure falls through to the spinner, or to the report if the state still carries a value. A
// reload that keeps its value therefore leaves the report on screen instead of blanking it.
void BugReportDetailDialog::showDetail(const AsyncValue<BugReportDetail>& detail) {
    if (detail.hasError() && !detail.isLoading()) {
        const QString reason = errorTextForm(detail.error());
        content_->setDrawn([reason] {
            return dialogText(u"bug_report_detail_error"_s,
                        failureText(u"مش قادرين نحمل تفاصيل البلاغ: "_s, u"Failed to load issue details: "_s, reason),
                        [] { return AppType::body().withColor(AppPalette::red500); }, 6);
        });
        return;
    }
    if (!detail.hasValue()) {
        auto* spinner = withKey(new ProgressSpinner(32, 3, staffBlue), u"bug_report_detail_loading"_s);
        auto* box = Center{spinner}.build();
        box->setFixedHeight(loadingHeight);
        content_->setContent(box);
        return;
    }
    // The drawing closure holds its own copy of the detail, so it does not depend on the reference
    // passed to this call.
    const BugReportDetail value = detail.value();
    content_->setDrawn([this, value] { return detailColumn(value); });
}

// Texts and the section name are resolved for the current language while the column is built, so
// another language needs a whole new column, not an update of this one.
QWidget* BugReportDetailDialog::detailColumn(const BugReportDetail& detail) {
    const BugReport& report = detail.bugReport;
    const quint32 severity = feedbackColor(report.severity);
    auto* severityChip = new FeedbackPill(u"bug_report_detail_severity"_s,
                                          trText(u"التأثير: "_s, u"Severity: "_s) + feedbackLabel(report.severity),
                                          FeedbackPill::tinted(severity));
    auto* module = new FeedbackPill(u"bug_report_detail_module"_s, report.localizedSectionName(AppLocaleRegistry::isEn()),
                                    FeedbackPill::tinted(AppColors::textSubOn()));
    std::vector<LayoutItem> parts{Wrap{BugStatusBadge(report.status), severityChip, module}.spacing(AppSpace::s6),
                                  dialogText(u"bug_report_detail_title"_s, report.title, boldStyle([] { return AppType::cardTitle(); }), 4),
                                  dialogText(u"bug_report_detail_description"_s, report.description, [] { return AppType::body(); })};
    // An absent and an empty value are treated alike, and the caption goes with the text, so no
    // heading is left with nothing under it.
    if (report.stepsToReproduce && !report.stepsToReproduce->isEmpty()) {
        parts.emplace_back(dialogText(u"bug_report_detail_steps_caption"_s,
                                trText(u"المشكلة بتحصل إزاي:"_s, u"Steps to Reproduce:"_s), boldStyle([] { return AppType::body(); }), 1));
        parts.emplace_back(dialogText(u"bug_report_detail_steps"_s, *report.stepsToReproduce, [] { return AppType::body(); }));
    }
    if (report.officialResponse && !report.officialResponse->isEmpty())
        parts.emplace_back(tintedBox(u"bug_report_detail_response"_s, staffBlue, 0.08,
                                     dialogText(u"bug_report_detail_response_text"_s,
                                          trText(u"رد فريق الدعم والتطوير: "_s, u"Support & Engineering Response: "_s) +
                                              *report.officialResponse,
                                          [] { return AppType::body(); })));
    parts.emplace_back(new ThemeDivider);
    parts.emplace_back(dialogText(u"bug_report_detail_conversation"_s,
                            trText(u"المحادثة والتفاصيل الإضافية:"_s, u"Conversation & Additional Notes:"_s),
                            boldStyle([] { return AppType::body(); }), 1));
    if (detail.messages.isEmpty()) {
        parts.emplace_back(dialogText(u"bug_report_detail_invite"_s,
                                trText(u"اكتب هنا أي تفاصيل زيادة لفريق الدعم."_s,
                                       u"Add any follow-up context or notes for our support team below."_s),
                                [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 3));
    } else {
        // Messages keep the order of the list; nothing is sorted here.
        for (const BugReportMessage& message : detail.messages) {
            const bool staff = message.isStaff;
            // Captures only the flag, not `message`, because the style function can outlive this
            // pass of the loop.
            auto* author = dialogText(u"bug_report_message_author"_s, message.authorName, [staff] {
                TextStyle style = AppType::caption();
                style.fontWeight = 700;
                return staff ? style.withColor(staffBlue) : style;
            }, 1);
            parts.emplace_back(tintedBox(staff ? u"bug_report_message_staff"_s : u"bug_report_message"_s,
                                         staff ? staffBlue : AppColors::textSubOn(), staff ? 0.08 : 0.06,
                                         Column{author, dialogText(u"bug_report_message_body"_s, message.body,
                                                             [] { return AppType::body(); })}
                                             .spacing(AppSpace::s4)
                                             .build()));
        }
    }
    return Column{std::move(parts)}.spacing(AppSpace::s10).build();
}

// Derives both label and handler from busy_. While a note is going the handler is empty, so a
// press has nothing to start.
void BugReportDetailDialog::drawSend() {
    bindText(send_, busy_ ? bilingual(u"جاري الإرسال..."_s, u"Sending..."_s) : bilingual(u"إضافة تفاصيل"_s, u"Send Note"_s));
    send_->setOnPressed(busy_ ? std::function<void()>()
                              : std::function<void()>([this] { launch(sendMessage(), "Sending a bug report note"); }));
}

QCoro::Task<> BugReportDetailDialog::sendMessage() {
    // Backs up the empty handler: a second call during a send ends here, before anything is read.
    if (busy_) co_return;
    const QString note = trimmedText(note_);
    // Counts UTF-16 units after trimming: "ok" gives 2 and goes, " a " gives 1 and returns without
    // a message, leaving the field as it was.
    if (note.size() < 2) co_return;
    const AsyncValue<std::optional<UserProfile>> profile = read(userProfileProvider);
    // The fallback name serves a profile that has no value yet, one that is null and one with an
    // empty name. The checks run in that order, so the optional is tested before it is
    // dereferenced.
    const QString author = profile.hasValue() && profile.value() && !profile.value()->fullName.isEmpty()
                               ? profile.value()->fullName
                               : trText(u"مستخدم ترفو"_s, u"Tarvo User"_s);
    busy_ = true;
    drawSend();
    // The dialog can be destroyed while the send is awaited. What is needed afterwards is
    // therefore taken into locals first, and members are touched later only if `self` is still
    // set.
    QPointer self(this);
    ProviderContainer& providers = container();
    const auto repository = read(feedbackRepositoryProvider);
    const QString id = id_;
    try {
        co_await repository->addBugReportMessage(id, note, author);
        // Cleared only after success, so a failed note stays in the field for another try.
        if (self) note_->clear();
        // Runs even when the dialog has gone, so the stored conversation does not stay without the
        // new note. It uses the local `id`, as id_ may no longer exist.
        providers.invalidate(bugReportDetailProvider(id));
    } catch (...) {
        // With the dialog closed there is nothing to show the error over, and the failure ends
        // here silently.
        if (self)
            AppSnackbars::error(this, failureText(u"الرسالة ما اتبعتتش: "_s, u"Failed to send message: "_s,
                                                  errorTextForm(std::current_exception())));
    }
    // Success and failure both pass this point, so the button becomes usable again either way.
    if (!self) co_return;
    busy_ = false;
    drawSend();
}

QCoro::Task<> showBugReportDetailDialog(QWidget* context, QString bugReportId) {
    auto* content = new BugReportDetailDialog(std::move(bugReportId));
    auto* close = withKey(new AppButton(QString(), nullptr, AppButtonVariant::tertiary), u"bug_report_detail_close"_s);
    bindText(close, u"إغلاق"_s, u"Close"_s);
    // The dialog does not exist yet when this handler is set, so it is reached later through the
    // button it holds.
    close->setOnPressed([close] { AppDialog::dismissHolding(close); });
    co_await AppDialog::show(context, trText(u"تفاصيل البلاغ"_s, u"Issue Details & Follow-up"_s), content,
                             {close, content->sendButton()}, {.size = AppDialogSize::md});
}

}  // namespace tarvo
