/*
 * Shows the items a courier should bring back for one runsheet and records each as received or
 * missing. Items flow one way: the watched provider calls showItems, which fills the summary, the
 * scan box and the tile list. Marks flow the other way: a tile's button launches mark, which asks
 * its question if there is one, sends the mark through the controller and reports the outcome by
 * sound and snackbar. mark does not touch the tiles itself, so a tile changes only when the
 * provider delivers new items. shown_ keeps the last list drawn, so that an equal one is not drawn
 * again.
 */
#include "features/operations/presentation/returns/return_receiving_section.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/presentation/returns/return_item_tile.h"
#include "features/operations/presentation/returns/return_receiving_dialogs.h"
#include "features/operations/presentation/returns/return_receiving_texts.h"
#include "features/operations/presentation/returns/return_scan_box.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

constexpr int returnProgressHeight = 8;

// Call it only with something to examine: a QProgressBar with the range 0 to 0 shows a busy
// animation instead of progress. With 2 pending, 5 received, 1 missing and 1 cancelled, the range
// is 0 to 8 and the value 6.
QProgressBar* returnProgressBar(const ReturnReceivingCounts& counts) {
    auto* bar = withKey(new QProgressBar, u"return-progress"_s);
    bar->setRange(0, counts.toExamine());
    // QProgressBar ignores a value outside its range, so the value is kept within it and the range
    // is set first.
    bar->setValue(std::clamp(counts.examined(), 0, counts.toExamine()));
    bar->setTextVisible(false);
    bar->setFixedHeight(returnProgressHeight);
    // Blue while an item is still pending, emerald once none is, even if some are missing.
    const QColor chunk = QColor::fromRgba(counts.pending > 0 ? AppPalette::blue600 : AppPalette::emerald500);
    bar->setStyleSheet(u"QProgressBar { background: %1; border: none; border-radius: 4px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 4px; }"_s.arg(
                           QColor::fromRgba(AppPalette::amber50).name(), chunk.name()));
    // The bar draws no text, so its name and progress reach screen readers through these two
    // properties.
    bar->setAccessibleName(trText(u"تقدم فحص مرتجعات المندوب"_s, u"Courier returns inspection progress"_s));
    bar->setAccessibleDescription(returnProgressValue(counts));
    return bar;
}

}  // namespace

ReturnReceivingSection::ReturnReceivingSection(qint64 runsheetId, QWidget* parent)
    : ConsumerView(parent),
      runsheetId_(runsheetId),
      head_(new RebuiltRegion),
      scanBox_(new ReturnScanBox(runsheetId)),
      body_(new RebuiltRegion),
      list_(withKey(new LazyList, u"return-tiles"_s)) {
    setObjectName(u"return-receiving-section"_s);
    scanBox_->hide();
    list_->setSpacing(AppSpace::s8);
    list_->setModel(&tiles_);
    // The first function makes a tile and the second binds it to a row, so one tile can stand for
    // different items over time. The handler therefore takes the item from the tile at the press
    // instead of capturing one when the tile is made.
    list_->setRows<ReturnItemTile>(
        [this] {
            return new ReturnItemTile([this](const RunsheetReturnItem& item, RunsheetReturnReceiveStatus outcome) {
                // mark takes its item by value, so binding the tile to another item while a dialog
                // is open does not change what is being marked.
                launch(mark(item, outcome), outcome == RunsheetReturnReceiveStatus::received
                                                ? "Receiving a return item"
                                                : "Recording a missing return item");
            });
        },
        [this](ReturnItemTile& tile, int row) { tile.setItem(tiles_.at(row)); });
    list_->hide();
    Column{head_, scanBox_, body_, list_}.spacing(AppSpace::s12).attachTo(this);
    // Watching starts last, when every part that showItems works on has been set up.
    watch(runsheetReturnItemsProvider(runsheetId_),
          [this](const AsyncValue<QList<RunsheetReturnItem>>& items) { showItems(items); });
}

ReturnReceivingSection::~ReturnReceivingSection() {
    // The sound is on again the next time the returns are received.
    container().invalidate(returnScanSoundEnabledProvider(runsheetId_));
}

// Without a value the section shows only a loading line or an error line. With a value it shows
// the summary, then either the empty line or the scan box and the tiles.
void ReturnReceivingSection::showItems(const AsyncValue<QList<RunsheetReturnItem>>& items) {
    if (!items.hasValue()) {
        // Forgetting the shown list matters when the same list comes back after an error: compared
        // with the old one it would count as already shown, and the error line would stay.
        shown_.reset();
        scanBox_->hide();
        body_->clear();
        list_->hide();
        tiles_.setItems({});
        if (!items.hasError()) {
            head_->setContent(thinProgressLine(u"return-items-loading"_s));
            return;
        }
        head_->setDrawn([error = items.error()] {
            return colouredLine(
                trText(u"شيت مرتجعات المندوب ماتحملش: "_s, u"The courier returns sheet did not load: "_s) +
                    friendlyErrorMessage(error),
                u"return-items-error"_s, AppPalette::red500);
        });
        return;
    }
    // A reload shows the list it had until the new one comes; a failed reload leaves the list as it was.
    if (shown_ == items.value()) return;
    // An unset shown_ differs even from an empty list, so a first answer without items still gets
    // past the comparison and draws its line.
    shown_ = items.value();
    scanBox_->setItems(items.value());
    // The drawing function keeps its own copy of the list, since the reference passed in is only
    // good for this call. QList shares its data, so the copy is cheap.
    head_->setDrawn([this, shown = items.value()] { return summary(shown); });
    if (items.value().isEmpty()) {
        scanBox_->hide();
        list_->hide();
        tiles_.setItems({});
        body_->setDrawn([] {
            return mutedLine(trText(u"مفيش مرتجعات أو خط على الشيت ده"_s, u"No returns or lines on this sheet"_s),
                             u"return-items-empty"_s);
        });
        return;
    }
    // An earlier error, loading or empty state may have hidden the scan box and left a line in the
    // body.
    scanBox_->show();
    body_->clear();
    // A mark changes one item: only its tile is bound again, the others and the focus stay.
    tiles_.updateItems(sortedForReceiving(items.value()));
    list_->show();
}

