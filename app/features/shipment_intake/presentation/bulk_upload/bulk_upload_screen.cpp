/*
 * Runs the bulk import page, from choosing a workbook to creating its rows. pickAndParseFile
 * reads, prices and records the file and leaves its result in parseResult_ and import_; upload
 * then sends the pending rows of import_ and either clears that state or keeps it for another
 * press. Both end by calling refresh, which sets the controls, and showResult, which rebuilds the
 * report and preview, so a change to the state members shows only after these two have run. The
 * coroutines can outlast the page, so the ones that read files or build the template check a
 * QPointer after waiting before they touch a member.
 */
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/business_terms.h"
#include "core/localization/seller_mode_notifier.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/printing/download_file.h"
#include "core/spreadsheets/workbook_read_cancellation.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/shipment_role_groups.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment_intake/data/services/bulk_upload_cost_estimate.h"
#include "features/shipment_intake/data/services/bulk_upload_file_read.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_preview_table.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_report.h"
#include "features/shipment_intake/presentation/providers/bulk_upload_import.h"
#include "framework/async/exception_text.h"
#include "framework/async/launch.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// Gives nothing while the profile is loading and also when it carries an error, even if a value is
// held beside that error. Callers must therefore treat an empty result as "not known", not as "no
// merchant".
std::optional<UserProfile> uploadProfile(const AsyncValue<std::optional<UserProfile>>& profile) {
    if (!profile.hasValue() || profile.hasError()) return std::nullopt;
    return profile.value();
}

// The merchant's name as the field lists it: the store, else the person, else the id.
QString uploadMerchantName(const Json& merchant) {
    // A key that is missing, null or only blanks is passed over: a store_name of two spaces and a
    // null full_name end at the id. If none has text, the name is empty.
    for (const char* key : {"store_name", "full_name", "id"}) {
        const auto found = merchant.find(key);
        if (found == merchant.end() || found->is_null()) continue;
        if (const QString text = jsonText(*found).trimmed(); !text.isEmpty()) return text;
    }
    return {};
}

// Prefers the text the exception itself carries and falls back to the general friendly wording.
QString uploadFailureText(const std::exception_ptr& error) {
    return exceptionText(error).value_or(friendlyErrorMessage(error));
}

}  // namespace

