/*
 * Shows the recorded returns and runs the actions on them. The list arrives through an async view,
 * is kept in `returns_`, and `showReturns` rebuilds the counts, the sheet button and the cards
 * from it. The same rebuild runs when the user's rights or the language change, so neither needs a
 * new read. The actions are coroutines that open a dialog or a print job and may outlast the
 * screen or a card, hence the guarded pointers. `busy_` follows the shared operations controller,
 * and `applyBusy` carries it to the buttons after each rebuild.
 */
#include "features/operations/presentation/returns/returns_management_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/printer_service/printer_service.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/operations/data/documents/operations_printing.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/operations/presentation/providers/operation_feedback_provider.h"
#include "features/operations/presentation/returns/return_card.h"
#include "features/operations/presentation/returns/return_dialogs.h"
#include "features/operations/presentation/returns/return_requests_queue.h"
#include "features/operations/presentation/returns/returns_management_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

// Sets up the fixed parts once: header, queue and the empty region the cards go into. What depends
// on the loaded returns is left to `showReturns`, while the two watches at the end feed
// `mayManage_` and `busy_`.
ReturnsManagementScreen::ReturnsManagementScreen(QWidget* parent)
    : ConsumerView(parent), content_(withKey(new RebuiltRegion, u"returns-content"_s)) {
    setObjectName(u"returns-management-screen"_s);
    auto* header = withKey(new AppPageHeader, u"returns-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"إدارة المرتجعات"_s, u"Returns Management"_s);
    header->setIcon(materialIcon(u"assignment_return"_s, {}));
    // Refreshing invalidates the provider; the new list then comes back through the async view's
    // `show` callback below.
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { container().invalidate(returnsProvider); }),
                            u"returns-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    receive_ =
        withKey(new AppButton(
                    QString(), [this] { launch(receiveReturn(), "Receiving a return"); }, AppButtonVariant::primary),
                u"returns-receive"_s);
    bindText(receive_, u"استلام مرتجع"_s, u"Receive Return"_s);
    receive_->setIcon(materialIcon(u"assignment_return"_s, [] { return AppPalette::white; }));
    // Hidden until a loaded profile proves the right to manage returns, so the button doesn't
    // appear for a user who may not use it.
    receive_->setVisible(false);
    header->setActions({refresh, receive_});

    // The queue sits outside the rebuilt region, so a reload of the cards does not read it again.
    auto* body = withKey(new AppPageBody(Column{new ReturnRequestsQueue, content_, Stretch{}}.build()),
                         u"returns-body"_s);
    auto* list =
        new AsyncValueView(returnsProvider, body,
                           {.show =
                                [this](const QList<Json>& returns) {
                                    // Kept as a copy so a change of rights or language can rebuild
                                    // the cards from the last list.
                                    returns_ = returns;
                                    showReturns();
                                },
                            .loading = bilingual(u"جاري تحميل المرتجعات"_s, u"Loading returns"_s),
                            .errorTitle = bilingual(u"تعذر تحميل البيانات"_s, u"The data could not be loaded"_s)},
                           nullptr, container());
    Column{header, Flex{1, list}}.attachTo(this);

    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // A profile that is still loading or failed to load, with no value, counts as having no
        // right.
        const bool mayManage = profile.hasValue() && mayManageReturns(profile.value());
        // A profile update that leaves the right as it was stops here, which spares a rebuild of
        // all the cards.
        if (mayManage == mayManage_) return;
        mayManage_ = mayManage;
        receive_->setVisible(mayManage_);
        // The cards and the sheet button are built with the right baked in, so they have to be
        // made anew when it changes.
        showReturns();
    });
    watch(advancedOperationsControllerProvider, [this](const AsyncValue<std::monostate>& state) {
        busy_ = state.isLoading();
        applyBusy();
    });
}

// Throws away the region's content and builds it again from `returns_`. It may be called by the
// profile watch or a language change before the first list has arrived, and then does nothing.
void ReturnsManagementScreen::showReturns() {
    if (!returns_) return;
    const ReturnStageCounts counts = countReturnStages(*returns_);
    std::vector<LayoutItem> blocks{
        withKey(new AppKpiStrip(
                    {{trText(u"مستنية الفحص"_s, u"Awaiting inspection"_s),
                      QString::number(counts.awaitingInspection),
                      {},
                      AppPalette::amber500},
                     {trText(u"اتفحصت"_s, u"Inspected"_s), QString::number(counts.inspected), {}, AppPalette::sky500},
                     {trText(u"رجعت للتاجر"_s, u"Returned to merchant"_s),
                      QString::number(counts.returnedToMerchant),
                      {},
                      AppPalette::emerald500}}),
                u"returns-counts"_s)};
    const qsizetype sheetReady = returnSheetCandidates(*returns_).size();
    // Cleared first because this build may leave the button out, for instance when the last
    // candidate has gone; `applyBusy` must then find no button.
    sheet_ = nullptr;
    if (mayManage_ && sheetReady > 0) {
        sheet_ = withKey(new AppButton(
                             returnSheetButtonText(sheetReady),
                             [this] { launch(closeMerchantSheet(), "Closing a merchant return sheet"); },
                             AppButtonVariant::primary),
                         u"returns-merchant-sheet"_s);
        blocks.push_back(Row{sheet_.data(), Stretch{}});
    }
    // The counts stay above the empty view, all three reading 0.
    if (returns_->isEmpty()) {
        blocks.push_back(withKey(new AppEmptyView(trText(u"مفيش مرتجعات متسجلة لسه"_s, u"No returns recorded yet"_s),
                                                  materialIcon(u"assignment_return"_s, {})),
                                 u"returns-empty"_s));
    } else {
        // The callbacks get a plain card pointer, which the coroutines take as a `QPointer`, since
        // a rebuild can replace the card while a dialog is open.
        const ReturnCard::Actions actions{
            .print = [this](ReturnCard* card) { launch(printReturn(card), "Printing a return waybill"); },
            .inspect = [this](ReturnCard* card) { launch(inspectReturn(card), "Inspecting a return"); }};
        for (const Json& record : *returns_) blocks.push_back(new ReturnCard(record, mayManage_, actions));
    }
    content_->setContent(Column{std::move(blocks)}.spacing(AppSpace::s12).build());
    // The sheet button is new after each rebuild and knows nothing of a change already running, so
    // the busy state is applied again.
    applyBusy();
}

