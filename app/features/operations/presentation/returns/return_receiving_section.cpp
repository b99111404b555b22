#include "features/operations/presentation/returns/return_receiving_section.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/presentation/returns/return_receiving_dialogs.h"
#include "features/operations/presentation/returns/return_receiving_texts.h"
#include "features/operations/presentation/returns/return_scan_box.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

constexpr int returnTileIconSize = 36;
constexpr int returnProgressHeight = 8;

quint32 returnStateColour(RunsheetReturnReceiveStatus status) {
    switch (status) {
    case RunsheetReturnReceiveStatus::pending:
        return AppPalette::amber500;
    case RunsheetReturnReceiveStatus::received:
        return AppPalette::emerald500;
    case RunsheetReturnReceiveStatus::missing:
        return AppPalette::red500;
    case RunsheetReturnReceiveStatus::cancelled:
        break;
    }
    return AppColors::textSubOn();
}

QWidget* returnKindIcon(const RunsheetReturnItem& item) {
    const quint32 colour = item.isReturnReceipt() ? AppPalette::red500 : AppPalette::emerald500;
    const QIcon icon = materialIcon(item.isReturnReceipt() ? u"assignment_return"_s : u"route"_s, [colour] { return colour; });
    return new PaintedArea(
        [colour, icon](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, 0.12)));
            p.drawEllipse(box);
            const QRectF inner = box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4);
            icon.paint(&p, inner.toRect());
        },
        QSize(returnTileIconSize, returnTileIconSize));
}

QProgressBar* returnProgressBar(const ReturnReceivingCounts& counts) {
    auto* bar = withKey(new QProgressBar, u"return-progress"_s);
    bar->setRange(0, counts.toExamine());
    bar->setValue(std::clamp(counts.examined(), 0, counts.toExamine()));
    bar->setTextVisible(false);
    bar->setFixedHeight(returnProgressHeight);
    const QColor chunk = QColor::fromRgba(counts.pending > 0 ? AppPalette::blue600 : AppPalette::emerald500);
    bar->setStyleSheet(u"QProgressBar { background: %1; border: none; border-radius: 4px; }"
                       "QProgressBar::chunk { background: %2; border-radius: 4px; }"_s.arg(
                           QColor::fromRgba(AppPalette::amber50).name(), chunk.name()));
    bar->setAccessibleName(u"تقدم فحص مرتجعات المندوب"_s);
    bar->setAccessibleDescription(returnProgressValue(counts));
    return bar;
}

}  // namespace

ReturnReceivingSection::ReturnReceivingSection(qint64 runsheetId, QWidget* parent)
    : ConsumerView(parent),
      runsheetId_(runsheetId),
      head_(new RebuiltRegion),
      scanBox_(new ReturnScanBox(runsheetId)),
      body_(new RebuiltRegion) {
    setObjectName(u"return-receiving-section"_s);
    scanBox_->hide();
    Column{head_, scanBox_, body_}.spacing(AppSpace::s12).attachTo(this);
    watch(runsheetReturnItemsProvider(runsheetId_),
          [this](const AsyncValue<QList<RunsheetReturnItem>>& items) { showItems(items); });
}

ReturnReceivingSection::~ReturnReceivingSection() {
    // The sound is on again the next time the returns are received.
    container().invalidate(returnScanSoundEnabledProvider(runsheetId_));
}

void ReturnReceivingSection::showItems(const AsyncValue<QList<RunsheetReturnItem>>& items) {
    if (!items.hasValue()) {
        shown_.reset();
        scanBox_->hide();
        body_->clear();
        head_->setContent(items.hasError()
                              ? colouredLine(u"شيت مرتجعات المندوب ماتحملش: "_s + friendlyErrorMessage(items.error()),
                                             u"return-items-error"_s, AppPalette::red500)
                              : thinProgressLine(u"return-items-loading"_s));
        return;
    }
    // A reload shows the list it had until the new one comes; a failed reload leaves the list as it was.
    if (shown_ == items.value()) return;
    shown_ = items.value();
    scanBox_->setItems(items.value());
    head_->setContent(summary(items.value()));
    if (items.value().isEmpty()) {
        scanBox_->hide();
        body_->setContent(mutedLine(u"مفيش مرتجعات أو خط على الشيت ده"_s, u"return-items-empty"_s));
        return;
    }
    scanBox_->show();
    body_->setContent(tiles(items.value()));
}

