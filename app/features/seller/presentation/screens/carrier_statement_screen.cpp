/*
 * Takes a carrier's sheet from file choice to applied orders on one page. pickFile() fills
 * sheets_, useSheet() derives columns_ and then statusChoices_ from the sheet shown, and run()
 * turns these into rows and sends them, as a dry run or for real. A change to those inputs drops
 * preview_, which takes Apply away. The widgets are built once in the constructor, and refresh()
 * sets what is visible, enabled and loading from the members, so code that changes state calls it
 * afterwards. The coroutines hold a QPointer to the page and test it after a wait before they
 * touch members.
 */
#include "features/seller/presentation/screens/carrier_statement_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/router_provider.h"
#include "core/spreadsheets/workbook_read_cancellation.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/data/services/carrier_sheet_file_read.h"
#include "features/seller/data/services/carrier_sheet_reader.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/widgets/add_carrier_dialog.h"
#include "features/seller/presentation/widgets/seller_carrier_picker.h"
#include "features/seller/presentation/widgets/statement_columns_card.h"
#include "features/seller/presentation/widgets/statement_result_cards.h"
#include "features/seller/presentation/widgets/statement_status_card.h"
#include "features/seller/presentation/widgets/statement_texts.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "framework/routing/app_router.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QThreadPool>
#include <QtWidgets/QComboBox>