// The choose and import buttons start without text or handler, as both depend on the state;
// refresh at the end of the constructor supplies them. The pointers that start as null or are not
// listed here are set in the body, before showResult and refresh use them.
BulkUploadScreen::BulkUploadScreen(QWidget* parent)
    : ConsumerView(parent),
      merchantArea_(nullptr),
      merchantRow_(new QWidget),
      merchantFields_(new QWidget),
      merchantField_(withKey(new QComboBox, u"bulk-upload-merchant"_s)),
      chooseButton_(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"bulk-upload-choose"_s)),
      templateButton_(withKey(
          new AppButton(
              {}, [this] { launch(downloadTemplate(), "Offering the upload template"); }, AppButtonVariant::secondary),
          u"bulk-upload-template"_s)),
      fileStrip_(new TintedNotice(u"bulk-upload-file"_s, u"bulk-upload-file-name"_s, AppGlyph::document,
                                  [] { return TintedNotice::tinted(AppPalette::blue600, 0.08); })),
      cancelReadButton_(withKey(
          new AppButton(
              {},
              [this] {
                  // Only asks the read to stop. The page is put back in order by pickAndParseFile,
                  // when the read ends with WorkbookReadCancelled.
                  if (reading_) reading_->cancel();
              },
              AppButtonVariant::secondary),
          u"bulk-upload-cancel-read"_s)),
      importButton_(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"bulk-upload-import"_s)),
      column_(new QWidget) {
    setObjectName(u"bulk-upload"_s);
    auto* header = bindText(withKey(new AppPageHeader, u"bulk-upload-header"_s), &AppPageHeader::setTitle,
                            u"رفع شحنات Excel"_s, u"Bulk Excel Import"_s);
    header->setIcon(materialIcon(u"upload_file"_s, [] { return AppPalette::blue600; }));
    merchantField_->setIconSize({AppSpace::s16, AppSpace::s16});
    // An index of -1 means the field shows no choice; it is ignored so that it does not wipe the
    // merchant chosen earlier.
    connect(merchantField_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) selectedMerchantId_ = merchantField_->itemData(index).toString();
    });
    Column{bindLabel(new QLabel, merchantField_, u"اختار التاجر اللي بترفع الشحنات باسمه"_s,
                     u"Select Merchant Account for Import"_s),
           merchantField_}
        .spacing(AppSpace::s6)
        .attachTo(merchantFields_);
    // merchantFields_ sits inside merchantRow_ so that showMerchants can hide the label and field
    // on their own, while the visibility of the row is left to the area view.
    Column{merchantFields_}.attachTo(merchantRow_);
    std::vector<LayoutItem> content;
    // Built here and not in the initialiser list, because it takes the finished merchantRow_. Each
    // loaded list is passed to showMerchants.
    merchantArea_ = withKey(new AsyncValueView(
                                bulkUploadMerchantsProvider, merchantRow_,
                                {.show = [this](const QList<Json>& merchants) { showMerchants(merchants); },
                                 .errorPrefix = bilingual(u"خطأ في تحميل قائمة التجار: "_s,
                                                          u"Failed to load merchants: "_s),
                                 .errorText = &uploadFailureText},
                                nullptr, container()),
                            u"bulk-upload-merchants"_s);
    content.emplace_back(merchantArea_);
    // A seller tenant imports for its own account, so it never asks who the merchants are; the field
    // follows the mode when it is switched.
    watch(sellerModeProvider, [this](bool seller) { merchantArea_->setVisible(!seller); });
    chooseButton_->setIcon(materialIcon(u"upload_file"_s, [] { return AppPalette::white; }));
    bindText(templateButton_, u"تحميل النموذج"_s, u"Download Template"_s);
    templateButton_->setIcon(glyphIcon(AppGlyph::download));
    bindText(cancelReadButton_, u"إلغاء القراءة"_s, u"Cancel Reading"_s);
    importButton_->setExpand(true);
    importButton_->setMinimumHeight(importButtonHeight);
    // Both slots are empty containers whose content showResult replaces as a whole.
    report_ = withKey(new RebuiltRegion, u"bulk-upload-report-slot"_s);
    preview_ = withKey(new RebuiltRegion, u"bulk-upload-preview-slot"_s);
    content.emplace_back(new RowWhenWide(stackedBelowWidth, AppSpace::s12, {chooseButton_, templateButton_}));
    content.emplace_back(fileStrip_);
    content.emplace_back(cancelReadButton_);
    content.emplace_back(report_);
    content.emplace_back(Flex{1, preview_});
    content.emplace_back(importButton_);
    Column{std::move(content)}.spacing(AppSpace::s16).attachTo(column_);
    auto* area = new QWidget;
    // The stretches on both sides take up what the column leaves once resizeEvent caps its width,
    // which keeps it centred. The layout is kept in page_ so its margins can change later.
    page_ = Row{Stretch{}, Flex{100, column_}, Stretch{}}.padding(AppSpace::s16).attachTo(area);
    // A long report and preview scroll with the page; they never make the window taller.
    auto* body = withKey(new AppPageBody(area, AppPageBody::fullWidth), u"bulk-upload-body"_s);
    Column{header, Flex{1, body}}.attachTo(this);
    showResult();
    refresh();
}

BulkUploadScreen::~BulkUploadScreen() = default;

// Labels set through bindText are not touched here; refresh words again those that depend on the
// state.
void BulkUploadScreen::retranslateUi() { refresh(); }

void BulkUploadScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    // At 999 pixels the page has the small margin and no cap; at 1000 it gets the wide one. The
    // cap itself shows only on wider windows: where 1352 pixels remain inside the margins, the
    // column takes 1180 and 86 are left on each side.
    const bool wide = width() >= wideFromWidth;
    const int margin = wide ? AppSpace::s24 : AppSpace::s16;
    page_->setContentsMargins(margin, margin, margin, margin);
    column_->setMaximumWidth(wide ? contentMaxWidth : QWIDGETSIZE_MAX);
}

// The account the rows are created for. Outside seller mode it is just the choice in the field,
// empty until one is made. In seller mode it is the user's own id, from the profile if loaded,
// else from the signed-in user.
std::optional<QString> BulkUploadScreen::merchantId() const {
    if (!BusinessTerms::isSeller()) return selectedMerchantId_;
    if (const auto profile = uploadProfile(read(userProfileProvider))) return profile->id;
    if (const auto user = read(currentUserProvider)) return user->id;
    return std::nullopt;
}

// The account whose prices apply, which can differ from merchantId: a user with the merchant role
// is priced by their own profile id even though the field holds no choice. Any other known role
// follows merchantId, and without a profile the signed-in user's id is used.
std::optional<QString> BulkUploadScreen::pricingMerchantId() const {
    const auto profile = uploadProfile(read(userProfileProvider));
    if (profile && profile->role != UserRole::merchant) return merchantId();
    if (profile) return profile->id;
    if (const auto user = read(currentUserProvider)) return user->id;
    return std::nullopt;
}

// No read and a read with nothing left to import both count as 0, so callers need not check
// import_ first.
qsizetype BulkUploadScreen::pendingRows() const { return import_ ? import_->pending.size() : 0; }

void BulkUploadScreen::showMerchants(const QList<Json>& merchants) {
    // A combo box makes its first added item current by itself. Without the blocker that would
    // reach the handler in the constructor and choose the first merchant for the user.
    const QSignalBlocker quiet(merchantField_);
    merchantField_->clear();
    for (const Json& merchant : merchants) {
        const auto id = merchant.find("id");
        merchantField_->addItem(glyphIcon(AppGlyph::storefront), uploadMerchantName(merchant),
                                id == merchant.end() ? QString() : jsonText(*id));
    }
    // Restores the earlier choice after a reload; with no choice yet, -1 leaves the field blank so
    // the user has to pick.
    merchantField_->setCurrentIndex(selectedMerchantId_ ? merchantField_->findData(*selectedMerchantId_) : -1);
    // Inside the area's data page, which the area itself shows.
    merchantFields_->setVisible(!merchants.isEmpty());
}

void BulkUploadScreen::refresh() {
    const bool hasRows = pendingRows() > 0;
    // Locked as long as rows are pending, because they were priced and recorded for the merchant
    // chosen at the time of the read. Changing it then would create them for somebody else.
    merchantField_->setEnabled(!busy_ && !hasRows);
    chooseButton_->setLoading(busy_);
    // An empty handler while busy keeps a second press from starting another read over the running
    // one.
    chooseButton_->setOnPressed(busy_ ? std::function<void()>()
                                      : [this] { launch(pickAndParseFile(), "Reading an upload workbook"); });
    chooseButton_->setText(busy_ ? trText(u"جاري المعالجة..."_s, u"Processing..."_s)
                                 : trText(u"اختيار ملف Excel"_s, u"Choose Excel File"_s));
    chooseButton_->setAccessibleName(chooseButton_->text());
    fileStrip_->setVisible(fileName_.has_value());
    fileStrip_->setText(fileName_.value_or(QString()));
    // reading_ is set only during the read itself, so the button goes away while the page is still
    // busy pricing and recording.
    cancelReadButton_->setVisible(reading_ != nullptr);
    importButton_->setLoading(busy_);
    // Needs pending rows as well as an idle page; upload checks both again when it starts.
    importButton_->setOnPressed(!hasRows || busy_ ? std::function<void()>()
                                                  : [this] { launch(upload(), "Importing upload rows"); });
    // Rows with errors are not among the pending ones, and the label says so before the user
    // confirms.
    importButton_->setText(parseResult_ && parseResult_->hasErrors()
                               ? trText(u"رفع الصفوف السليمة فقط"_s, u"Import Valid Rows Only"_s)
                               : trText(u"تأكيد واستيراد"_s, u"Confirm & Import"_s));
    importButton_->setAccessibleName(importButton_->text());
}

