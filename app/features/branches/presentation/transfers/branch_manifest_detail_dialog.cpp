/*
 * Shows one manifest in a dialog: its status, a few fields and the list of its shipments. The
 * fields come from the manifest handed in, while the shipments are loaded by manifest id through
 * an AsyncValueView, which also covers the empty and the failed load. Loaded items go into the
 * items_ model, and the LazyList draws them by filling ManifestDetailRow widgets. show() prepares
 * the frame around the form and waits until the dialog is closed.
 */
#include "features/branches/presentation/transfers/branch_manifest_detail_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/transfers/branch_transfer_texts.h"
#include "features/branches/presentation/transfers/manifest_item_parts.h"
#include "features/branches/presentation/transfers/manifest_items_error_page.h"
#include "framework/view/flow_layout.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

namespace {

// A minimum in pixels and not a fixed height: the list area grows beyond it when the dialog has
// room.
constexpr int detailItemsHeight = 320;

// One item: its place, name and status chip, then its customer and amount.
class ManifestDetailRow : public QWidget {
public:
    // Builds the row without an item; texts, colours and position stay unset until setItem() is
    // called. This lets the list create a row first and fill it separately.
    ManifestDetailRow()
        : divider_(new ThemeDivider),
          position_(new PositionBadge),
          name_(styledText(u"manifest-detail-item-name"_s, QString(), [] { return AppType::label(); })),
          status_(withKey(new AppStatusChip, u"manifest-detail-item-status"_s)),
          details_(new ManifestItemDetails(u"manifest-detail-item"_s)) {
        status_->setDense(true);
        Column{divider_,
               Row{Align{Qt::AlignTop, position_},
                   Flex{1, Column{Row{Flex{1, name_}, status_}.spacing(AppSpace::s8), details_}.spacing(AppSpace::s4)}}
                   .spacing(AppSpace::s10)
                   .padding(QMargins(0, AppSpace::s8, 0, AppSpace::s8))}
            .attachTo(this);
    }

    // Sets each part that depends on the item, so a row handed a second item keeps nothing of the
    // first. Any part added to the row must be set here too. The row index counts from 0 but is
    // shown from 1: index 0 gets position 1, the name suffix 1 and no divider.
    void setItem(const BranchTransferItem& item, int row) {
        setObjectName(u"manifest-detail-item-"_s + QString::number(row + 1));
        // Called with false as well as true, so the line comes back when a row moves from the
        // first place to a later one.
        divider_->setVisible(row > 0);
        position_->setPosition(row + 1);
        name_->setText(transferItemName(item.trackingNumber, item.shipmentId));
        status_->setLabel(item.statusArabic());
        status_->setColor(transferItemTone(item.status));
        details_->setItem(item);
    }

private:
    ThemeDivider* divider_;
    PositionBadge* position_;
    ThemedText* name_;
    AppStatusChip* status_;
    ManifestItemDetails* details_;
};

}  // namespace

BranchManifestDetailDialog::BranchManifestDetailDialog(BranchTransferManifest manifest, QWidget* parent)
    : ConsumerView(parent), manifest_(std::move(manifest)), list_(withKey(new LazyList, u"manifest-detail-items"_s)) {
    setObjectName(u"manifest-detail-dialog"_s);
    // Read from the member, since the constructor parameter has already been moved from.
    const ManifestStatusLook look = manifestStatusLook(manifest_.status);

    auto* fields = withKey(new QWidget, u"manifest-detail-fields"_s);
    // A flow layout lets the fields wrap onto further lines when the width does not hold them all.
    auto* flow = new FlowLayout(fields);
    flow->setHorizontalSpacing(AppSpace::s24);
    flow->setVerticalSpacing(AppSpace::s10);
    flow->addWidget(manifestField(u"manifest-detail-target"_s, u"الوجهة"_s, manifestTarget(manifest_)));
    flow->addWidget(manifestField(u"manifest-detail-total"_s, u"إجمالي الشحنات"_s,
                                  QString::number(manifest_.totalShipments) + u" شحنة"_s));
    // Notes that are missing and notes that are empty are treated alike: the field is left out,
    // not shown blank.
    if (manifest_.notes && !manifest_.notes->isEmpty())
        flow->addWidget(manifestField(u"manifest-detail-notes"_s, u"ملاحظات"_s, *manifest_.notes));

    list_->setModel(&items_);
    // The first function creates a blank row, the second fills it for an index. The index refers
    // to the current content of items_, so the list and the rows must share that one model.
    list_->setRows<ManifestDetailRow>(
        [] { return new ManifestDetailRow; },
        [this](ManifestDetailRow& row, int index) { row.setItem(items_.at(index), index); });
    auto* scroll =
        withKey(new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth), u"manifest-detail-scroll"_s);
    // The provider is keyed by the manifest id, so two manifests do not share a list. The show
    // callback only replaces the content of items_; the widgets follow through the model.
    auto* area =
        withKey(new AsyncValueView(branchManifestItemsProvider(manifest_.id), scroll,
                                   {.show = [this](const QList<BranchTransferItem>& items) { items_.setItems(items); },
                                    .isEmpty = [](const QList<BranchTransferItem>& items) { return items.isEmpty(); },
                                    .empty = {.title = [] { return u"مفيش شحنات على المنافيست ده"_s; }},
                                    .errorPage = manifestItemsErrorPage(u"manifest-detail-error"_s)},
                                   nullptr, container()),
                u"manifest-detail-area"_s);
    area->setMinimumHeight(detailItemsHeight);

    // Only the shipment area is flexible, so extra height goes to the list while status, fields
    // and heading keep theirs.
    Column{
        Row{toneChip(u"manifest-detail-status"_s, look.label, look.tone), Stretch{}},
        tintedPanel(u"manifest-detail-box"_s, AppPalette::slate500, fields, 0.04, 0.3),
        styledText(u"manifest-detail-heading"_s, u"قائمة الشحنات في المنافيست"_s, [] { return AppType::cardTitle(); }),
        Flex{1, area}}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

QCoro::Task<> BranchManifestDetailDialog::show(QWidget* context, BranchTransferManifest manifest) {
    AppDialogParts parts;
    // Title and subtitle are taken before the manifest is moved into the form below; after the
    // move its strings could be empty.
    parts.title = manifest.manifestNumber;
    parts.subtitle = u"تاريخ الإنشاء: "_s + manifestTime(manifest.createdAt);
    parts.content = new BranchManifestDetailDialog(std::move(manifest));
    parts.size = AppDialogSize::lg;
    // The shipments scroll inside their own page body, so the dialog does not scroll as well and
    // the status and fields stay in view.
    parts.scrollable = false;
    parts.headerIcon = materialIcon(u"local_shipping"_s, [] { return AppPalette::white; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