QWidget* ReturnReceivingSection::summary(const QList<RunsheetReturnItem>& items) {
    const ReturnReceivingCounts counts = ReturnReceivingCounts::of(items);
    QLabel* title = plainLabel(u"شيت مرتجعات المندوب"_s, {});
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    std::vector<LayoutItem> lines{
        Row{title, Stretch{},
            smallPill(u"باقي "_s + QString::number(counts.pending), u"return-pill-pending"_s, AppPalette::amber500),
            smallPill(u"اتستلم "_s + QString::number(counts.received), u"return-pill-received"_s, AppPalette::emerald500),
            smallPill(u"ناقص "_s + QString::number(counts.missing), u"return-pill-missing"_s, AppPalette::red500)}
            .spacing(AppSpace::s6)};
    if (counts.toExamine() > 0) {
        lines.push_back(returnProgressBar(counts));
        lines.push_back(mutedLine(returnProgressLine(counts), u"return-progress-line"_s));
    }
    return Column{std::move(lines)}.spacing(AppSpace::s8).build();
}

QWidget* ReturnReceivingSection::tiles(const QList<RunsheetReturnItem>& items) {
    std::vector<LayoutItem> rows;
    for (const RunsheetReturnItem& item : sortedForReceiving(items)) {
        auto* tile = withKey(new CardFrame, u"return-tile-"_s + item.id);
        QLabel* awb = plainLabel(returnItemAwb(item), u"return-tile-awb"_s);
        QFont bold = awb->font();
        bold.setWeight(QFont::Bold);
        awb->setFont(bold);
        awb->setLayoutDirection(Qt::LeftToRight);
        QLabel* detail = mutedLine(returnItemDetail(item), u"return-tile-detail"_s);
        const QPointer self(this);
        auto* received = withKey(new AppButton(u"اتستلم"_s, {}, AppButtonVariant::secondary), u"return-tile-received"_s);
        received->setIcon(materialIcon(u"check"_s, [] { return AppPalette::emerald500; }));
        received->setCompact(true);
        if (item.receiveStatus != RunsheetReturnReceiveStatus::received)
            received->setOnPressed([this, item] {
                launch(mark(item, RunsheetReturnReceiveStatus::received), "Receiving a return item");
            });
        auto* missing =
            withKey(new AppButton(u"ناقص على المندوب"_s, {}, AppButtonVariant::tertiary), u"return-tile-missing"_s);
        missing->setIcon(materialIcon(u"report_problem"_s, [] { return AppPalette::red500; }));
        missing->setCompact(true);
        if (item.receiveStatus != RunsheetReturnReceiveStatus::missing)
            missing->setOnPressed([this, item] {
                launch(mark(item, RunsheetReturnReceiveStatus::missing), "Recording a missing return item");
            });
        Row{returnKindIcon(item),
            Flex{1, Column{awb, detail}.spacing(AppSpace::s2)},
            smallPill(returnStateLabel(item.receiveStatus), u"return-tile-state"_s, returnStateColour(item.receiveStatus)),
            received,
            missing}
            .spacing(AppSpace::s8)
            .padding(AppSpace::s12, AppSpace::s10)
            .attachTo(tile);
        rows.push_back(tile);
    }
    return Column{std::move(rows)}.spacing(AppSpace::s8).build();
}

void ReturnReceivingSection::feedback(const QString& event) {
    const bool sound = read(returnScanSoundEnabledProvider(runsheetId_));
    launch(read(returnScanFeedbackProvider)(event, sound), "Sounding a return mark");
}

QCoro::Task<> ReturnReceivingSection::mark(RunsheetReturnItem item, RunsheetReturnReceiveStatus outcome) {
    const QPointer self(this);
    const QString awb = returnItemAwb(item);
    std::optional<QString> notes;
    std::optional<qint64> quantity;
    if (outcome == RunsheetReturnReceiveStatus::received) {
        if (item.sourceShipmentStatus == ShipmentStatus::partialDelivered) {
            QCoro::Task<std::optional<qint64>> confirming = confirmPartialReturnQuantity(this, item);
            quantity = co_await std::move(confirming);
            if (!self || !quantity) co_return;
        }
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
    if (!self) co_return;
    if (!marked) {
        feedback(u"scan_error"_s);
        AppSnackbars::error(this, friendlyErrorMessage(marked.error()));
    } else if (outcome == RunsheetReturnReceiveStatus::received) {
        feedback(item.receiptFeedbackCue());
        AppSnackbars::success(this, u"اتستلم "_s + item.receiptLabel() + u": "_s + awb);
    } else {
        feedback(u"scan_warning"_s);
        AppSnackbars::warning(this, awb + u" اتسجلت ناقصة على المندوب"_s);
    }
}

}  // namespace tarvo
