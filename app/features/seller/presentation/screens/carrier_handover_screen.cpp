/*
 * Collects orders as scanned codes or as ticked ready orders and sends them to the repository as
 * one handover for the chosen active carrier. The carriers provider feeds showCarriers, which
 * settles the choice, while addCodes and the ready list's picker fill the two collections.
 * pickMode_ decides which collection the button counts and submit sends. A handover that succeeds
 * sets result_, and showResult then swaps the form for the result card until handOverMore brings
 * the form back. Nothing redraws by itself: code that changes the codes, mode or carrier must also
 * call the matching draw method and refreshSubmit.
 */
#include "features/seller/presentation/screens/carrier_handover_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/tracking_number_list.h"
#include "core/router/home_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/widgets/add_carrier_dialog.h"
#include "features/seller/presentation/widgets/handover_result_card.h"
#include "features/seller/presentation/widgets/handover_sheet_printing.h"
#include "features/seller/presentation/widgets/ready_orders_picker.h"
#include "features/seller/presentation/widgets/scanned_code_chip.h"
#include "features/seller/presentation/widgets/seller_carrier_picker.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "features/seller/presentation/widgets/seller_view_parts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int readySpinnerSize = 28;
constexpr int readyStateHeight = 120;
// The narrowest cell of the codes grid: a usual waybill number and the delete mark fit in it.
constexpr int codeCellWidth = 168;

QIcon handoverIcon(const QString& name) {
    return materialIcon(name, [] { return AppColors::textSubOn(); });
}

}  // namespace

