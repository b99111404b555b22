/*
 * Builds a page with two tabs, a form for sending a technical report and a list of reports already
 * sent. The constructor creates the widgets once; the draw methods refill their regions from the
 * state members, so a handler changes a member and then calls the matching draw method. Two
 * watched providers feed the module box and the list. Sending copies the form into a draft, locks
 * the form through busy_, and on success invalidates the report providers and switches to the
 * list. The member coroutines hold a QPointer, because the screen can be destroyed while they
 * wait.
 */
#include "features/feedback/presentation/screens/bug_report_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/screens/bug_report_detail_dialog.h"
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_blocks.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_form_parts.h"
#include "features/feedback/presentation/widgets/feedback_image_picking.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_note.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Shared by the privacy note, the list's loading spinner and the support response on a card, so
// these three keep one colour.
constexpr quint32 reportAccent = FeedbackChip::accentBlue;

// Makes the description, steps, expected and actual boxes. Both wordings of the hint are handed to
// bindText instead of one chosen string, so the choice of language is not frozen when the box is
// made.
ChunkedTextEdit* field(const QString& key, int lines, const QString& hintAr, const QString& hintEn) {
    ChunkedTextEdit* made = multiLineField(key, lines);
    bindText(made, &QPlainTextEdit::setPlaceholderText, hintAr, hintEn);
    return made;
}

// The default reader, used when the constructor gets an empty VersionRead. It takes no arguments
// and captures nothing, so the work on the other thread never touches the screen and needs no
// lifetime check of its own.
QCoro::Task<InstalledAppVersion> readInstalledVersion() {
    co_return co_await runOffThread([] { return installedAppVersion(); });
}

}  // namespace