// Chooses what the page shows from the state, in a fixed order: pending rows first, then a
// finished import, then a failure, then the blank start.
void BulkUploadScreen::showResult() {
    // The valid count is the number of rows still pending, so it falls after an import that
    // stopped halfway. Without a read the slot is emptied.
    report_->setContent(parseResult_ ? new BulkUploadReport(*parseResult_, pendingRows()) : nullptr);
    // Pending rows win over errorMessage_: after an import that stopped halfway the table stays,
    // and the failure is told by the snackbar alone.
    if (pendingRows() > 0) {
        preview_->setContent(new BulkUploadPreviewTable(import_->pending));
        return;
    }
    const QIcon icon = uploadedCount_  ? glyphIcon(AppGlyph::checkCircle)
                       : errorMessage_ ? glyphIcon(AppGlyph::errorCircle)
                                       : materialIcon(u"table_chart"_s, [] { return AppPalette::slate400; });
    auto* empty = withKey(new AppEmptyView({}, icon), u"bulk-upload-empty"_s);
    const auto again = [this] { launch(pickAndParseFile(), "Reading an upload workbook"); };
    if (uploadedCount_) {
        // Copied because the bound title can be worded again later, when uploadedCount_ may
        // already have been reset.
        const qsizetype count = *uploadedCount_;
        bindText(empty, &AppEmptyView::setTitle, [count] {
            return trText(u"تم رفع %1 شحنة بنجاح"_s, u"%1 Shipments Uploaded Successfully"_s).arg(count);
        });
        empty->setIconColor(AppPalette::emerald500);
        empty->setIllustration(u"assets/illustrations/38_Excel_Import_Success.webp"_s);
        bindText(empty, &AppEmptyView::setMessage, u"الصفوف السليمة اتضافت، وتقدر ترفع ملف تاني."_s,
                 u"Valid rows have been imported into active operations. You can upload another file."_s);
        // The label is left empty here and bound on the next line, so that it follows the
        // language.
        empty->setAction({}, again);
        bindText(empty, &AppEmptyView::setActionLabel, u"رفع ملف آخر"_s, u"Upload Another File"_s);
    } else if (errorMessage_) {
        bindText(empty, &AppEmptyView::setTitle, u"ملف الإكسل ماترفعش"_s, u"Excel Import Failed"_s);
        empty->setIconColor(AppPalette::red500);
        empty->setIllustration(u"assets/illustrations/39_Excel_Import_Error.webp"_s);
        empty->setMessage(*errorMessage_);
        empty->setAction({}, again);
        bindText(empty, &AppEmptyView::setActionLabel, u"اختيار ملف آخر"_s, u"Choose Another File"_s);
    } else {
        bindText(empty, &AppEmptyView::setTitle, u"مفيش بيانات تتعرض"_s, u"No Data to Preview"_s);
        bindText(empty, &AppEmptyView::setMessage, u"اختار ملف إكسل وهيظهر هنا علشان تراجعه قبل ما تأكد."_s,
                 u"Select an Excel (.xlsx) file to validate and preview shipments before importing."_s);
    }
    preview_->setContent(empty);
}