// Builds the whole page once; later changes only show, hide or refill its parts. The carrier id is
// taken as given here, since the list that can confirm it arrives later through showCarriers.
CarrierHandoverScreen::CarrierHandoverScreen(std::optional<QString> carrierId, bool pick, QWidget* parent)
    : ConsumerView(parent), carrierId_(std::move(carrierId)), pickMode_(pick) {
    setObjectName(u"carrier-handover"_s);
    auto* header = withKey(new AppPageHeader, u"carrier-handover-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"سلم أوردرات لشركة شحن"_s, u"Hand orders to a carrier"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"امسح بوليصة كل أوردر أو اختارهم من الجاهز، وبعدين اطبع كشف التسليم وخلي اللي جاي يستلم منهم يمضي عليه."_s,
             u"Scan each waybill or pick from the ready orders, then print the handover sheet for their driver to sign."_s);
    header->setIcon(handoverIcon(u"outbox"_s));
    header->setBack([this] { read(routerProvider)->popOr(carriersRoute()); }, u"carrier-handover-back"_s);

    picker_ = new SellerCarrierPicker(
        u"handover-carrier"_s, bilingual(u"شركة الشحن"_s, u"Carrier"_s), [this](const QString& id) { choose(id); },
        [this] { launch(addCarrier(), "Adding a carrier to hand orders to"); });

    scanMode_ = bindText(sellerChoiceChip(u"handover-mode-scan"_s, [this] { setPickMode(false); }),
                         u"امسح بالباركود"_s, u"Scan"_s);
    scanMode_->setIcon(handoverIcon(u"qr_code_scanner"_s));
    pickModeChip_ = bindText(sellerChoiceChip(u"handover-mode-pick"_s, [this] { setPickMode(true); }),
                             u"اختار من الجاهز"_s, u"Pick from ready"_s);
    pickModeChip_->setIcon(handoverIcon(u"checklist"_s));

    // The field expects a coroutine, so the handler ends in co_return, but it never suspends: the
    // codes are already in the list when it returns.
    scan_ = new ScanCodeField(u"handover-scan"_s, handoverIcon(u"qr_code_scanner"_s), [this](QString text) -> QCoro::Task<> {
        addCodes(text);
        co_return;
    });
    scan_->takeLineBreaks();
    // Uses the same splitter as addCodes, so a text accepted here holds at least one code, and one
    // made up of separators alone is turned down.
    scan_->setAcceptsTyped([](const QString& text) { return !splitCodeList(text).isEmpty(); });
    // The numbers run left to right even while the Arabic page is laid out right to left.
    scan_->edit()->setLayoutDirection(Qt::LeftToRight);
    bindText(scan_->edit(), &QLineEdit::setPlaceholderText, u"امسح أو اكتب الرقم واضغط Enter"_s,
             u"Scan or type, then press Enter"_s);
    bindToolTip(scan_->edit(), u"امسح أو اكتب الرقم واضغط Enter"_s, u"Scan or type, then press Enter"_s);
    auto* camera = withKey(new AppIconButton(handoverIcon(u"photo_camera"_s), trText(u"افتح الكاميرا"_s, u"Open the camera"_s),
                                             [this] { launch(openCamera(), "Scanning an order with the camera"); }),
                           u"handover-camera"_s);
    bindToolTip(camera, u"افتح الكاميرا"_s, u"Open the camera"_s);
    scan_->setTrailing(camera);
    codesHead_ = withKey(new RebuiltRegion, u"handover-codes"_s);
    codeGrid_ = withKey(new LazyList, u"handover-code-grid"_s);
    codeGrid_->setSpacing(AppSpace::s6, AppSpace::s6);
    // A row of n cells needs n widths but only n - 1 gaps, so one gap is added before dividing.
    // With a gap of 6, a width of 342 gives 348 / 174 = 2 columns and 341 gives 1. The floor of 1
    // keeps a column when the grid is narrower than one cell, or has no width yet.
    codeGrid_->setColumns([](int width) { return std::max(1, (width + AppSpace::s6) / (codeCellWidth + AppSpace::s6)); });
    codeGrid_->setModel(&shownCodes_);
    codeGrid_->setRows<ScannedCodeChip>(
        [this] {
            auto* chip = withKey(new ScannedCodeChip, u"handover-code"_s);
            // The code is read from the chip at the click, not captured when the chip is made,
            // because the function below can give the same chip another row's code.
            connect(chip, &QAbstractButton::clicked, this, [this, chip] { removeCode(chip->text()); });
            return chip;
        },
        [this](ScannedCodeChip& chip, int row) { chip.setCode(shownCodes_.at(row)); });
    scanCard_ = withKey(new AppSectionCard(Column{scan_, Column{codesHead_, codeGrid_}.spacing(AppSpace::s8)}
                                               .spacing(AppSpace::s12)
                                               .build()),
                        u"handover-scan-card"_s);

    readyState_ = withKey(new RebuiltRegion, u"handover-ready-state"_s);
    // The screen itself only clears picked_; ticks come in through this picker, which calls back
    // so that the button's count follows them.
    readyList_ = new ReadyOrdersPicker(picked_, [this] { refreshSubmit(); });
    readyList_->hide();
    pickArea_ = Column{readyState_, readyList_}.build();

    submit_ = withKey(new AppButton({}, [this] { launch(submit(), "Handing orders to a carrier"); },
                                    AppButtonVariant::primary),
                      u"handover-submit"_s);
    submit_->setIcon(materialIcon(u"outbox"_s, [] { return AppPalette::white; }));

    form_ = Column{picker_,
                   Row{scanMode_, pickModeChip_, Stretch{}}.spacing(AppSpace::s8),
                   scanCard_,
                   pickArea_,
                   Row{submit_, Stretch{}}}
                .spacing(AppSpace::s16)
                .build();
    // Sits beside the form in the same column; showResult keeps just one of the two in use.
    resultArea_ = withKey(new RebuiltRegion, u"handover-result-area"_s);
    auto* body = withKey(new AppPageBody(Column{form_, resultArea_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"carrier-handover-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The form sits inside this view, so it depends on the carriers having loaded. showCarriers
    // can run again whenever the provider reads the list anew, and so must keep a choice that
    // still holds.
    auto* carriers = withKey(
        new AsyncValueView(sellerCarriersProvider, body,
                           {.show = [this](const QList<SellerCarrier>& list) { showCarriers(list); },
                            .loading = bilingual(u"بنجهز شركات الشحن…"_s, u"Loading carriers…"_s)},
                           nullptr, container()),
        u"carrier-handover-carriers"_s);
    Column{header, Flex{1, carriers}}.attachTo(this);

    // These come last because they touch the chips, both collecting areas, the codes grid and the
    // submit button, which must all exist by now. Starting in pick mode also begins the first read
    // of the ready orders here.
    setPickMode(pickMode_);
    drawCodes();
    retranslateUi();
}

// codes_ keeps the order and codeSet_ answers quickly whether a code is already there, so the two
// must change together. With A1 collected, the text "A1 B2,B2" adds only B2, and A1 keeps its
// place. The result is true even if each code was a repeat; a text without codes returns early and
// leaves the field as it is.
bool CarrierHandoverScreen::addCodes(const QString& text) {
    const QStringList pieces = splitCodeList(text);
    if (pieces.isEmpty()) return false;
    for (const QString& code : pieces) {
        if (codeSet_.contains(code)) continue;
        codeSet_.insert(code);
        codes_.append(code);
    }
    scan_->edit()->clear();
    scan_->restoreFocus();
    drawCodes();
    refreshSubmit();
    return true;
}

void CarrierHandoverScreen::removeCode(const QString& code) {
    codeSet_.remove(code);
    codes_.removeOne(code);
    drawCodes();
    refreshSubmit();
}

// Refills both the grid and the line above it from codes_, so it must follow each change to that
// list.
void CarrierHandoverScreen::drawCodes() {
    // Newest first; the grid makes chips only for the codes in view, so a pasted thousand costs a screenful.
    QStringList newestFirst;
    // Only the shown copy is reversed: codes A, B, C appear as C, B, A, while codes_ stays in
    // collecting order, which is the order submit sends.
    newestFirst.reserve(codes_.size());
    for (qsizetype at = codes_.size() - 1; at >= 0; --at) newestFirst.append(codes_[at]);
    shownCodes_.setItems(std::move(newestFirst));
    codeGrid_->setVisible(!codes_.isEmpty());
    codesHead_->setDrawn([this]() -> QWidget* {
        if (codes_.isEmpty()) {
            auto* none = new ThemedText(u"handover-no-codes"_s, [] { return AppType::secondary(); }, 2);
            none->setText(trText(u"لسه مامسحتش أوردرات."_s, u"No orders scanned yet."_s));
            return none;
        }
        auto* count = new ThemedText(u"handover-codes-count"_s, [] { return AppType::cardTitle(); });
        count->setText(handoverCodesCount(codes_.size()));
        auto* clear = withKey(new AppButton(trText(u"امسح الكل"_s, u"Clear all"_s),
                                            [this] {
                                                // Both containers are emptied; a code left in
                                                // codeSet_ would be taken for a repeat and could not
                                                // be scanned again.
                                                codes_.clear();
                                                codeSet_.clear();
                                                drawCodes();
                                                refreshSubmit();
                                            },
                                            AppButtonVariant::tertiary),
                              u"handover-clear-codes"_s);
        clear->setCompact(true);
        return Row{Flex{1, count}, clear}.spacing(AppSpace::s8).build();
    });
}

// Takes in a fresh list and settles the choice against it. Inactive carriers cannot be chosen, but
// their names still go into allNames_, which is handed to the dialog for adding a carrier.
void CarrierHandoverScreen::showCarriers(const QList<SellerCarrier>& carriers) {
    active_.clear();
    allNames_.clear();
    for (const SellerCarrier& carrier : carriers) {
        allNames_.insert(carrier.name);
        if (carrier.isActive) active_.append(carrier);
    }
    const auto isActive = [this](const QString& id) {
        return std::any_of(active_.begin(), active_.end(), [&id](const SellerCarrier& c) { return c.id == id; });
    };
    // The stale choice is dropped before the single carrier is looked for, so the second step can
    // fill the gap. If the page was opened for A, which is now inactive, and B is the only active
    // carrier, the choice goes from A to none to B. With two or more active carriers it stays
    // empty until the user picks.
    if (carrierId_ && !isActive(*carrierId_)) carrierId_.reset();
    if (!carrierId_ && active_.size() == 1) carrierId_ = active_.first().id;
    picker_->setCarriers(active_, carrierId_);
    refreshSubmit();
    focusScanSoon();
}

// The id is not checked against active_ here. chosenActiveCarrier does that, so an id absent from
// the list counts as no choice for the button and for submit.
void CarrierHandoverScreen::choose(const std::optional<QString>& id) {
    carrierId_ = id;
    picker_->setCarriers(active_, carrierId_);
    refreshSubmit();
}

QCoro::Task<> CarrierHandoverScreen::addCarrier() {
    // The page may be destroyed while the dialog is open, so the guarded pointer is tested before
    // any member is touched. An empty result changes nothing.
    QPointer self(this);
    QCoro::Task<std::optional<SellerCarrier>> dialog = showAddCarrierDialog(this, container(), allNames_);
    const std::optional<SellerCarrier> added = co_await std::move(dialog);
    if (self && added) choose(added->id);
}

// Switches the visible collecting area without clearing either collection, so codes scanned
// earlier are still there after a look at the ready list.
void CarrierHandoverScreen::setPickMode(bool pick) {
    pickMode_ = pick;
    markSellerChoice(scanMode_, !pick);
    markSellerChoice(pickModeChip_, pick);
    scanCard_->setVisible(!pick);
    pickArea_->setVisible(pick);
    // Only the first switch to picking reads the orders. Later switches reuse the state already
    // reached, even a failed one, which waits for its own retry button.
    if (pick && ready_ == Ready::absent) loadReady();
    if (!pick) scan_->restoreFocus();
    refreshSubmit();
}

// The state becomes loading before the read starts, so switching modes back and forth meanwhile
// does not start a second one. Retrying and handOverMore call this directly and do read again.
void CarrierHandoverScreen::loadReady() {
    ready_ = Ready::loading;
    showReady();
    const auto repository = read(sellerRepositoryProvider);
    // The task holds its own share of the repository rather than reaching it through the page.
    readyLoads_.start([repository] { return repository->readyOrders(); },
                      [this](detail::Outcome<QList<SellerOrderBrief>> outcome) {
                          if (outcome.failed()) {
                              ready_ = Ready::failed;
                              // readyOrders_ keeps its previous content on a failure; showReady
                              // hides the list because the state is no longer loaded.
                              readyError_ = outcome.error();
                          } else {
                              ready_ = Ready::loaded;
                              readyOrders_ = outcome.take();
                          }
                          showReady();
                      },
                      "Reading the orders ready for a carrier");
}

// Shows either the list or the state region, never both: orders go to the list, while waiting, an
// error and an empty answer are drawn in the region.
void CarrierHandoverScreen::showReady() {
    const bool listed = ready_ == Ready::loaded && !readyOrders_.isEmpty();
    readyList_->setVisible(listed);
    if (listed) {
        readyState_->clear();
        readyList_->setOrders(readyOrders_);
        return;
    }
    if (ready_ == Ready::loading) {
        auto* spinner = withKey(new ProgressSpinner(readySpinnerSize, 3, AppPalette::blue600), u"handover-ready-loading"_s);
        auto* box = Center{spinner}.build();
        box->setMinimumHeight(readyStateHeight);
        readyState_->setContent(box);
        return;
    }
    if (ready_ == Ready::failed) {
        readyState_->setDrawn([this] {
            auto* error = withKey(new AppErrorView(friendlyErrorMessage(readyError_), [this] { loadReady(); }),
                                  u"handover-ready-error"_s);
            error->setTitle(AppErrorView::defaultTitle());
            error->setCompact(true);
            return error;
        });
        return;
    }
    if (ready_ == Ready::loaded) {
        readyState_->setDrawn([] {
            auto* empty = withKey(new AppEmptyView(trText(u"مفيش أوردرات جاهزة"_s, u"No orders ready"_s),
                                                   materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); })),
                                  u"handover-ready-empty"_s);
            empty->setMessage(trText(u"كل أوردراتك مع شركات الشحن. الأوردرات الجديدة هتظهر هنا."_s,
                                     u"All your orders are with carriers. New orders show up here."_s));
            return empty;
        });
        return;
    }
    readyState_->clear();
}