QWidget* ReturnReceivingSection::summary(const QList<RunsheetReturnItem>& items) {
    const ReturnReceivingCounts counts = ReturnReceivingCounts::of(items);
    QLabel* title = plainLabel(trText(u"شيت مرتجعات المندوب"_s, u"Courier returns sheet"_s), {});
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    std::vector<LayoutItem> lines{Row{title, Stretch{},
                                      smallPill(trText(u"باقي "_s, u"Remaining "_s) + QString::number(counts.pending),
                                                u"return-pill-pending"_s, AppPalette::amber500),
                                      smallPill(trText(u"اتستلم "_s, u"Received "_s) + QString::number(counts.received),
                                                u"return-pill-received"_s, AppPalette::emerald500),
                                      smallPill(trText(u"ناقص "_s, u"Short "_s) + QString::number(counts.missing),
                                                u"return-pill-missing"_s, AppPalette::red500)}
                                      .spacing(AppSpace::s6)};
    // When every item is cancelled, or there are none, nothing is to be examined: 2 cancelled of 2
    // gives 0, and only the title and the three pills remain.
    if (counts.toExamine() > 0) {
        lines.push_back(returnProgressBar(counts));
        lines.push_back(mutedLine(returnProgressLine(counts), u"return-progress-line"_s));
    }
    return Column{std::move(lines)}.spacing(AppSpace::s8).build();
}

// The sound setting is read at each call, so a change applies from the next mark. The task is
// launched, not awaited, and the snackbar does not wait for it.
void ReturnReceivingSection::feedback(const QString& event) {
    const bool sound = read(returnScanSoundEnabledProvider(runsheetId_));
    launch(read(returnScanFeedbackProvider)(event, sound), "Sounding a return mark");
}

QCoro::Task<> ReturnReceivingSection::mark(RunsheetReturnItem item, RunsheetReturnReceiveStatus outcome) {
    // The section can be destroyed while a dialog or the controller is awaited. The pointer then
    // turns null, and it has to be tested after each co_await before any member is used.
    const QPointer self(this);
    const QString awb = returnItemAwb(item);
    std::optional<QString> notes;
    std::optional<qint64> quantity;
    if (outcome == RunsheetReturnReceiveStatus::received) {
        if (item.sourceShipmentStatus == ShipmentStatus::partialDelivered) {
            QCoro::Task<std::optional<qint64>> confirming = confirmPartialReturnQuantity(this, item);
            quantity = co_await std::move(confirming);
            // A cancelled count ends here with nothing sent. For a received item that is not a
            // partial delivery the quantity stays empty and no question is asked.
            if (!self || !quantity) co_return;
        }
        // A received item gets this fixed note, which says it was received by hand on this screen;
        // a shortage carries the typed reason instead.
        notes = u"تم الاستلام يدويا من شاشة فحص المرتجعات"_s;
    } else {
        QCoro::Task<std::optional<QString>> asking = requestMissingReason(this, awb);
        notes = co_await std::move(asking);
        if (!self || !notes) co_return;
    }
    RunsheetController& controller = read(runsheetControllerProvider.notifier());
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    RunsheetReturnMark mark{.notes = notes,
                            .receivedQuantity = quantity,
                            .runsheetId = runsheetId_,
                            .shipmentId = item.shipmentId,
                            .returnItemId = item.id,
                            .outcome = outcome};
    QCoro::Task<ActionOutcome<>> marking = controller.markReturnItem(std::move(mark));
    const ActionOutcome<> marked = co_await std::move(marking);
    // By now the mark has been sent; leaving the section only drops the sound and the message.
    if (!self) co_return;
    if (!marked) {
        feedback(u"scan_error"_s);
        AppSnackbars::error(this, friendlyErrorMessage(marked.error()));
    } else if (outcome == RunsheetReturnReceiveStatus::received) {
        // The cue and the message describe the item as it was when the button was pressed, not as
        // it is after the reload.
        feedback(item.receiptFeedbackCue());
        AppSnackbars::success(this, returnReceivedMessage(item, awb));
    } else {
        // A recorded shortage has succeeded, yet it sounds and looks like a warning to set it
        // apart from a receipt.
        feedback(u"scan_warning"_s);
        AppSnackbars::warning(this,
                              awb + trText(u" اتسجلت ناقصة على المندوب"_s, u" recorded as short on the courier"_s));
    }
}

}  // namespace tarvo
