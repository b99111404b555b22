/*
 * Shows one private bug report as a re-usable card and opens a dialog in which its status,
 * severity, response and notes are edited and saved. The card's constructor builds the widgets
 * with no report in them; setReport then stores a report, sets colours and visibility, and lets
 * retranslateUi write the language-dependent texts from the stored copy. A press on the card's
 * button gives copies of the report and the actions to the dialog coroutine. There the pickers
 * write into a shared draft, the text fields are read when save is pressed, and the request goes
 * through sendFromAdminDialog while openAdminDialog waits for the close.
 */
#include "features/feedback/presentation/admin/admin_bug_report_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/bound_text.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/admin/admin_dialog_save.h"
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QComboBox>
#include <memory>

namespace tarvo {

namespace {

constexpr int bugDialogWidth = 560;

// The colour on a tint of it, inside a border of the same tint.
FeedbackPill::Colours bugTint(quint32 colour, qreal fill = 0.12) {
    return {colour, color_space::withOpacity(colour, fill), color_space::withOpacity(colour, fill)};
}

FeedbackPill* bugTintPill(const QString& key, const QString& label, quint32 colour, qreal fill = 0.12) {
    return new FeedbackPill(key, label, bugTint(colour, fill));
}

// Treats an empty text like a missing one, so callers leave out its label or separator too; a text
// of spaces still counts as present.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// Each entry carries its enum value as an int in the item data, which the dialog's handlers cast
// back, so the visible label can change language without touching the value.
template <typename E>
QComboBox* bugEnumPicker(const QString& key, E current) {
    auto* box = withKey(new QComboBox, key);
    for (E value : feedbackEnumValues<E>()) box->addItem(feedbackLabel(value), int(value));
    // findData gives -1 for a value that is not among the entries, and the box then opens with
    // nothing selected.
    box->setCurrentIndex(box->findData(int(current)));
    return box;
}

ThemedText* filedText(const QString& key, const QString& text, bool bold = false) {
    // The style callback takes bold by value, so it can still run after this function has
    // returned.
    auto* line = new ThemedText(key, [bold] {
        TextStyle style = AppType::secondary();
        if (bold) style.fontWeight = 700;
        return style;
    }, 40);
    line->setText(text);
    return line;
}

// The reporter and the description get a line in every case; steps, results and context are added
// only when filled, so a missing one leaves no gap in the column.
QWidget* filedReport(const BugReport& report) {
    auto* box = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppColors::textSubOn(), 0.06), .radius = AppRadius::rMedium};
    });
    box->setObjectName(u"admin_bug_filed"_s);
    std::vector<LayoutItem> lines{filedText(u"admin_bug_filed_reporter"_s, bugReporterHeadline(report), true),
                                  filedText(u"admin_bug_filed_description"_s, report.description)};
    if (present(report.stepsToReproduce))
        lines.emplace_back(filedText(u"admin_bug_filed_steps"_s,
                                     trText(u"إزاي المشكلة بتحصل: "_s, u"Steps to Reproduce: "_s) + *report.stepsToReproduce));
    if (present(report.expectedResult))
        lines.emplace_back(filedText(u"admin_bug_filed_expected"_s,
                                     trText(u"النتيجة المتوقعة: "_s, u"Expected Behavior: "_s) + *report.expectedResult));
    if (present(report.actualResult))
        lines.emplace_back(filedText(u"admin_bug_filed_actual"_s,
                                     trText(u"النتيجة الفعلية: "_s, u"Actual Behavior: "_s) + *report.actualResult));
    if (!report.technicalContext.isEmpty()) {
        std::vector<LayoutItem> chips;
        const quint32 grey = AppColors::textSubOn();
        for (const auto& [key, value] : report.technicalContext)
            chips.emplace_back(bugTintPill(u"admin_bug_context"_s, key + u": "_s + value, grey, 0.10));
        QWidget* context = Wrap{std::move(chips)}.spacing(AppSpace::s6).build();
        // An explicit direction is not replaced by the parent's when the row is attached below, so
        // the "key: value" chips run left to right in the Arabic layout too.
        context->setLayoutDirection(Qt::LeftToRight);
        lines.emplace_back(context);
    }
    Column{std::move(lines)}.spacing(AppSpace::s6).padding(AppSpace::s12).attachTo(box);
    return box;
}

}  // namespace