QCoro::Task<> CarrierHandoverScreen::openCamera() {
    QPointer self(this);
    QCoro::Task<std::optional<QString>> scanning = showTarvoBarcodeScanner(
        this,
        trText(u"وجه الكاميرا على الباركود، أو اكتب رقم البوليصة أو رقم الأوردر."_s,
               u"Point the camera at the barcode, or type the waybill or order number."_s),
        trText(u"امسح بوليصة الأوردر"_s, u"Scan the order waybill"_s));
    // An empty optional means that no code came back. The page is checked first, as it may have
    // gone while the scanner was open.
    const std::optional<QString> code = co_await std::move(scanning);
    if (self && code && !code->trimmed().isEmpty()) addCodes(*code);
}

// Gives the ticks a repeatable order, since a QSet has none. With ready orders A, B, C and ticks
// C, X, A the result is A, C, X: each match is taken out of the copy, and what remains is sorted
// and put at the end.
QStringList CarrierHandoverScreen::pickedInListOrder() const {
    QStringList ids;
    QSet<QString> left = picked_;
    for (const SellerOrderBrief& order : readyOrders_)
        if (left.remove(order.id)) ids.append(order.id);
    QStringList others(left.begin(), left.end());
    others.sort();
    return ids + others;
}

// Returns a copy, so submit can go on using the id and name across its wait even if showCarriers
// rebuilds active_ meanwhile.
std::optional<SellerCarrier> CarrierHandoverScreen::chosenActiveCarrier() const {
    if (!carrierId_) return std::nullopt;
    for (const SellerCarrier& carrier : active_)
        if (carrier.id == *carrierId_) return carrier;
    return std::nullopt;
}