namespace tarvo {

namespace {

constexpr int sheetBoxWidth = 260;

// Sheets a new file replaces are let go on a worker thread: freeing a long sheet's cells holds a thread
// for tens of milliseconds.
void releaseOffThread(QList<CarrierSheet> sheets) {
    // The first file of a page replaces nothing, so no job is queued for it.
    if (sheets.isEmpty()) return;
    // The list is moved into the job, not copied: QList shares its data, and a copy left on this
    // thread could end up being the one that frees the cells. The lambda is mutable because
    // clear() changes its captured list.
    QThreadPool::globalInstance()->start([sheets = std::move(sheets)]() mutable { sheets.clear(); });
}

// A colour of 0 means the theme's text colour, looked up whenever the icon asks for it; any other
// value is fixed. A fully zero colour can therefore not be asked for.
QIcon statementIcon(const QString& name, quint32 colour = 0) {
    return materialIcon(name, [colour] { return colour ? colour : AppColors::textOn(); });
}

}  // namespace

// Builds the form and the applied card side by side; refresh() shows one of them at a time.
// Several texts are left empty here and filled by refresh() or retranslateUi(), which both run at
// the end.
CarrierStatementScreen::CarrierStatementScreen(std::optional<QString> carrierId, QWidget* parent)
    : ConsumerView(parent), carrierId_(std::move(carrierId)) {
    setObjectName(u"carrier-statement"_s);
    auto* header = withKey(new AppPageHeader, u"carrier-statement-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"ارفع شيت شركة الشحن"_s, u"Upload the carrier sheet"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"الشيت اللي شركة الشحن بتبعتهولك. السيستم بيلاقي كل أوردر برقمه أو بموبايل العميل، ويعلم اللي اتسلم واللي رجع، ويحسب التحصيل والمصاريف. هتشوف النتيجة قبل ما حاجة تتغير."_s,
             u"The sheet your carrier sends you. Each order is found by its number or the customer phone; delivered and returned orders are marked with collected cash and fees. You see the result before anything changes."_s);
    header->setIcon(statementIcon(u"table_view"_s));
    header->setBack([this] { read(routerProvider)->popOr(carriersRoute()); }, u"carrier-statement-back"_s);

    picker_ = new SellerCarrierPicker(
        u"statement-carrier"_s, bilingual(u"الشيت ده من أنهي شركة؟"_s, u"Which carrier sent this sheet?"_s),
        [this](const QString& id) { choose(id); }, [this] { launch(addCarrier(), "Adding a carrier for a sheet"); });

    // The label stays empty because it depends on whether a file is loaded; refresh() sets it, and
    // also replaces this press action according to busy_.
    chooseFile_ = withKey(new AppButton({}, [this] { launch(pickFile(), "Reading a carrier's sheet"); },
                                        AppButtonVariant::secondary),
                          u"statement-choose-file"_s);
    chooseFile_->setIcon(statementIcon(u"folder_open"_s));
    fileLine_ = new ThemedText(u"statement-file-line"_s, [] { return AppType::secondary(); }, 2);
    sheetBox_ = withKey(new QComboBox, u"statement-sheet"_s);
    sheetBox_->setMaximumWidth(sheetBoxWidth);
    // activated comes from the user's choice alone, not from changes made in code. With
    // currentIndexChanged, the clear(), addItem() and setCurrentIndex() calls of pickFile() and
    // useSheet() would lead back into useSheet() while the sheet is still being set up.
    connect(sheetBox_, &QComboBox::activated, this, [this](int index) { useSheet(index); });
    fileCard_ = withKey(new AppSectionCard(Column{Row{chooseFile_, Stretch{}}, fileLine_, Row{sheetBox_, Stretch{}}}
                                               .spacing(AppSpace::s10)
                                               .build()),
                        u"statement-file"_s);

    columnsCard_ = new StatementColumnsCard([this](SheetRole role, std::optional<int> column) { chooseColumn(role, column); });
    statusCard_ = new StatementStatusCard([this](CarrierOutcome outcome) { chooseSheetOutcome(outcome); },
                                          [this](const QString& status, CarrierOutcome outcome) { chooseStatus(status, outcome); });
    previewButton_ = bindText(withKey(new AppButton({}, [this] { launch(run(true), "Previewing a carrier's sheet"); },
                                                    AppButtonVariant::secondary),
                                      u"statement-preview-button"_s),
                              u"راجع النتيجة"_s, u"Preview"_s);
    previewButton_->setIcon(statementIcon(u"checklist"_s));
    applyButton_ = bindText(withKey(new AppButton({}, [this] { launch(run(false), "Applying a carrier's sheet"); },
                                                  AppButtonVariant::primary),
                                    u"statement-apply"_s),
                            u"طبق على الأوردرات"_s, u"Apply to the orders"_s);
    applyButton_->setIcon(statementIcon(u"done_all"_s, AppPalette::white));
    progressLine_ = new ThemedText(u"statement-progress"_s, [] { return AppType::secondary(); });
    carrierHint_ = new ThemedText(u"statement-carrier-hint"_s, [] { return AppType::secondary().withColor(AppPalette::amber500); }, 2);
    // The filter redraws the stored preview without asking the backend again. onlyProblems_
    // outlives the preview, so the next one opens with the same filter.
    previewCard_ = new StatementPreviewCard([this](bool only) {
        onlyProblems_ = only;
        if (preview_) previewCard_->showResult(*preview_, onlyProblems_);
    });
    auto* actions = Wrap{previewButton_, applyButton_, progressLine_, carrierHint_}.spacing(AppSpace::s10).build();
    sheetArea_ = Column{columnsCard_, statusCard_, actions, previewCard_}.spacing(AppSpace::s16).build();
    form_ = Column{picker_, fileCard_, sheetArea_}.spacing(AppSpace::s16).build();
    appliedCard_ = new StatementAppliedCard([this] { read(routerProvider)->go(carriersRoute()); },
                                            [this] {
                                                // With sheets_ empty, sheet() gives null and the
                                                // sheet area hides, so the form returns to choosing
                                                // a file. carrierId_ is left alone, and the next
                                                // sheet starts with the same carrier.
                                                applied_.reset();
                                                sheets_.clear();
                                                fileName_.reset();
                                                refresh();
                                            });

    auto* body = withKey(new AppPageBody(Column{form_, appliedCard_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"carrier-statement-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The form appears through this view once carriers are loaded; each list it delivers passes
    // through showCarriers(), which checks the chosen carrier against it.
    auto* carriers = withKey(
        new AsyncValueView(sellerCarriersProvider, body,
                           {.show = [this](const QList<SellerCarrier>& list) { showCarriers(list); },
                            .loading = bilingual(u"بنجهز شركات الشحن…"_s, u"Loading carriers…"_s)},
                           nullptr, container()),
        u"carrier-statement-carriers"_s);
    Column{header, Flex{1, carriers}}.attachTo(this);
    refresh();
    retranslateUi();
}

// reading_ is set just while pickFile() waits for a read. The token is shared with that read, so
// cancelling it here still reaches the reader after the page's own pointer is gone.
CarrierStatementScreen::~CarrierStatementScreen() {
    if (reading_) reading_->cancel();  // the sheet is not read for a page that is gone
}

// Gives null when there is no sheet to show, for example index 0 with an empty list, or an index
// of -1. The pointer goes into sheets_, so it must not be kept across a change of that list or
// across a co_await.
const CarrierSheet* CarrierStatementScreen::sheet() const {
    return sheetIndex_ >= 0 && sheetIndex_ < sheets_.size() ? &sheets_[sheetIndex_] : nullptr;
}

// Reconciles the chosen carrier with a newly delivered list. The id from the route is checked here
// for the first time, since the constructor takes it as it comes.
void CarrierStatementScreen::showCarriers(const QList<SellerCarrier>& carriers) {
    carriers_ = carriers;
    const std::optional<QString> before = carrierId_;
    const bool listed = carrierId_ && std::any_of(carriers_.begin(), carriers_.end(),
                                                  [this](const SellerCarrier& c) { return c.id == *carrierId_; });
    // Dropping the unknown id comes before the lone-carrier rule, so both can apply in one pass:
    // with "a" chosen and a list holding just "b", the choice becomes empty and then "b".
    if (carrierId_ && !listed) carrierId_.reset();
    if (!carrierId_ && carriers_.size() == 1) carrierId_ = carriers_.first().id;
    picker_->setCarriers(carriers_, carrierId_);
    // Compared with the choice before, so a reload of the list that leaves the carrier as it was
    // keeps the preview on screen.
    if (carrierId_ != before) changed();
    refresh();
}

// Also called by addCarrier() with an id that carriers_ may not hold yet; the next showCarriers()
// checks it against the new list.
void CarrierStatementScreen::choose(const std::optional<QString>& id) {
    carrierId_ = id;
    picker_->setCarriers(carriers_, carrierId_);
    changed();
}

// Gives the dialog the names already in carriers_ and chooses the carrier it returns. An empty
// result leaves the current choice alone.
QCoro::Task<> CarrierStatementScreen::addCarrier() {
    QPointer self(this);
    QSet<QString> names;
    for (const SellerCarrier& carrier : carriers_) names.insert(carrier.name);
    QCoro::Task<std::optional<SellerCarrier>> dialog = showAddCarrierDialog(this, container(), names);
    const std::optional<SellerCarrier> added = co_await std::move(dialog);
    if (self && added) choose(added->id);
}

QCoro::Task<> CarrierStatementScreen::pickFile() {
    // A read in progress or a batch on its way blocks a new file. Otherwise the new sheet's reset
    // state could be overwritten by the result of the batch still running for the old one.
    if (busy_ || reading_) co_return;
    QPointer self(this);
    FileDialogRequest request{.parent = this,
                              .title = trText(u"اختار الملف"_s, u"Choose file"_s),
                              .nameFilters = {trText(u"Excel أو CSV (*.xlsx *.csv)"_s, u"Excel or CSV (*.xlsx *.csv)"_s)}};
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickOpenFile(std::move(request));
    // A dismissed dialog changes nothing: the earlier file, its choices and its preview stay.
    if (!self || !path) co_return;
    // Set before refresh(), which reads it to show the button as loading.
    reading_ = std::make_shared<WorkbookReadCancellation>();
    refresh();
    QList<CarrierSheet> read;
    try {
        QCoro::Task<QList<CarrierSheet>> reading = readCarrierSheetFile(*path, reading_);
        read = co_await std::move(reading);
    } catch (...) {
        read.clear();  // a file that does not read is told as one without a sheet
    }
    // Nothing of the page may be touched past a failed check, not even reading_, which is a
    // member. The sheets just read are a local and go with the coroutine.
    if (!self) co_return;
    reading_.reset();
    // The result was kept in a local until here, so a file that fails leaves the sheet shown
    // before it in use, with its choices.
    if (read.isEmpty()) {
        AppSnackbars::error(this, trText(u"مش قادرين نقرا الملف ده. احفظه Excel (xlsx) أو CSV وجرب تاني."_s,
                                         u"We could not read this file. Save it as Excel (xlsx) or CSV and try again."_s));
        refresh();
        co_return;
    }
    fileName_ = QFileInfo(*path).fileName();
    // The old sheets are held in a local until useSheet() has given the cards the new one, and are
    // then freed on a worker thread. A plain assignment would free them here, on the UI thread.
    QList<CarrierSheet> replaced = std::exchange(sheets_, std::move(read));
    applied_.reset();
    sheetBox_->clear();
    for (const CarrierSheet& each : sheets_) sheetBox_->addItem(statementSheetEntry(each.name(), each.rows().size()));
    // Starts on the first sheet even if another index was in use for the previous file, which may
    // have had more sheets.
    useSheet(0);
    releaseOffThread(std::move(replaced));  // after the cards let go of the old sheet
}

// Makes a sheet current and derives everything that hangs on it, in order: columns from the
// header, then status choices from the status column. Choices made by hand for the sheet before
// are discarded.
void CarrierStatementScreen::useSheet(int index) {
    sheetIndex_ = index;
    // Needed for the call from pickFile(); after a user's choice the box already stands on this
    // index.
    sheetBox_->setCurrentIndex(index);
    const CarrierSheet* current = sheet();
    if (!current) return refresh();
    columns_ = CarrierSheetReader::detect(current->header());
    preview_.reset();
    columnsCard_->showSheet(*current, columns_);
    // Must follow detect(), because it reads columns_.status to find the column to count.
    resetStatuses();
    refresh();
}

void CarrierStatementScreen::resetStatuses() {
    statusChoices_.clear();
    const CarrierSheet* current = sheet();
    if (!current) return;
    // Without a status column the rows cannot differ in outcome, so the card asks for one outcome
    // for the whole sheet. statusChoices_ stays empty in that case.
    if (!columns_.status) return statusCard_->showSheetWide(sheetOutcome_);
    // Counted once for the choices and the card: a long sheet is one pass.
    QList<std::pair<QString, int>> statuses = CarrierSheetReader::statuses(*current, columns_.status);
    // classify() gives the starting choice, which the user can overrule in chooseStatus(). A
    // status listed twice keeps its first entry.
    for (const auto& [status, count] : statuses)
        if (!statusChoices_.contains(status)) statusChoices_.insert(status, CarrierSheetReader::classify(status));
    // The list is moved out, so this has to come after the loop that reads it.
    statusCard_->showStatuses(std::move(statuses), statusChoices_);
}

// Called after an input of the preview has changed. The stored result no longer describes what
// Apply would send, and refresh() hides Apply once preview_ is empty.
void CarrierStatementScreen::changed() {
    preview_.reset();
    refresh();
}

void CarrierStatementScreen::chooseColumn(SheetRole role, std::optional<int> column) {
    // columnOf() gives a reference into columns_, so the assignment changes the set itself. An
    // empty column takes the role away.
    columnOf(columns_, role) = column;
    // Just the status role touches the status choices; moving another role, say the phone column,
    // keeps what the user has set for them.
    if (role == SheetRole::status) resetStatuses();
    if (const CarrierSheet* current = sheet()) columnsCard_->showSheet(*current, columns_);
    changed();
}

void CarrierStatementScreen::chooseStatus(const QString& status, CarrierOutcome outcome) {
    statusChoices_.insert(status, outcome);
    // Updates the choices in place. showStatuses() would need the counts, and so another pass over
    // the sheet.
    statusCard_->updateChoices(statusChoices_);
    changed();
}

void CarrierStatementScreen::chooseSheetOutcome(CarrierOutcome outcome) {
    // Unlike the status choices, this is not reset by useSheet(): it carries over to the next
    // sheet or file on this page.
    sheetOutcome_ = outcome;
    changed();
}

// Makes the rows from the current sheet and choices and sends them, as a preview when dryRun is
// true and for real otherwise. Apply makes the rows anew instead of keeping those of the preview.
QCoro::Task<> CarrierStatementScreen::run(bool dryRun) {
    const CarrierSheet* current = sheet();
    if (busy_ || !current) co_return;
    QPointer self(this);
    // Taken before the first co_await, so a second press during the wait returns at the check
    // above.
    busy_ = true;
    refresh();
    // A long sheet's rows are made on a worker thread from copies, so the window stays responsive.
    QCoro::Task<QList<SellerStatementRow>> making =
        runOffThread([sheet = *current, columns = columns_, outcome = sheetOutcome_, choices = statusChoices_] {
            return CarrierSheetReader::rows(sheet, columns, outcome, choices);
        });
    QList<SellerStatementRow> rows = co_await std::move(making);
    if (!self) co_return;
    busy_ = false;
    if (rows.isEmpty()) {
        refresh();
        AppSnackbars::warning(this, trText(u"مفيش صفوف فيها رقم أوردر أو موبايل."_s, u"No rows carry an order number or phone."_s));
        co_return;
    }
    // Taken again with no co_await since it was released, so no other run can start in between.
    // The release above serves the empty case, where refresh() must already see the page as idle.
    busy_ = true;
    // The progress line needs both busy_ and progress_, so it first appears here, when the number
    // of rows is known, and not while they are being made.
    progress_ = {0, int(rows.size())};
    refresh();
    // Taken now: what the backend applied is shown elsewhere when the page has closed meanwhile.
    ProviderContainer& providers = container();
    const auto repository = read(sellerRepositoryProvider);
    // A copy, because the user may choose another carrier while the request runs. The name on the
    // applied card is looked up from the id that was sent.
    const std::optional<QString> carrierId = carrierId_;
    // Lives in the coroutine's frame, which stays alive during the wait below, so the callback may
    // hold it by reference.
    int answered = 0;
    const auto onProgress = [self, &answered](int done, int total) {
        // Counted before the page check, since the catch block needs it after the page has closed
        // too. If an apply fails at 200 of 500, answered is 200 and the report is read again; with
        // 0 answered it is left alone.
        answered = done;
        if (!self) return;
        self->progress_ = {done, total};
        self->refresh();
    };
    try {
        QCoro::Task<SellerStatementResult> sending = repository->statement(carrierId, dryRun, onProgress, std::move(rows));
        SellerStatementResult result = co_await std::move(sending);
        // Comes before the page check, through the container taken earlier, so the figures
        // elsewhere are renewed even if the user has left. A dry run skips it.
        if (!dryRun) providers.invalidate(sellerReportProvider);
        if (!self) co_return;
        busy_ = false;
        progress_.reset();
        if (dryRun) {
            preview_ = std::move(result);
            previewCard_->showResult(*preview_, onlyProblems_);
        } else {
            // Setting applied_ makes the refresh() at the end swap the form for the result card.
            applied_ = std::move(result);
            preview_.reset();
            // Stays empty when no carrier was sent or the list no longer holds it.
            QString name;
            for (const SellerCarrier& carrier : carriers_)
                if (carrierId && carrier.id == *carrierId) name = carrier.name;
            appliedCard_->showResult(*applied_, name);
        }
    } catch (...) {
        // Chunks answered before the failure are applied, so the figures read again.
        if (!dryRun && answered > 0) providers.invalidate(sellerReportProvider);
        if (!self) co_return;
        busy_ = false;
        progress_.reset();
        // current_exception() has to be read inside the handler. preview_ is not cleared on
        // failure, so a failed apply can be tried again without a new preview.
        AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
    }
    refresh();
}

// Derives the state of the widgets from the members alone and changes none of them, so it can be
// called at any time and repeatedly.
void CarrierStatementScreen::refresh() {
    const bool hasSheet = sheet() != nullptr;
    form_->setVisible(!applied_);
    appliedCard_->setVisible(bool(applied_));
    sheetArea_->setVisible(hasSheet);
    // Turns a condition into a press action: the action itself when enabled, an empty function
    // when not.
    const auto when = [](bool enabled, std::function<void()> action) { return enabled ? action : std::function<void()>(); };
    chooseFile_->setOnPressed(when(!busy_, [this] { launch(pickFile(), "Reading a carrier's sheet"); }));
    chooseFile_->setLoading(bool(reading_));
    chooseFile_->setText(fileName_ ? trText(u"اختار ملف تاني"_s, u"Choose another file"_s)
                                   : trText(u"اختار الملف"_s, u"Choose file"_s));
    fileLine_->setVisible(fileName_ && hasSheet);
    if (fileName_ && hasSheet) fileLine_->setText(statementFileLine(*fileName_, sheet()->rows().size()));
    // A choice of sheet makes sense from two sheets on; a CSV or workbook with one sheet shows no
    // box.
    sheetBox_->setVisible(sheets_.size() >= 2);
    // A preview needs columns by which orders can be found but no carrier; Apply below also needs
    // a chosen carrier, which carrierHint_ asks for.
    previewButton_->setOnPressed(
        when(!busy_ && findsOrders(columns_), [this] { launch(run(true), "Previewing a carrier's sheet"); }));
    applyButton_->setVisible(bool(preview_));
    applyButton_->setOnPressed(
        when(!busy_ && carrierId_.has_value(), [this] { launch(run(false), "Applying a carrier's sheet"); }));
    previewButton_->setLoading(busy_ && !preview_);
    applyButton_->setLoading(busy_ && bool(preview_));
    progressLine_->setVisible(busy_ && progress_);
    if (progress_) progressLine_->setText(statementProgress(progress_->first, progress_->second));
    carrierHint_->setVisible(!carrierId_);
    previewCard_->setVisible(bool(preview_));
}

// Sets the texts that are not bound to the language. The ones that also depend on state are left
// to the refresh() at the end.
void CarrierStatementScreen::retranslateUi() {
    fileCard_->setTitle(trText(u"الملف"_s, u"The file"_s));
    fileCard_->setSubtitle(trText(u"Excel (xlsx) أو CSV. لو الملف xls قديم، افتحه واحفظه xlsx."_s,
                                  u"Excel (xlsx) or CSV. For an old .xls, open it and save as .xlsx."_s));
    carrierHint_->setText(trText(u"اختار شركة الشحن عشان تقدر تطبق."_s, u"Choose the carrier to apply."_s));
    sheetBox_->setAccessibleName(trText(u"الشيت"_s, u"Sheet"_s));
    // Entries are renamed in place, which keeps the selected sheet; clearing and refilling would
    // lose it. Both bounds are checked because the box keeps its old entries after the applied
    // card's callback empties sheets_.
    for (int at = 0; at < sheets_.size() && at < sheetBox_->count(); ++at)
        sheetBox_->setItemText(at, statementSheetEntry(sheets_[at].name(), sheets_[at].rows().size()));
    refresh();
}

}  // namespace tarvo
