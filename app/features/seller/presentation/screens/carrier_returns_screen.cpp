/*
 * Takes in returned orders as their codes are scanned and lists the repository's answers, newest
 * batch first. The field and the camera both end in receive, which queues codes in waiting_ and
 * starts sendWaiting unless it is already running. That coroutine sends the queue batch by batch,
 * so scanning can go on during a request and only one request is out at a time. busy_ ties the two
 * together: it must be up while the loop runs and down once it ends.
 */
#include "features/seller/presentation/screens/carrier_returns_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/tracking_number_list.h"
#include "core/router/home_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/widgets/return_result_tile.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The side of the square kept for the spinner. The spinner itself is 22 - 4 = 18, which leaves 2
// on each side.
constexpr int returnsSpinnerRoom = 22;

QIcon returnsIcon(const QString& name) {
    return materialIcon(name, [] { return AppColors::textSubOn(); });
}

// The waiting codes each once, in the order they first came.
QStringList distinctInArrivalOrder(const QStringList& codes) {
    // The set only answers whether a code was seen; the list carries the order. Codes A, B, A give
    // A, B.
    QStringList batch;
    QSet<QString> seen;
    for (const QString& code : codes)
        if (!seen.contains(code)) {
            seen.insert(code);
            batch.append(code);
        }
    return batch;
}

}  // namespace