// Checks the carrier first and the orders second, each with its own warning, and sends nothing
// until both are there. A call made while a handover is running ends at once.
QCoro::Task<> CarrierHandoverScreen::submit() {
    if (busy_) co_return;
    const std::optional<SellerCarrier> carrier = chosenActiveCarrier();
    if (!carrier) {
        AppSnackbars::warning(this, trText(u"اختار شركة الشحن الأول."_s, u"Choose the carrier first."_s));
        co_return;
    }
    // Only the current mode's collection is sent. With three codes scanned and two orders ticked,
    // picking sends two ids and no codes, and scanning sends three codes and no ids.
    const QStringList ids = pickMode_ ? pickedInListOrder() : QStringList();
    const QStringList codes = pickMode_ ? QStringList() : codes_;
    if (ids.isEmpty() && codes.isEmpty()) {
        AppSnackbars::warning(this, trText(u"امسح أو اختار الأوردرات اللي هتتسلم."_s,
                                           u"Scan or pick the orders to hand over."_s));
        co_return;
    }
    // The container, repository, carrier id and orders are gathered before the wait and captured
    // on their own, so the change can finish and refresh the report without touching the page.
    ProviderContainer& providers = container();
    const auto repository = read(sellerRepositoryProvider);
    const QString carrierId = carrier->id;
    const ChangeOutcome<SellerHandoverResult> change = co_await runChange(
        this, {.busy = submit_, .setBusy = [this](bool busy) { busy_ = busy; }},
        [&providers, repository, carrierId, ids, codes]() -> QCoro::Task<SellerHandoverResult> {
            SellerHandoverResult handed = co_await repository->handOver(carrierId, ids, codes);
            // The figures changed whether or not the page is still shown.
            providers.invalidate(sellerReportProvider);
            co_return handed;
        });
    if (!change.succeeded()) co_return;
    // The result and the carrier's name are kept together for the card and for printing, since the
    // choice in the form may change later.
    result_ = change.value();
    resultCarrier_ = carrier->name;
    codes_.clear();
    codeSet_.clear();
    picked_.clear();
    // picked_ was emptied behind the picker's back, so it has to be told.
    readyList_->pickedChanged();
    drawCodes();
    refreshSubmit();
    showResult();
}