// The order matters here: the widget pointers have no initial value in the class, so each must be
// assigned before a handler, a watch callback or a draw method can reach it. That is why the
// watches, the first draws and the launch of the context coroutine all stand at the end.
BugReportScreen::BugReportScreen(VersionRead readVersion, QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"bug_report_screen"_s);

    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"بلغ عن مشكلة"_s, u"Report a Technical Issue"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"لو قابلتك أي مشكلة في السيستم وانت شغال، بلغنا وفريق الدعم هيفحصها ويصلحها."_s,
             u"Submit technical issues encountered during operations for engineering investigation and resolution."_s);
    tabs_ = withKey(new RebuiltRegion, u"bug_report_tabs"_s);
    header->setActions({tabs_});

    auto* privacy = new RebuiltRegion;
    privacy->setDrawn([] {
        return feedbackNote(u"bug_report_privacy"_s, u"lock"_s,
                            trText(u"البلاغات خاصة: محدش من الشركات أو المستخدمين التانيين بيشوفها. بيشوفها صاحب البلاغ وفريق الدعم في ترفو بس."_s,
                                   u"Technical issue reports are private by default: visible only to the reporter and authorized Tarvo support & engineering staff."_s),
                            reportAccent, 0.06, 0.2, 4);
    });

    severities_ = withKey(new RebuiltRegion, u"bug_report_severities"_s);
    moduleBox_ = withKey(new QComboBox, u"bug_report_module"_s);
    // QComboBox emits activated for a choice made by the user, not for a change made in code, so
    // refilling the box does not overwrite module_ with whatever item happens to become current.
    connect(moduleBox_, &QComboBox::activated, this, [this](int index) { module_ = moduleBox_->itemData(index).toString(); });
    const FormField moduleField{.control = moduleBox_,
                                .label = bilingual(u"المشكلة ظهرت في أنهي جزء؟ *"_s, u"Affected Platform Module *"_s)};

    summary_ = withKey(new QLineEdit, u"bug_report_summary"_s);
    bindText(summary_, &QLineEdit::setPlaceholderText, u"مثال: البوليصة الحرارية مش بتطبع على مقاس 4x6"_s,
             u"e.g., Thermal AWB label fails to print when 4x6 format is selected"_s);
    summary_->addAction(materialIcon(u"warning_amber"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    QLabel* summaryCounter = characterCounter(summary_, feedbackTitleLimit);
    // The error text doubles as the result: an empty string means the field passes. The length is
    // taken after trimming, so "  ab  " counts as 2 and fails, while "abcd" counts as 4 and
    // passes. The check is kept in a member because submitBugReport runs it later, whereas the
    // fields without a check are locals needed only for their layout.
    summaryCheck_ = {.control = summary_,
                     .label = bilingual(u"عنوان المشكلة *"_s, u"Issue Summary *"_s),
                     .error = fieldErrorLine(u"bug_report_summary_error"_s),
                     .shown = LayoutItem(Column{summary_, summaryCounter}.spacing(AppSpace::s2)),
                     .check = [this] {
                         return summary_->text().trimmed().size() < 4
                                    ? trText(u"اكتب عنوان واضح للمشكلة."_s, u"Please enter a clear issue summary."_s)
                                    : QString();
                     }};
    description_ = field(u"bug_report_description"_s, 4, u"اكتب اللي حصل، والمشكلة بدأت تظهر إمتى..."_s,
                         u"Describe what happened and when the issue started occurring..."_s);
    QLabel* descriptionCounter = characterCounter(description_, feedbackDescriptionLimit);
    // Works like the summary check with a higher limit: 9 characters after trimming give the error
    // and 10 pass. The edit itself stays the control, while the shown item wraps it together with
    // its counter.
    descriptionCheck_ = {.control = description_,
                         .label = bilingual(u"وصف المشكلة *"_s, u"Issue Description *"_s),
                         .error = fieldErrorLine(u"bug_report_description_error"_s),
                         .shown = LayoutItem(Column{description_, descriptionCounter}.spacing(AppSpace::s2)),
                         .check = [this] {
                             return trimmedText(description_).size() < 10
                                        ? trText(u"اكتب وصف واضح للمشكلة (10 حروف على الأقل)."_s,
                                                 u"Please enter a clear description (at least 10 characters)."_s)
                                        : QString();
                         }};
    steps_ = field(u"bug_report_steps"_s, 4, u"1. افتح شاشة الشحنات\n2. اختر شحنة واضغط طباعة\n3. تظهر رسالة خطأ..."_s,
                   u"1. Open Shipments screen\n2. Select a shipment and click Print\n3. Error message appears..."_s);
    expected_ = field(u"bug_report_expected"_s, 3, u"كان المفروض يحصل إيه؟"_s, u"What should have happened?"_s);
    actual_ = field(u"bug_report_actual"_s, 3, u"اللي حصل فعلا إيه؟"_s, u"What actually occurred?"_s);
    // These three boxes carry no check and no error line, so they may stay empty; submitBugReport
    // then sends an empty string for them.
    const FormField stepsField{.control = steps_, .label = bilingual(u"المشكلة بتحصل إزاي؟"_s, u"Steps to Reproduce"_s)};
    const FormField expectedField{.control = expected_, .label = bilingual(u"النتيجة المتوقعة"_s, u"Expected Behavior"_s)};
    const FormField actualField{.control = actual_, .label = bilingual(u"النتيجة الفعلية"_s, u"Actual Behavior"_s)};

    // The press goes through the same public coroutine that other callers can use, so the busy and
    // limit checks live in pickAttachment and not in this handler.
    auto* attach = withKey(new AppButton(QString(), [this] { launch(pickAttachment(), "Attaching a screenshot"); },
                                         AppButtonVariant::secondary),
                           u"bug_report_attach"_s);
    bindText(attach, u"إرفاق صورة"_s, u"Attach Screenshot"_s);
    attach->setIcon(materialIcon(u"add_photo_alternate"_s, [] { return AppColors::textOn(); }));
    attachmentChips_ = withKey(new RebuiltRegion, u"bug_report_attachments"_s);

    diagnostics_ = withKey(new QCheckBox, u"bug_report_diagnostics"_s);
    // Must come before the toggled connection below. Checking the box emits toggled, and
    // drawDiagnostics would then use diagnosticTags_, which is not assigned until further down.
    diagnostics_->setChecked(true);
    bindText(diagnostics_, u"ابعت معلومات عن الجهاز ونسخة التطبيق عشان نفحص أسرع"_s,
             u"Include sanitized system & version diagnostics to speed up troubleshooting"_s);
    connect(diagnostics_, &QCheckBox::toggled, this, [this] { drawDiagnostics(); });
    auto* never = new ThemedText(u"bug_report_diagnostics_note"_s,
                                 [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 2);
    bindText(never, &ThemedText::setText, u"عمرنا ما بناخد كلمات سر أو أي بيانات حساسة."_s,
             u"Passwords, session tokens, and sensitive credentials are never collected."_s);
    diagnosticTags_ = withKey(new RebuiltRegion, u"bug_report_context"_s);
    // The colours are looked up inside the callback, so the box gets the current AppColors values
    // whenever it asks for its look, instead of a copy taken at construction.
    auto* diagnosticsBox = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppColors::textOn(), 0.03),
                               .border = AppColors::borderColor(),
                               .radius = AppRadius::rMedium};
    });
    Column{diagnostics_, never, diagnosticTags_}.spacing(AppSpace::s6).padding(AppSpace::s12).attachTo(diagnosticsBox);

    // Created without a label or a press handler on purpose: drawSubmit supplies both, since they
    // depend on busy_. The constructor therefore has to call drawSubmit before the button is of
    // use.
    submit_ = withKey(new AppButton(QString(), nullptr, AppButtonVariant::primary), u"bug_report_submit"_s);
    submit_->setIcon(materialIcon(u"send"_s, [] { return AppPalette::white; }));

    // Kept as a widget of its own inside the card, so that drawSubmit can disable all the inputs
    // at once while the card and its titles stay enabled. The expected and actual boxes share one
    // row with an equal flex of 1 each.
    formContent_ = Column{Column{feedbackCaption(u"bug_report_severity_caption"_s, u"المشكلة مأثرة على الشغل قد إيه؟ *"_s,
                                         u"Operational Impact / Severity *"_s),
                                 severities_}
                              .spacing(AppSpace::s8),
                          moduleField.layout(), summaryCheck_.layout(), descriptionCheck_.layout(), stepsField.layout(),
                          Row{Flex{1, expectedField.layout()}, Flex{1, actualField.layout()}}.spacing(AppSpace::s12),
                          Row{Flex{1, feedbackCaption(u"bug_report_attach_caption"_s, u"صور أو مرفقات (اختياري):"_s,
                                              u"Screenshots & Attachments (optional):"_s)},
                              attach}
                              .spacing(AppSpace::s8),
                          attachmentChips_, diagnosticsBox, Row{Stretch{}, submit_}}
                       .spacing(AppSpace::s16)
                       .build();
    formContent_->setObjectName(u"bug_report_form_fields"_s);
    auto* formCard = withKey(new AppSectionCard, u"bug_report_form"_s);
    formCard_ = formCard;
    bindText(formCard, &AppSectionCard::setTitle, u"تفاصيل المشكلة"_s, u"Technical Issue Details"_s);
    bindText(formCard, &AppSectionCard::setSubtitle, u"كل ما توضح المشكلة بتحصل إزاي، كل ما نصلحها أسرع."_s,
             u"Clear reproduction steps help our engineering team diagnose and resolve issues faster."_s);
    formCard->setChild(formContent_);

    reports_ = withKey(new RebuiltRegion, u"bug_report_list"_s);
    // Matches the initial tab_ of 0. The constructor does not call selectTab, so without this the
    // list would stand below the form until the first change of tab.
    reports_->hide();
    body_ = withKey(new AppPageBody(Column{header, privacy, formCard, reports_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"bug_report_body"_s);
    Column{new FeedbackNavBar(bugReportRoute()), Flex{1, body_}}.attachTo(this);

    watch(feedbackCategoriesProvider, [this](const AsyncValue<QList<FeedbackCategory>>& loaded) {
        // The list counts only after a load without an error. A value that arrives together with
        // an error is dropped too, and modules_ becomes empty, which leaves it to offeredModules
        // to decide what the box offers.
        modules_ = loaded.hasValue() && !loaded.hasError() ? std::optional(loaded.value()) : std::nullopt;
        drawModules();
    });
    watch(myBugReportsProvider, [this](const AsyncValue<QList<BugReport>>& reports) { showReports(reports); });
    releaseFeedbackReadWith(this, container(), feedbackCategoriesProvider);
    releaseFeedbackReadWith(this, container(), myBugReportsProvider);
    drawTabs();
    drawSeverities();
    drawAttachments();
    drawDiagnostics();
    drawSubmit();
    // Started last, so that even a reader that finishes without suspending finds the regions ready
    // for drawDiagnostics. The move is evaluated only when a reader was given; otherwise the
    // default one is wrapped.
    launch(initSafeTechContext(readVersion ? std::move(readVersion) : VersionRead(readInstalledVersion)),
           "Collecting the technical context");
}

// Takes the reader by value, so the callable lives in the coroutine frame for as long as the read
// runs. Version and build are optional on their own: build text " 42 " gives 42, while "42b" is no
// number and leaves the build empty but keeps the version.
QCoro::Task<> BugReportScreen::initSafeTechContext(VersionRead readVersion) {
    QPointer self(this);
    std::optional<QString> version;
    std::optional<int> build;
    try {
        const InstalledAppVersion installed = co_await readVersion();
        if (!installed.version.isEmpty()) version = installed.version;
        bool isNumber = false;
        const int number = installed.buildNumber.trimmed().toInt(&isNumber);
        if (isNumber) build = number;
    } catch (...) {
        // A version may already be stored when a later step throws, so both are cleared and the
        // context gets neither. The error goes no further, and the window size is still collected.
        version.reset();  // the context simply lacks them
        build.reset();
    }
    // From here on the code uses members and widgets, so it must stop if the screen was destroyed
    // during the read.
    if (!self) co_return;
    const QWidget* shown = window();
    // QSize::isEmpty is true when either side is zero or less, so a window of 1280 by 0 passes no
    // size on instead of a meaningless one.
    const std::optional<QSizeF> size =
        shown && !shown->size().isEmpty() ? std::optional(QSizeF(shown->size())) : std::nullopt;
    context_ = TechnicalContextCollector::collect(version, build, size);
    drawDiagnostics();
}

void BugReportScreen::selectTab(int tab) {
    // Any value other than 1 falls back to the form, for example 7 or -1 gives 0, so the two
    // visibility tests below always leave exactly one of the two parts switched on.
    tab_ = tab == 1 ? 1 : 0;
    // The form keeps its input while the list is shown.
    formCard_->setVisible(tab_ == 0);
    reports_->setVisible(tab_ == 1);
    drawTabs();
}

// Builds both chips anew from tab_, so the selected mark follows selectTab. A press calls
// selectTab, which changes tab_ first and then comes back here.
void BugReportScreen::drawTabs() {
    tabs_->setDrawn([this] {
        auto* report = new FeedbackChip(u"bug_report_tab_new"_s, trText(u"إرسال بلاغ جديد"_s, u"New Issue Report"_s),
                                        u"bug_report"_s, [this] { selectTab(0); });
        auto* mine = new FeedbackChip(u"bug_report_tab_mine"_s, trText(u"بلاغاتي"_s, u"My Reports & Status"_s), u"history"_s,
                                      [this] { selectTab(1); });
        report->setSelected(tab_ == 0);
        mine->setSelected(tab_ == 1);
        return Row{report, mine}.spacing(AppSpace::s6).build();
    });
}

// Offers one chip for each FeedbackPriority value, so a new value appears without a change here.
// Every press redraws the whole row, which is how the former choice loses its mark and exactly one
// chip stays selected.
void BugReportScreen::drawSeverities() {
    severities_->setDrawn([this] {
        std::vector<LayoutItem> chips;
        for (FeedbackPriority severity : feedbackEnumValues<FeedbackPriority>()) {
            // The handler captures severity by value because it runs long after the loop variable
            // is gone.
            auto* chip = new FeedbackChip(u"bug_report_severity_"_s + wireValue(severity), feedbackLabel(severity), QString(),
                                          [this, severity] {
                                              severity_ = severity;
                                              drawSeverities();
                                          });
            chip->setAccent(feedbackColor(severity));
            chip->setSelected(severity == severity_);
            chips.emplace_back(chip);
        }
        return Wrap{std::move(chips)}.spacing(AppSpace::s8).build();
    });
}

// Runs from the categories watch, so the items can change while the form is in use. It passes
// module_, the user's last choice or the initial "shipments", along with the offered modules.
void BugReportScreen::drawModules() { fillModuleBox(moduleBox_, offeredModules(modules_), module_); }

void BugReportScreen::drawAttachments() {
    // The return type is spelled out because one path returns nullptr and the other a widget,
    // which could not be deduced as one type. With no attachments there is no row of chips at all.
    attachmentChips_->setDrawn([this]() -> QWidget* {
        if (attachments_.isEmpty()) return nullptr;
        std::vector<LayoutItem> chips;
        for (qsizetype i = 0; i < attachments_.size(); ++i)
            chips.emplace_back(removableChip(u"bug_report_attachment_"_s + QString::number(i), u"image"_s,
                                             attachments_[i].fileName, [this, i] {
                                                 // The index is fixed when the chip is made, so it is
                                                 // right only until the list changes. Removing index
                                                 // 1 of three moves the last picture from 2 to 1; the
                                                 // redraw below gives its chip the new index. The
                                                 // bounds test covers a chip that still holds an old
                                                 // one, and the busy test keeps the list unchanged
                                                 // while a report is being sent.
                                                 if (busy_ || i >= attachments_.size()) return;
                                                 attachments_.removeAt(i);
                                                 drawAttachments();
                                             }));
        return Wrap{std::move(chips)}.spacing(AppSpace::s8).build();
    });
}

// Shows the user the very entries that submitBugReport would send: both read context_ and both
// depend on the checkbox. It runs again when the box is toggled and when the context arrives,
// which may be after the form is first shown.
void BugReportScreen::drawDiagnostics() {
    diagnosticTags_->setDrawn([this]() -> QWidget* {
        if (!diagnostics_->isChecked() || context_.isEmpty()) return nullptr;
        std::vector<LayoutItem> tags;
        for (const auto& [key, value] : std::as_const(context_)) {
            auto* tag = new FeedbackPill(u"bug_report_context_tag"_s, key + u": "_s + value,
                                         {AppColors::textSubOn(), color_space::withOpacity(AppColors::textOn(), 0.04),
                                          AppColors::borderColor()});
            tag->setLayoutDirection(Qt::LeftToRight);
            tags.emplace_back(tag);
        }
        auto* wrap = Wrap{std::move(tags)}.spacing(AppSpace::s6).build();
        // The entries read as code does, left to right in both languages.
        wrap->setLayoutDirection(Qt::LeftToRight);
        return wrap;
    });
}

// Brings the button and the form in line with busy_, so it must be called after every change of
// that flag. While sending, the button has an empty handler; it also lies inside formContent_ and
// is disabled with it.
void BugReportScreen::drawSubmit() {
    bindText(submit_, busy_ ? bilingual(u"جاري إرسال البلاغ..."_s, u"Submitting Report..."_s)
                            : bilingual(u"ابعت البلاغ"_s, u"Submit Private Report"_s));
    submit_->setOnPressed(busy_ ? std::function<void()>()
                                : std::function<void()>([this] { launch(submitBugReport(), "Sending a bug report"); }));
    // Nothing typed or added while the report goes can be lost by the reset after it.
    formContent_->setEnabled(!busy_);
}

// The order of the tests decides what is seen. An error is shown only once loading has ended, so a
// retry moves on to the spinner or, if a value is still held, to the rows. A reload that keeps its
// value leaves the old rows in place instead of the spinner.
void BugReportScreen::showReports(const AsyncValue<QList<BugReport>>& reports) {
    if (reports.hasError() && !reports.isLoading()) {
        // Turned into text here because the builder below runs with its own copies and must not
        // rely on the reports reference, which is only good for this call.
        const QString reason = errorTextForm(reports.error());
        reports_->setDrawn([this, reason] {
            return new AppErrorState(trText(u"مش قادرين نحمل بلاغاتك"_s, u"Failed to load your reports"_s), reason,
                                     [this] { container().invalidate(myBugReportsProvider); });
        });
        return;
    }
    if (!reports.hasValue()) {
        reports_->setContent(
            Center{withKey(new ProgressSpinner(32, 3, reportAccent), u"bug_report_list_loading"_s)}.padding(AppSpace::s40).build());
        return;
    }
    // A copy for the builder to own, for the same reason as the error text. An empty list gets its
    // own view with a button back to the form.
    const QList<BugReport> rows = reports.value();
    reports_->setDrawn([this, rows]() -> QWidget* {
        if (rows.isEmpty())
            return new AppEmptyState({.icon = materialIcon(u"check_circle_outline"_s, [] { return AppColors::textSubOn(); }),
                                      .title = trText(u"لسه مفيش بلاغات منك"_s, u"No issue reports submitted yet"_s),
                                      .message = trText(u"أي بلاغ تبعته هيظهر هنا وتتابع إصلاحه."_s,
                                                        u"Submitted technical reports will appear here so you can track their resolution."_s),
                                      .actionLabel = trText(u"إرسال بلاغ جديد"_s, u"Submit New Report"_s),
                                      .onAction = [this] { selectTab(0); }});
        std::vector<LayoutItem> cards;
        for (const BugReport& report : rows) cards.emplace_back(reportCard(report));
        return Column{std::move(cards)}.spacing(AppSpace::s12).build();
    });
}

// Builds one card of the list. The object names of the card and its details button end in the
// report's id, so they differ from one report to the next.
QWidget* BugReportScreen::reportCard(const BugReport& report) {
    const quint32 severity = feedbackColor(report.severity);
    auto* tag = new FeedbackPill(u"bug_report_row_severity"_s,
                                 trText(u"تأثير: "_s, u"Severity: "_s) + feedbackLabel(report.severity),
                                 FeedbackPill::tinted(severity));
    auto* title = feedbackTextBlock(u"bug_report_row_title"_s, report.title, [] {
        TextStyle style = AppType::body();
        style.fontWeight = 700;
        return style;
    });
    std::vector<LayoutItem> parts{
        Wrap{BugStatusBadge(report.status), tag, title}.spacing(AppSpace::s8),
        feedbackTextBlock(u"bug_report_row_description"_s, report.description, [] { return AppType::secondary(); }, 2)};
    // A response that is absent and one that is present but empty are treated alike, so no note
    // appears with a heading and nothing after it.
    if (report.officialResponse && !report.officialResponse->isEmpty())
        parts.emplace_back(feedbackNote(u"bug_report_row_response"_s, u"support_agent"_s,
                                        trText(u"رد فريق الدعم: "_s, u"Support Response: "_s) + *report.officialResponse,
                                        reportAccent, 0.08, 0.25, 6));
    // The press handler outlives this call, so it captures its own copy of the id instead of the
    // report reference.
    const QString id = report.id;
    auto* details = withKey(new AppButton(trText(u"التفاصيل وإضافة رد"_s, u"Details & Reply"_s),
                                          [this, id] { launch(showBugReportDetailDialog(this, id), "Opening a bug report"); },
                                          AppButtonVariant::tertiary),
                            u"bug_report_row_details_"_s + id);
    details->setIcon(materialIcon(u"forum"_s, [] { return AppColors::textOn(); }));
    details->setCompact(true);
    parts.emplace_back(Row{Flex{1, feedbackTextBlock(u"bug_report_row_meta"_s,
                                        reportedLine(report.localizedSectionName(AppLocaleRegistry::isEn()),
                                                     feedbackDate(report.createdAt, u"yyyy/MM/dd"_s)),
                                        [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 2)},
                           details}
                           .spacing(AppSpace::s8));
    auto* card = withKey(new AppSectionCard, u"bug_report_row_"_s + id);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s14, AppSpace::s16, AppSpace::s14));
    card->setChild(Column{std::move(parts)}.spacing(AppSpace::s8).build());
    return card;
}