// Waits for the zones, builds the workbook for the current country and offers it as a download. A
// failure at any step ends in the one handler below.
QCoro::Task<> BulkUploadScreen::downloadTemplate() {
    QPointer self(this);
    // Taken before the first wait, since the page may be gone afterwards and can no longer be
    // asked for it.
    ProviderContainer& providers = container();
    try {
        const QString country = AppCurrency::resolveCountry().code;
        const QList<Zone> zones = co_await providers.read(zonesProvider.future());
        const QByteArray bytes = BulkUploadService().generateTemplate(country, zones);
        if (!self) co_return;
        co_await downloadFile(bytes, u"shipments-customer-template.xlsx"_s, this);
    } catch (...) {
        // With the page closed there is nowhere to show the message, so the failure ends here.
        if (self)
            AppSnackbars::error(this, trText(u"نموذج الرفع متعملش: "_s, u"Unable to generate upload template: "_s) +
                                          uploadFailureText(std::current_exception()));
    }
}

// Leads one workbook from the file dialog to the preview: read, price, record as a batch, then
// store for upload. Until a file is picked nothing changes; after that every path with the page
// still open reaches the common end, which clears the busy state.
QCoro::Task<> BulkUploadScreen::pickAndParseFile() {
    QPointer self(this);
    const auto profile = uploadProfile(read(userProfileProvider));
    // Stops only users known to have another role than merchant. Asking before the dialog spares
    // them picking a file that could not be priced for anyone.
    if (profile && profile->role != UserRole::merchant && !merchantId()) {
        AppSnackbars::info(this, trText(u"اختار التاجر الأول"_s, u"Choose the merchant first"_s));
        co_return;
    }
    FileDialogRequest request{.parent = this,
                              .title = trText(u"اختيار ملف Excel"_s, u"Choose Excel File"_s),
                              .nameFilters = {u"Excel (*.xlsx)"_s}};
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickOpenFile(std::move(request));
    // A dismissed dialog leaves the earlier read, its report and its pending rows as they were.
    if (!self || !path) co_return;
    // From here the previous file is given up: its rows, counts and messages are cleared together,
    // so nothing of it can be shown or imported under the new file name.
    busy_ = true;
    reading_ = std::make_shared<WorkbookReadCancellation>();
    fileName_ = QFileInfo(*path).fileName();
    import_.reset();
    // The running total belongs to one read; kept over, it would add the last file's rows to the
    // next success message.
    importedSoFar_ = 0;
    parseResult_.reset();
    uploadedCount_.reset();
    errorMessage_.reset();
    refresh();
    showResult();
    // Taken now: the batch is still recorded when the page closes meanwhile.
    ProviderContainer& providers = container();
    // These copies are what the steps after the waits use, so pricing and recording need no member
    // of a page that may have closed.
    const std::optional<QString> merchant = merchantId();
    const std::optional<QString> pricingMerchant = pricingMerchantId();
    const QString fileName = *fileName_;
    try {
        BulkUploadParseResult result = co_await readUploadWorkbookFile(*path, reading_);
        // No early return here: with the page closed, the work goes on to record the batch. With
        // it open, dropping reading_ hides the cancel button, as only the read can be cancelled.
        if (self) {
            reading_.reset();
            refresh();
        }
        const QList<Zone> zones = co_await providers.read(zonesProvider.future());
        result = co_await bulkupload::calculateUploadCosts(std::move(result), zones, pricingMerchant);
        const auto repository = providers.read(shipmentRepositoryProvider);
        const std::optional<QString> batchId =
            co_await repository->recordUploadValidationBatch(fileName, merchant, result);
        // Recording is done, and everything below writes to members, so a closed page ends here.
        if (!self) co_return;
        // Must come before result is moved into parseResult_, because it takes the valid rows and
        // the error flag from it.
        import_ = std::make_shared<BulkUploadImport>(
            BulkUploadImport::ofRead(result.validShipments(), batchId, result.hasErrors()));
        parseResult_ = std::move(result);
    } catch (const WorkbookReadCancelled&) {
        if (!self) co_return;
        // A cancelled read is no failure: errorMessage_ stays empty and the page returns to its
        // blank start.
        fileName_.reset();
        AppSnackbars::info(this, trText(u"اتلغت قراءة الملف"_s, u"Reading the file was cancelled"_s));
    } catch (...) {
        if (!self) co_return;
        // Covers pricing and recording as well as reading. The text is kept so that showResult can
        // repeat it in the empty view after the snackbar has gone.
        errorMessage_ = trText(u"مش قادرين نقرا ملف Excel: "_s, u"Unable to parse spreadsheet: "_s) +
                        uploadFailureText(std::current_exception());
        AppSnackbars::error(this, *errorMessage_);
    }
    // Already empty after a successful read; a read that was cancelled or failed skipped that
    // reset and still holds it.
    reading_.reset();
    busy_ = false;
    refresh();
    showResult();
}