// The result list reads from results_, so the tiles follow that model and are never filled by
// hand.
CarrierReturnsScreen::CarrierReturnsScreen(QWidget* parent)
    : ConsumerView(parent),
      card_(withKey(new AppSectionCard, u"carrier-returns-card"_s)),
      spinner_(withKey(new ProgressSpinner(returnsSpinnerRoom - 4, 2, AppPalette::blue600), u"carrier-returns-busy"_s)),
      lines_(withKey(new LazyList, u"carrier-returns-results"_s)) {
    lines_->setSpacing(AppSpace::s8);
    lines_->setModel(&results_);
    lines_->setRows<ReturnResultTile>([] { return new ReturnResultTile; },
                                      [this](ReturnResultTile& tile, int row) { tile.setResult(results_.at(row)); });
    setObjectName(u"carrier-returns"_s);
    auto* header = withKey(new AppPageHeader, u"carrier-returns-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"استلام المرتجعات"_s, u"Receive returns"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"امسح كل مرتجع بجهاز الباركود أول ما يوصلك وهو على الصفحة دي، أو اكتب الرقم واضغط Enter. لو شركة الشحن لسه ماقالتش إنه رجع، هيتعلم مرتجع ويدخل المخزن."_s,
             u"Scan each return with a barcode gun as it reaches you while this page is open, or type the number and press Enter. If the carrier has not reported it yet, it is marked returned and back in stock."_s);
    header->setIcon(returnsIcon(u"assignment_return"_s));
    header->setBack([this] { read(routerProvider)->popOr(carriersRoute()); }, u"carrier-returns-back"_s);

    scan_ = new ScanCodeField(u"carrier-returns-scan"_s, returnsIcon(u"qr_code_2"_s), [this](QString text) -> QCoro::Task<> {
        receive(text);
        co_return;
    });
    scan_->takeLineBreaks();
    scan_->edit()->setLayoutDirection(Qt::LeftToRight);
    bindText(scan_->edit(), &QLineEdit::setPlaceholderText, u"امسح أو اكتب الرقم واضغط Enter"_s,
             u"Scan or type, then press Enter"_s);
    bindToolTip(scan_->edit(), u"امسح أو اكتب الرقم واضغط Enter"_s, u"Scan or type, then press Enter"_s);
    auto* camera = withKey(new AppIconButton(returnsIcon(u"photo_camera"_s), trText(u"افتح الكاميرا"_s, u"Open the camera"_s),
                                             [this] { launch(openCamera(), "Scanning a return with the camera"); }),
                           u"carrier-returns-camera"_s);
    bindToolTip(camera, u"افتح الكاميرا"_s, u"Open the camera"_s);
    // A hidden widget gives up its place in a layout, so the spinner sits in a box of fixed size.
    // Without it the scan field would change width each time a request starts or ends.
    auto* spinnerBox = new QWidget;
    spinnerBox->setFixedSize(returnsSpinnerRoom, returnsSpinnerRoom);
    Center{spinner_}.attachTo(spinnerBox);
    spinner_->hide();
    card_->setChild(Row{Flex{1, scan_}, camera, spinnerBox}.spacing(AppSpace::s8).build());

    auto* body = withKey(new AppPageBody(Column{header, card_, lines_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"carrier-returns-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{Flex{1, body}}.attachTo(this);
    drawResults();
    retranslateUi();
}

// The field is emptied even when the text holds no code, so the next scan starts clean. While a
// request is out the codes only join the queue, and the running loop picks them up.
void CarrierReturnsScreen::receive(const QString& text) {
    const QStringList codes = splitCodeList(text);
    scan_->edit()->clear();
    if (codes.isEmpty()) return;
    waiting_ += codes;
    if (!busy_) launch(sendWaiting(), "Receiving returns from a carrier");
}

// Sends until the queue is empty, then has the report read again once for the whole run instead of
// once per batch.
QCoro::Task<> CarrierReturnsScreen::sendWaiting() {
    QPointer self(this);
    ProviderContainer& providers = container();
    const auto repository = read(sellerRepositoryProvider);
    // Raised before the first wait, so a scan that arrives during the request finds it set and
    // does not start a second loop.
    busy_ = true;
    spinner_->show();
    bool answered = false;
    try {
        while (!waiting_.isEmpty()) {
            // The queue is emptied before the wait, so codes arriving meanwhile form the next
            // batch. If A, A, B are waiting, A, B go out; a C scanned during that request goes in
            // the next round. Repeats are dropped within a batch only, so an A scanned again later
            // is sent again.
            const QStringList batch = distinctInArrivalOrder(std::exchange(waiting_, {}));
            QList<SellerReturnResult> received = co_await repository->receiveReturns(batch);
            if (!self) co_return;
            answered = true;
            // The new answers go in front of the earlier ones, which stay listed for as long as
            // the page lives.
            results_.setItems(received + results_.items());
            drawResults();
        }
        providers.invalidate(sellerReportProvider);
    } catch (...) {
        if (!self) co_return;
        // The failed batch has already left the queue, and the codes that came in behind it are
        // dropped as well, so those returns have to be scanned again.
        waiting_.clear();
        // Returns answered before the failure are recorded, so the figures read again.
        if (answered) providers.invalidate(sellerReportProvider);
        AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
    }
    // Reached after success and failure alike; with busy_ left up, receive would queue codes that
    // nothing sends. Nothing waits between the loop's last look at the queue and this line, so a
    // code cannot slip in unsent.
    busy_ = false;
    spinner_->hide();
    scan_->restoreFocus();
}

QCoro::Task<> CarrierReturnsScreen::openCamera() {
    QPointer self(this);
    QCoro::Task<std::optional<QString>> scanning = showTarvoBarcodeScanner(
        this,
        trText(u"وجه الكاميرا على الباركود، أو اكتب رقم البوليصة أو رقم الأوردر."_s,
               u"Point the camera at the barcode, or type the waybill or order number."_s),
        trText(u"امسح بوليصة المرتجع"_s, u"Scan the return waybill"_s));
    const std::optional<QString> code = co_await std::move(scanning);
    // A code from the camera takes the same way as a typed one, so it too can join a running loop.
    if (self && code && !code->trimmed().isEmpty()) receive(*code);
}

// Has to follow each change of results_, as both the list's visibility and the count in the card's
// title depend on it.
void CarrierReturnsScreen::drawResults() {
    lines_->setVisible(results_.count() > 0);
    retranslateUi();
}

// Counts only the answers marked "received" over everything listed, not just the last batch: two
// received and one with another result give a title for 2.
void CarrierReturnsScreen::retranslateUi() {
    const QList<SellerReturnResult>& shown = results_.items();
    const qsizetype received =
        std::count_if(shown.begin(), shown.end(), [](const SellerReturnResult& r) { return r.result == u"received"; });
    card_->setTitle(returnsCardTitle(received));
}

void CarrierReturnsScreen::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // Only the first showing takes the focus; coming back to the page later leaves it where it is.
    if (focusedOnce_) return;
    focusedOnce_ = true;
    QTimer::singleShot(0, this, [this] { scan_->restoreFocus(); });  // once the page is on screen
}

}  // namespace tarvo