QCoro::Task<> BugReportScreen::pickAttachment() {
    if (busy_) co_return;
    QPointer self(this);
    // The count passed here is the one before the wait. It can be out of date when the picker
    // returns, which is why the limit is tested again below. If two pickings start with one place
    // left, the second to finish finds the list full and its picture is dropped.
    std::optional<PendingFeedbackAttachment> picked = co_await pickFeedbackImage(
        this, int(attachments_.size()),
        {.fullAr = u"آخرك 5 مرفقات في البلاغ."_s,
         .fullEn = u"Maximum 5 attachments per report."_s,
         .failedAr = u"مش قادرين نرفق الصورة: "_s,
         .failedEn = u"Failed to attach screenshot: "_s});
    // A file picked while a report was going stays out of the list the success empties.
    if (!self || !picked || busy_ || attachments_.size() >= FeedbackAttachment::maximumPerSubmission) co_return;
    attachments_.append(std::move(*picked));
    drawAttachments();
}

QCoro::Task<> BugReportScreen::submitBugReport() {
    if (busy_) co_return;
    // Both checks run before either result is tested, so a user with two bad fields sees both
    // errors at once. Joining the calls with && would skip the second after the first fails.
    const bool summaryOk = summaryCheck_.validate();
    const bool descriptionOk = descriptionCheck_.validate();
    if (!summaryOk || !descriptionOk) co_return;
    const QVariant shownModule = moduleBox_->currentData();
    // The module comes from what the box shows, since that can differ from module_ after a refill;
    // module_ serves only when the box has no current data. The attachments are copied, not moved,
    // so a failed send leaves them on the form for another try.
    BugReportDraft draft{.title = summary_->text().trimmed(),
                         .description = trimmedText(description_),
                         .stepsToReproduce = trimmedText(steps_),
                         .expectedResult = trimmedText(expected_),
                         .actualResult = trimmedText(actual_),
                         .severity = severity_,
                         .sectionSlug = shownModule.isValid() ? shownModule.toString() : module_,
                         .technicalContext = diagnostics_->isChecked() ? context_ : TechnicalContext{},
                         .attachments = attachments_};
    // Set before the first co_await, so a second call made during the request returns at the guard
    // on top.
    busy_ = true;
    drawSubmit();
    QPointer self(this);
    // Fetched while the screen surely exists. After the wait, the invalidations use this reference
    // and not the screen, so they happen even if the user has left; the container has to outlive
    // the request.
    ProviderContainer& providers = container();
    const auto repository = read(feedbackRepositoryProvider);
    try {
        co_await repository->createBugReport(std::move(draft));
        providers.invalidate(myBugReportsProvider);
        providers.invalidate(adminBugReportsProvider);
        // Only the typed text and the pictures are reset. Severity, module and the diagnostics
        // checkbox keep their values for the next report. The switch to the list comes after the
        // invalidation, so the list the user lands on is the one being renewed.
        if (self) {
            for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(description_), static_cast<QPlainTextEdit*>(steps_),
                                         static_cast<QPlainTextEdit*>(expected_), static_cast<QPlainTextEdit*>(actual_)})
                edit->clear();
            summary_->clear();
            attachments_.clear();
            drawAttachments();
            selectTab(1);
            AppSnackbars::success(this, trText(u"بلاغك وصلنا. تقدر تتابع إصلاحه من بلاغاتي."_s,
                                               u"Issue report submitted. Track investigation and resolution status under My Reports."_s));
        }
    } catch (...) {
        // Nothing is cleared on this path, so the user can send the same input again.
        // std::current_exception has to be read inside the handler, where the exception is still
        // active.
        if (self)
            AppSnackbars::error(this, failureText(u"البلاغ ما اتبعتش: "_s, u"Failed to submit issue report: "_s,
                                                  errorTextForm(std::current_exception())));
    }
    if (!self) co_return;
    // Reached after success and failure alike, so the form is unlocked in both cases.
    busy_ = false;
    drawSubmit();
}

// The padding is worked out again at each resize. It goes to the page body alone; the navigation
// bar sits outside body_ and is not moved by it.
void BugReportScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const int margin = feedbackPagePadding(*this);
    body_->setContentPadding(QMargins(margin, margin, margin, margin));
}

}  // namespace tarvo