// Sends the pending rows and sorts the outcome into stopped halfway, done, or done with the batch
// not marked.
QCoro::Task<> BulkUploadScreen::upload() {
    // Checked again although refresh removes the handler, since the state counts at the moment the
    // import starts.
    if (pendingRows() == 0 || busy_) co_return;
    const auto profile = uploadProfile(read(userProfileProvider));
    // Rows from staff start as inWarehouse, all others as created.
    const ShipmentStatus status = ShipmentRoleGroups::of(profile ? std::optional(profile->role) : std::nullopt).staff
                                      ? ShipmentStatus::inWarehouse
                                      : ShipmentStatus::created;
    // A second owner, so the batch stays alive during the import whatever happens to import_.
    const std::shared_ptr<BulkUploadImport> import = import_;
    const std::shared_ptr<const ShipmentRepository> repository = read(shipmentRepositoryProvider);
    // The import reports each failure in its outcome; the screen words them.
    const ChangeOutcome<BulkUploadImportOutcome> change =
        co_await runChange(this,
                           {.setBusy =
                                [this](bool busy) {
                                    busy_ = busy;
                                    refresh();
                                },
                            .callerShowsFailure = true},
                           [&] { return importPendingRows(repository, import, status, merchantId()); });
    // A row that could not be created still counts as success here, because it comes back inside
    // the outcome. Only a change that yields no outcome stops at this line.
    if (!change.succeeded()) co_return;
    const BulkUploadImportOutcome& outcome = change.value();
    // Adds up over presses: if 10 rows stop after 4 and the second press creates 6, the message
    // says 10, not 6.
    importedSoFar_ += outcome.created;
    // import_, parseResult_ and fileName_ are kept on purpose in this branch, as the next press
    // needs the remaining rows.
    if (outcome.failure) {
        // The rows created before the failing one have left the preview; a second press sends the rest.
        uploadedCount_.reset();
        errorMessage_ = trText(u"الرفع ما كملش: "_s, u"Import could not be completed: "_s) + *outcome.failure;
        AppSnackbars::error(this, *errorMessage_);
    } else {
        const QString done =
            trText(u"تم استيراد %1 شحنة بنجاح"_s, u"Successfully imported %1 shipments"_s).arg(importedSoFar_);
        // The shipments exist even though the batch could not be marked, hence a warning and not
        // an error.
        if (outcome.markFailure)
            AppSnackbars::warning(
                this, done + u" — "_s +
                          trText(u"بس الدفعة ماتسجلتش كمرفوعة: "_s, u"but the upload batch could not be marked: "_s) +
                          *outcome.markFailure);
        else
            AppSnackbars::success(this, done);
        // Cleared in both cases, marked or not: rows left pending here could be sent a second time
        // and create duplicates.
        import_.reset();
        parseResult_.reset();
        fileName_.reset();
        errorMessage_.reset();
        // Set last from the running total; with import_ gone, it makes showResult choose the
        // success view.
        uploadedCount_ = importedSoFar_;
    }
    refresh();
    showResult();
}

}  // namespace tarvo