// A save sends the whole draft, so a status or severity the admin leaves alone goes out with the
// report's own value and not with a default.
BugReportAdminChange bugManagementDraftFor(const BugReport& report) {
    return {.status = report.status,
            .severity = report.severity,
            .officialResponse = report.officialResponse.value_or(QString()),
            .adminNotes = report.adminNotes.value_or(QString())};
}

QString bugReporterLine(const BugReport& report) {
    QString line = trText(u"المبلغ: "_s, u"Reporter: "_s) + report.reporterName;
    if (present(report.companyName)) line += u" • "_s + *report.companyName;
    return line;
}

QString bugReporterHeadline(const BugReport& report) {
    QString line = trText(u"المبلغ: "_s, u"Reporter: "_s) + report.reporterName + u" ("_s + report.reporterRole + u")"_s;
    if (present(report.companyName)) line += trText(u"، شركة: "_s, u" — Company: "_s) + *report.companyName;
    return line;
}

AdminBugReportCard::AdminBugReportCard(BugReportAdminActions actions, QWidget* parent)
    : CardFrame(parent), actions_(std::move(actions)) {
    // The card can name itself only once it exists. The dialog receives this pointer with its copy
    // of actions_ and tells the outcome there; as a QPointer it reads null once the card is
    // deleted.
    actions_.card = this;
    const quint32 grey = AppColors::textSubOn();
    // report_ is still default-constructed here; the badge gets the colours and label of a real
    // report in setReport.
    status_ = BugStatusBadge(report_.status);
    severity_ = bugTintPill(u"admin_bug_severity"_s, QString(), grey);
    module_ = bugTintPill(u"admin_bug_module"_s, QString(), grey, 0.08);
    auto* privacy = bugTintPill(u"admin_bug_private"_s, QString(), grey, 0.08);
    // This label depends on no report, so it is bound to the language once and needs neither a
    // member nor a line in retranslateUi.
    bindText(privacy, &FeedbackPill::setLabel, u"بلاغ خاص"_s, u"Private Report"_s);
    title_ = new ThemedText(u"admin_bug_title"_s, [] { return AppType::cardTitle(); }, 3);
    description_ = new ThemedText(u"admin_bug_description"_s,
                                  [] { return AppType::secondary().withColor(AppColors::textSubOn()); }, 2);
    reporter_ = new ThemedText(u"admin_bug_reporter"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 2);
    // The dialog takes the report bound at the press: a later bind or filter leaves it as opened.
    auto* inspect = withKey(new AppButton(QString(),
                                          [this] {
                                              launch(showBugManagementDialog(this, report_, actions_), "Managing a bug report");
                                          },
                                          AppButtonVariant::primary),
                            u"admin_bug_inspect"_s);
    bindText(inspect, u"فحص ومعالجة البلاغ"_s, u"Inspect & Manage"_s);
    Column{Wrap{status_, severity_, module_, privacy}.spacing(AppSpace::s6), title_, description_,
           Row{Flex{1, reporter_}, inspect}.spacing(AppSpace::s12)}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16)
        .attachTo(this);
}

void AdminBugReportCard::setReport(const BugReport& report) {
    // Stored first, since everything below, retranslateUi included, reads report_ and not the
    // argument.
    report_ = report;
    setObjectName(u"admin_bug_"_s + report_.id);
    status_->setColours(FeedbackPill::tinted(feedbackColor(report_.status)));
    severity_->setColours(bugTint(feedbackColor(report_.severity)));
    title_->setText(report_.title);
    description_->setText(report_.description);
    // Set both ways because the card is re-used: a report with a description must bring the line
    // back after one without.
    description_->setVisible(!report_.description.isEmpty());
    retranslateUi();
}