// Needs a result with a runsheet id, and lets one print run at a time. The card is redrawn before
// and after the wait because it takes printing_ as a plain value.
QCoro::Task<> CarrierHandoverScreen::print() {
    if (!result_ || !result_->runsheetId || printing_) co_return;
    QPointer self(this);
    printing_ = true;
    showResult();
    co_await printHandoverSheet(this, container(), *result_->runsheetId, resultCarrier_);
    if (!self) co_return;
    printing_ = false;
    showResult();
}

// Goes back to the form with the carrier still chosen, ready for another batch. The result is
// reset first, since showResult decides by it.
void CarrierHandoverScreen::handOverMore() {
    result_.reset();
    showResult();
    // The orders just handed over may still be in the old list, so it is read again.
    if (pickMode_) loadReady();
    if (!pickMode_) scan_->restoreFocus();
}

// The form is hidden rather than destroyed, so its mode, carrier and widgets survive the result
// card. The card's drawing function dereferences result_, which is why the region is cleared when
// there is none.
void CarrierHandoverScreen::showResult() {
    form_->setVisible(!result_);
    if (!result_) return resultArea_->clear();
    resultArea_->setDrawn([this] {
        return handoverResultCard(
            *result_, resultCarrier_, printing_,
            {.print = [this] { launch(print(), "Printing a handover sheet"); },
             .handOverMore = [this] { handOverMore(); },
             .backToCarriers = [this] { read(routerProvider)->go(carriersRoute()); }});
    });
}