// The counts, the sheet button and the empty view fix their words when built, so they are rebuilt;
// the header texts are bound to the language and need no help here.
void ReturnsManagementScreen::retranslateUi() { showReturns(); }

void ReturnsManagementScreen::applyBusy() {
    receive_->setEnabled(!busy_);
    if (sheet_) sheet_->setEnabled(!busy_);
}

void ReturnsManagementScreen::sound(bool succeeded) {
    launch(read(operationFeedbackProvider)(succeeded), "Sounding a returns change");
}

// Leaving the dialog without a receipt ends it with no change and no sound.
QCoro::Task<> ReturnsManagementScreen::receiveReturn() {
    const QPointer self(this);
    const std::optional<ReturnReceipt> receipt = co_await showReceiveReturnDialog(this);
    if (!receipt || !self) co_return;
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    // The lambda captures by reference: the receipt and the controller reference live in this
    // coroutine's frame, which stays until the awaited change has ended.
    const ChangeOutcome<> change =
        co_await runChange(this, {.busy = receive_, .success = bilingual(u"تم تسجيل المرتجع"_s, u"Return recorded"_s)},
                           [&] { return controller.receiveReturn(*receipt); });
    if (change.isViewGone()) co_return;
    // Its busy mark gone, the button rests again while another change of the controller still runs.
    applyBusy();
    // An outcome that is neither a success nor a failure stays silent.
    if (change.succeeded() || change.failed()) sound(change.succeeded());
}

// Takes the record from the card when the dialog opens; what is sent afterwards comes from the
// dialog's answer alone, so the change can go on without the card.
QCoro::Task<> ReturnsManagementScreen::inspectReturn(QPointer<ReturnCard> card) {
    const QPointer self(this);
    const std::optional<ReturnInspection> inspection = co_await showReturnInspectionDialog(this, card->record());
    if (!inspection || !self) co_return;
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    const ChangeOutcome<> change = co_await runChange(
        this,
        {.busy = card ? card->inspectButton() : nullptr,
         .success = bilingual(u"المرتجع اتفحص والحسابات اتحدثت"_s, u"Return inspected and accounts updated"_s)},
        [&] { return controller.inspectReturn(*inspection); });
    if (change.succeeded() || change.failed()) sound(change.succeeded());
}

// Groups the candidates by merchant from the list held at the moment the dialog opens. The dialog
// yields a sheet id when a sheet was made, and the success bar needs both that id and a screen
// that still stands.
QCoro::Task<> ReturnsManagementScreen::closeMerchantSheet() {
    if (!returns_) co_return;
    const QPointer self(this);
    const std::optional<QString> sheetId =
        co_await showMerchantReturnSheetDialog(this, container(), merchantReturnGroups(returnSheetCandidates(*returns_)));
    if (sheetId && self) AppSnackbars::success(this, returnSheetMadeText(*sheetId));
}

QCoro::Task<> ReturnsManagementScreen::printReturn(QPointer<ReturnCard> card) {
    // Copied before the first wait, so a reload that replaces the card doesn't take away the
    // record being printed.
    const Json record = card->record();
    // Runs as a change for the sake of the busy button, with no success text and no sound.
    co_await runChange(this, {.busy = card->printButton()}, [&] { return printWithConfig(record); });
}

// The waybill is laid out with the company's label configuration once it has been read.
QCoro::Task<> ReturnsManagementScreen::printWithConfig(Json record) {
    const QPointer self(this);
    const FutureHandle<std::optional<AwbConfig>> readConfig = awbConfigProvider.future();
    std::optional<AwbConfig> config = co_await container().read(readConfig);
    // Printing needs this screen as its parent, so nothing is printed if it was closed while the
    // configuration was being read.
    if (!self) co_return;
    co_await PrinterService::printReturnAWB(this, std::move(record), std::move(config));
}

}  // namespace tarvo