// Holds the texts that mix report values with the language. setReport ends by calling it, so a new
// report and a new language take the same path; title and description are the report's own words
// and stay out of it.
void AdminBugReportCard::retranslateUi() {
    CardFrame::retranslateUi();
    status_->setLabel(feedbackLabel(report_.status));
    severity_->setLabel(trText(u"التأثير: "_s, u"Severity: "_s) + feedbackLabel(report_.severity));
    module_->setLabel(report_.localizedSectionName(AppLocaleRegistry::isEn()));
    reporter_->setText(bugReporterLine(report_));
    setAccessibleName(report_.title + u" — "_s + feedbackLabel(report_.status));
}

// The report and the actions are taken by value because the coroutine runs on after the press
// handler has returned, by which time the card may be bound to another report.
QCoro::Task<> showBugManagementDialog(QWidget* context, BugReport report, BugReportAdminActions actions) {
    // Shared by both picker handlers and the save handler, and kept alive for as long as one of
    // them holds it.
    auto draft = std::make_shared<BugReportAdminChange>(bugManagementDraftFor(report));
    auto* status = bugEnumPicker(u"admin_bug_status"_s, draft->status);
    auto* severity = bugEnumPicker(u"admin_bug_severity_pick"_s, draft->severity);
    // activated is emitted for a user's choice and not for setCurrentIndex, so the draft leaves
    // the report's values only by hand. With the box as context, the connection ends when the box
    // does.
    QObject::connect(status, &QComboBox::activated, status, [=](int index) {
        if (index >= 0) draft->status = BugReportStatus(status->itemData(index).toInt());
    });
    QObject::connect(severity, &QComboBox::activated, severity, [=](int index) {
        if (index >= 0) draft->severity = FeedbackPriority(severity->itemData(index).toInt());
    });
    ChunkedTextEdit* response = multiLineField(u"admin_bug_response"_s, 3);
    response->setPlainText(draft->officialResponse.value_or(QString()));
    ChunkedTextEdit* notes = multiLineField(u"admin_bug_notes"_s, 2);
    notes->setPlainText(draft->adminNotes.value_or(QString()));

    auto* content = new QWidget;
    content->setMaximumWidth(bugDialogWidth);
    Column{filedReport(report), labelledField(status, u"حالة البلاغ"_s, u"Report Status"_s),
           labelledField(severity, u"درجة التأثير"_s, u"Operational Severity"_s),
           labelledField(response, u"رد لصاحب البلاغ (هيوصله إشعار)"_s, u"Official Response to Reporter (sends notification)"_s),
           labelledField(notes, u"ملاحظات داخلية لفريق الدعم والتطوير (سرية)"_s,
                         u"Internal Support & Engineering Notes (confidential)"_s)}
        .spacing(AppSpace::s12)
        .attachTo(content);

    const auto [close, save] = adminDialogButtons(u"admin_bug_close"_s, trText(u"إغلاق"_s, u"Close"_s), u"admin_bug_save"_s,
                                                  trText(u"حفظ التحديث"_s, u"Save Update"_s));
    // One description serves both halves of the save: the request uses the busy label and failure
    // prefix, the opener uses the success text and refreshAll, and both use the buttons and the
    // card.
    const AdminDialogSave step{.cancel = close,
                               .confirm = save,
                               .busyLabel = bilingual(u"جاري الحفظ..."_s, u"Saving..."_s),
                               .success = bilingual(u"حالة البلاغ اتحدثت، وصاحبه وصله إشعار."_s,
                                                    u"Issue report updated and reporter notified."_s),
                               .failurePrefix = bilingual(u"تحديث البلاغ ما تمش: "_s, u"Failed to update issue report: "_s),
                               .card = actions.card,
                               .refreshAll = actions.refreshAll};
    save->setOnPressed([=, id = report.id] {
        // Each press works on a fresh copy: the pickers have kept the draft current, while the two
        // texts are read from their fields now. A failure leaves the dialog open, so the next
        // press sends the corrected entries. The request holds its own copy, which later edits do
        // not alter.
        BugReportAdminChange change = *draft;
        change.officialResponse = trimmedText(response);
        change.adminNotes = trimmedText(notes);
        sendFromAdminDialog(step, [update = actions.update, id, change] { return update(id, change); }, "Updating a bug report");
    });
    co_await openAdminDialog(context, trText(u"معالجة البلاغ الخاص: "_s, u"Manage Private Issue Report: "_s) + report.title,
                             content, step);
}

}  // namespace tarvo