// Writes the button's label from the current mode's count and the carrier's name, if one is
// chosen. It does not disable the button; submit answers an incomplete form with a warning.
void CarrierHandoverScreen::refreshSubmit() {
    const qsizetype count = pickMode_ ? picked_.size() : codes_.size();
    const std::optional<SellerCarrier> carrier = chosenActiveCarrier();
    submit_->setText(handoverSubmitLabel(count, carrier ? std::optional(carrier->name) : std::nullopt));
}

// Holds the texts that are not bound to the language when they are made. The constructor calls it
// once for the first texts.
void CarrierHandoverScreen::retranslateUi() {
    scanCard_->setTitle(trText(u"امسح الأوردرات"_s, u"Scan the orders"_s));
    scanCard_->setSubtitle(trText(
        u"البوليصة أو رقم الأوردر. امسح بجهاز الباركود وهو على الصفحة دي، أو اكتب الرقم واضغط Enter. وتقدر تلزق أرقام كتير مرة واحدة."_s,
        u"Waybill or order number. Scan with a barcode gun while this page is open, or type the number and press Enter. You can paste many numbers at once."_s));
    refreshSubmit();
}

void CarrierHandoverScreen::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // The page may be shown before or after the carriers arrive, so both events ask for the focus
    // and whichever comes last can succeed.
    focusScanSoon();
}

void CarrierHandoverScreen::focusScanSoon() {
    // Once, when the field can first take it: the page shown and the carriers in.
    if (focusedOnce_) return;
    QTimer::singleShot(0, this, [this] {
        // Tested again inside the timer because several calls may be queued before the first one
        // runs. An attempt made in pick mode or with the field still hidden does not use up the
        // one chance, since the flag is set only past this check.
        if (focusedOnce_ || pickMode_ || !scan_->edit()->isVisible()) return;
        focusedOnce_ = true;
        scan_->restoreFocus();
    });
}

}  // namespace tarvo
