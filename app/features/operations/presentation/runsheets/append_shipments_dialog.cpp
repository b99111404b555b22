/*
 * Lets waybills be gathered one by one in a dialog and appended to a runsheet together. Each
 * submitted code goes through handleScan, which turns away repeats, awaits a look-up and asks the
 * scan rules for a verdict; an accepted shipment joins scanned_ and its upper-cased tracking
 * number joins scannedCodes_. Those two change together, and refreshList must follow to redraw the
 * cards, the count, the total and the add button. submit sends the collected ids and closes the
 * dialog with their count, which showAppendShipmentsDialog awaits and turns into a message on the
 * page.
 */
#include "features/operations/presentation/runsheets/append_shipments_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/providers/runsheet_pick_providers.h"
#include "features/operations/presentation/runsheets/runsheet_scan_rules.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "features/operations/presentation/runsheets/scan_message_line.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int appendPositionSize = 28;

// The number is turned into text first and captured by value, because the painter runs later,
// after this function and its argument are gone.
QWidget* appendPosition(int position) {
    const QString number = QString::number(position);
    return new PaintedArea(
        [number](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(AppPalette::emerald500));
            p.drawEllipse(box);
            p.setPen(QColor::fromRgba(AppPalette::white));
            QFont font = p.font();
            font.setWeight(QFont::Bold);
            p.setFont(font);
            p.drawText(box, Qt::AlignCenter, number);
        },
        QSize(appendPositionSize, appendPositionSize));
}

QLabel* appendBold(const QString& text, const QString& key) {
    QLabel* label = plainLabel(text, key);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

}  // namespace

// add_ starts with neither text nor action, since both depend on how many shipments were scanned;
// refreshList supplies them. cancel_ and add_ are left out of the column below because actions()
// hands them to the dialog.
AppendShipmentsForm::AppendShipmentsForm(Runsheet runsheet, QSet<QString> idsOnRunsheet, QWidget* parent)
    : View(parent),
      runsheet_(std::move(runsheet)),
      idsOnRunsheet_(std::move(idsOnRunsheet)),
      scan_(new ScanCodeField(u"append-scan"_s, materialIcon(u"qr_code_scanner"_s, {}),
                              [this](QString code) { return handleScan(std::move(code)); })),
      message_(new ScanMessageLine(u"append-message"_s)),
      count_(plainLabel({}, u"append-count"_s)),
      total_(appendBold({}, u"append-total"_s)),
      note_(withKey(new QLineEdit, u"append-note"_s)),
      list_(new RebuiltRegion),
      cancel_(withKey(new AppButton(
                          u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"append-cancel"_s)),
      add_(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"append-submit"_s)) {
    setObjectName(u"append-shipments-form"_s);
    setFixedSize(contentSize);
    scan_->setTrailing(new TintedIconView(materialIcon(u"keyboard_return"_s, {}), 20, [] { return AppColors::textSubOn(); }));
    auto* scanLabel = new QLabel(u"امسح البوليصة أو الزق رقمها هنا"_s);
    scanLabel->setBuddy(scan_->edit());
    note_->setPlaceholderText(u"ملاحظة على الإضافة (اختياري)"_s);
    note_->addAction(materialIcon(u"sticky_note_2"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    add_->setIcon(materialIcon(u"add_box"_s, [] { return AppPalette::white; }));
    auto* body = withKey(new AppPageBody(list_, AppPageBody::fullWidth), u"append-list"_s);
    Column{Column{scanLabel, scan_}.spacing(AppSpace::s4),
           message_,
           Row{count_, Stretch{}, total_}.spacing(AppSpace::s8),
           note_,
           Flex{1, body}}
        .spacing(AppSpace::s10)
        .attachTo(this);
    // Focus given to the form lands in the scan field, so a scanner that types like a keyboard can
    // be used straight away.
    setFocusProxy(scan_);
    // Draws the empty state. It has to come last, as it writes to the labels, the button and the
    // list region set up above.
    refreshList();
}

QList<QWidget*> AppendShipmentsForm::actions() const { return {cancel_, add_}; }

void AppendShipmentsForm::showEvent(QShowEvent* event) {
    View::showEvent(event);
    scan_->restoreFocus();
}

// Adds the total up afresh from scanned_ and formats it for the current language. refreshList
// calls this as well, so the sum follows additions and removals: amounts of 100 and 50 show 150,
// and removing the second shows 100.
void AppendShipmentsForm::retranslateUi() {
    double total = 0;
    for (const Shipment& shipment : scanned_) total += shipment.amountToCollect;
    total_->setText(trText(u"التحصيل: "_s, u"COD: "_s) + AppCurrencyBuildContext().formatMoney(total));
}

// Has to run after each change to scanned_: the cards hold positions in that list, and a card left
// over from before the change would point at another shipment.
void AppendShipmentsForm::refreshList() {
    count_->setText(u"الشحنات اللي اتمسحت: "_s + QString::number(scanned_.size()));
    add_->setText(u"إضافة ("_s + QString::number(scanned_.size()) + u") للشيت"_s);
    // With nothing scanned the button gets an empty function, so submit is not started with an
    // empty id list. Otherwise launch starts the coroutine from the plain button callback.
    add_->setOnPressed(scanned_.isEmpty() ? std::function<void()>()
                                          : [this] { launch(submit(), "Appending shipments to a runsheet"); });
    retranslateUi();
    if (scanned_.isEmpty()) {
        list_->setContent(listPlaceholder(u"append-empty"_s, u"qr_code_2"_s,
                                          {u"امسح البوليصات في الخانة اللي فوق"_s, u"كل بوليصة هتظهر هنا"_s}));
        return;
    }
    std::vector<LayoutItem> cards;
    for (int position = 0; position < scanned_.size(); ++position) {
        const Shipment& shipment = scanned_[position];
        auto* card = withKey(new CardFrame, u"append-card-"_s + shipment.id);
        // Captures the position, not the shipment. That holds because remove ends in refreshList,
        // which builds new cards: once position 0 of three is removed, the card for position 1 is
        // replaced by one for position 0.
        auto* remove = withKey(new AppIconButton(AppGlyph::close, u"إزالة"_s, [this, position] { this->remove(position); }),
                               u"append-remove"_s);
        // Positions count from 0 and the badge from 1, so the first card shows 1.
        Row{appendPosition(position + 1),
            Flex{1, Column{appendBold(shipment.trackingNumber, u"append-card-tracking"_s),
                           mutedLine(shipment.customerName + u" - "_s + shipment.customerCity, u"append-card-place"_s)}
                        .spacing(AppSpace::s2)},
            appendBold(AppCurrencyBuildContext().formatMoney(shipment.amountToCollect), u"append-card-amount"_s),
            remove}
            .spacing(AppSpace::s8)
            .padding(AppSpace::s10, AppSpace::s6)
            .attachTo(card);
        cards.push_back(card);
    }
    // The stretch takes up the spare height, which keeps a few cards together at the top.
    cards.push_back(Stretch{});
    list_->setContent(Column{std::move(cards)}.spacing(AppSpace::s6).build());
}

// Takes one shipment off the list and forgets its code, so the same waybill can be scanned again.
// A position outside the list is ignored.
void AppendShipmentsForm::remove(int position) {
    if (position < 0 || position >= scanned_.size()) return;
    // takeAt removes the shipment and returns it, so its tracking number is still at hand for the
    // set. It is upper-cased just as handleScan did on insertion; a number stored as "AB12" would
    // not be found under "ab12".
    scannedCodes_.remove(scanned_.takeAt(position).trackingNumber.toUpper());
    // Blanks the message line, whose last verdict may be about the shipment just removed.
    message_->showMessage({}, AppPalette::sky500, AppGlyph::info);
    refreshList();
}

// Handles one submitted code from trimming to verdict. Blank input ends quietly, and a code
// already in scannedCodes_ is answered without a look-up.
QCoro::Task<> AppendShipmentsForm::handleScan(QString submitted) {
    const QString code = submitted.trimmed();
    if (code.isEmpty()) co_return;
    if (const std::optional<ScanVerdict> repeat = appendRepeatBeforeLookup(code, scannedCodes_)) {
        message_->showVerdict(*repeat);
        co_return;
    }
    // The dialog can be closed while the look-up runs, so the form is watched through a QPointer
    // and checked before any member is used again.
    const QPointer self(this);
    const ShipmentTrackingLookup lookUp = rootContainer().read(shipmentTrackingLookupProvider);
    std::optional<Shipment> found;
    bool failed = false;
    try {
        found = co_await lookUp(code);
    } catch (...) {
        // Only noted here, because message_ may be touched only after the check that the form
        // still exists.
        failed = true;
    }
    if (!self) co_return;
    if (failed) {
        message_->showVerdict(appendLookupFailed(code));
        co_return;
    }
    const ScanVerdict verdict = appendScanVerdict(found, code, idsOnRunsheet_, runsheet_.id);
    if (verdict.add) {
        // Dereferencing found relies on appendScanVerdict setting add only when a shipment was
        // found.
        scanned_ << *found;
        // The key comes from the shipment found, not from the text typed, so that remove can
        // derive the same key from the shipment alone.
        scannedCodes_.insert(found->trackingNumber.toUpper());
        refreshList();
    }
    message_->showVerdict(verdict);
}

// Sends the scanned shipments in one request. The ids, the count and the note are copied into
// locals first, which the coroutine keeps across the wait; the lambda below refers to them there.
QCoro::Task<> AppendShipmentsForm::submit() {
    QStringList ids;
    for (const Shipment& shipment : scanned_) ids << shipment.id;
    const qsizetype count = ids.size();
    RunsheetController& controller = rootContainer().read(runsheetControllerProvider.notifier());
    const qint64 runsheetId = runsheet_.id;
    const QString note = note_->text();
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    ChangeStep step{.busy = add_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }};
    QCoro::Task<ChangeOutcome<>> appending = runChange(this, std::move(step), [&] {
        return controller.appendShipmentsToRunsheet(runsheetId, ids, note);
    });
    const ChangeOutcome<> appended = co_await std::move(appending);
    // Closes only on success, handing the count to the waiting showAppendShipmentsDialog. After a
    // failure the form stays open with its list and note as they were.
    if (appended.succeeded()) AppDialog::closeWith(this, count);
}

QCoro::Task<> showAppendShipmentsDialog(QWidget* context, Runsheet runsheet, QSet<QString> idsOnRunsheet) {
    // Read before the runsheet is moved into the form, as the title still needs it.
    const qint64 id = runsheet.id;
    auto* form = new AppendShipmentsForm(std::move(runsheet), std::move(idsOnRunsheet));
    AppDialogParts parts;
    parts.title = u"إضافة شحنات للشيت #"_s + QString::number(id);
    parts.subtitle = u"امسح كل بوليصة وبعدين ضيفهم للشيت"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::lg;
    parts.scrollable = false;
    parts.headerIcon = materialIcon(u"qr_code_scanner"_s, [] { return AppPalette::white; });
    // The page may go away while the dialog is open, so it is checked again before a message is
    // shown on it.
    const QPointer guard(context);
    // Holds the count passed to closeWith by submit, and is empty when the dialog ended without
    // one; then no message appears.
    const std::optional<qsizetype> appended = co_await AppDialog::run<qsizetype>(context, std::move(parts));
    if (appended && guard) AppSnackbars::success(context, u"تمت إضافة "_s + QString::number(*appended) + u" شحنة للشيت"_s);
}

}  // namespace tarvo
