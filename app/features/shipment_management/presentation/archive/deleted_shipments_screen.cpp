/*
 * Builds the deleted-shipments page once and keeps it in step with three providers. Refresh,
 * paging and filter changes go to the archive's notifier; the new state comes back through the
 * listener, which rebuilds the row widgets only when the page itself changed and otherwise just
 * updates the range, filter and footer. The user's profile decides which rows get a restore
 * action, and the shipment controller's state tells whether a change is running. A restore is a
 * coroutine that checks the status, asks for a note, sends the change and then reloads the
 * archive.
 */
#include "features/shipment_management/presentation/archive/deleted_shipments_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/presentation/providers/deleted_archive_controller.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment_management/presentation/archive/archive_filters_panel.h"
#include "features/shipment_management/presentation/archive/deleted_archive_restore_gate.h"
#include "features/shipment_management/presentation/archive/deleted_archive_table_model.h"
#include "features/shipment_management/presentation/archive/restore_shipment_dialog.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// rangeText multiplies the page index by this, so it must equal the number of rows the archive
// controller puts on a full page, or the shown range drifts from the rows.
constexpr int archivePageSize = 50;
constexpr int archiveColumnSpacing = 18;
constexpr int archiveCustomerWidth = 170;
constexpr int archiveReasonWidth = 240;
constexpr int archiveSpinnerSide = 18;
constexpr int archiveIconSide = 28;  // the header's inventory icon
constexpr qreal archiveSpinnerStroke = 2;

// The name stands above the phone. The maximum width keeps a long name from widening the column.
QWidget* archiveCustomerCell(const Shipment& shipment) {
    auto* name = new ThemedText(QString(), [] { return AppType::body(); });
    name->setText(shipment.customerName);
    auto* phone = new ThemedText(QString(), [] { return AppType::caption(); });
    phone->setText(shipment.customerPhone);
    QWidget* cell = Column{name, phone}.spacing(AppSpace::s2).build();
    cell->setMaximumWidth(archiveCustomerWidth);
    return cell;
}

// Uses the model's reasonText, so a blank reason reads the same fallback here as anywhere else it
// is shown.
QWidget* archiveReasonCell(const Shipment& shipment) {
    auto* reason = new ThemedText(
        QString(), [] { return AppType::body(); }, 2);
    reason->setText(DeletedArchiveTableModel::reasonText(shipment));
    reason->setMaximumWidth(archiveReasonWidth);
    return Column{reason}.build();
}

}  // namespace

DeletedShipmentsScreen::DeletedShipmentsScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"deleted-shipments-screen"_s);
    // Kept as a member because the error page's callback further down writes each failure message
    // into it.
    errorPanel_ = new TintedNotice(u"archive-error"_s, u"archive-error-text"_s, AppGlyph::errorOutline,
                                   [] { return TintedNotice::tinted(AppPalette::red500, 0.1); });
    auto* errorContent = new QWidget;
    // The stretch below takes the spare height, so the notice stays at the top of the page.
    Column{errorPanel_, Stretch{}}.padding(AppSpace::s16).attachTo(errorContent);
    auto* error = withKey(new AppPageBody(errorContent, AppPageBody::fullWidth), u"archive-error-page"_s);

    auto* title = bindText(new ThemedText(QString(), [] { return AppType::sectionTitle(); }), &ThemedText::setText,
                           u"محذوفات الشحنات"_s, u"Deleted Shipments"_s);
    range_ = new ThemedText(
        u"archive-range"_s, [] { return AppType::secondary(); }, 2);
    refresh_ =
        withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { read(deletedArchiveProvider.notifier()).refresh(); }),
                u"archive-refresh"_s);
    bindToolTip(refresh_, u"تحديث"_s, u"Refresh"_s);
    auto* headerContent = new QWidget;
    auto* icon = new QLabel;
    icon->setPixmap(glyphIcon(AppGlyph::inbox).pixmap(archiveIconSide, archiveIconSide));
    Row{icon, Flex{1, Column{title, range_}.spacing(AppSpace::s4)}, refresh_}
        .spacing(AppSpace::s12)
        .attachTo(headerContent);
    auto* header = withKey(new AppSectionCard(headerContent), u"archive-header"_s);

    // The panel's reports go straight to the notifier and nothing is stored here. A chosen status
    // returns through the archive's state, and showState then hands it back to the panel.
    filters_ = new ArchiveFiltersPanel(
        {.search = [this](const QString& text) { read(deletedArchiveProvider.notifier()).setSearch(text); },
         .status =
             [this](std::optional<ShipmentStatus> status) {
                 read(deletedArchiveProvider.notifier()).setStatus(status);
             },
         .clear = [this] { read(deletedArchiveProvider.notifier()).clearFilters(); }});
    // The screen is the model's parent and so deletes it. showRows fills it; until then the table
    // has no rows.
    model_ = new DeletedArchiveTableModel(this);
    PremiumDataTable::Options options;
    options.filterPanel = filters_;
    options.columnSpacing = archiveColumnSpacing;
    options.horizontalMargin = PremiumDataTable::defaultHorizontalMargin;
    options.contentWidthColumns = {int(DeletedArchiveColumn::waybill)};
    table_ = withKey(new PremiumDataTable(model_, options), u"archive-table"_s);

    // Both pagers start with the same glyph; retranslateUi gives each its direction.
    previous_ = withKey(
        new AppIconButton(AppGlyph::arrowBack, {}, [this] { read(deletedArchiveProvider.notifier()).prevPage(); }),
        u"archive-previous"_s);
    next_ = withKey(
        new AppIconButton(AppGlyph::arrowBack, {}, [this] { read(deletedArchiveProvider.notifier()).nextPage(); }),
        u"archive-next"_s);
    bindToolTip(previous_, u"السابق"_s, u"Previous"_s);
    bindToolTip(next_, u"التالي"_s, u"Next"_s);
    footerSpinner_ = withKey(new ProgressSpinner(archiveSpinnerSide, archiveSpinnerStroke, AppPalette::blue600),
                             u"archive-footer-loading"_s);
    // The spinner sits between the two pagers, and showState shows it only while a page is
    // loading.
    footer_ =
        withKey(Row{Stretch{}, previous_, footerSpinner_, next_}.spacing(AppSpace::s8).build(), u"archive-footer"_s);

    auto* listContent = new QWidget;
    Column{header, table_, footer_, Stretch{}}.padding(AppSpace::s20).spacing(AppSpace::s12).attachTo(listContent);
    auto* list = withKey(new AppPageBody(listContent, AppPageBody::fullWidth), u"archive-list"_s);
    // A failed first page shows the archive's own red box; a failure after it keeps the rows.
    Column{new AsyncValueView(
               deletedArchiveProvider, &pagedListValue<DeletedArchiveState>, list,
               {.errorPrefix = bilingual(u"المحذوفات ماتحملتش: "_s, u"Failed to load deleted shipments: "_s),
                .retry = [this] { read(deletedArchiveProvider.notifier()).refresh(); },
                .errorPage = {error, [this](const QString& message) { errorPanel_->setText(message); }}},
               nullptr, container())}
        .attachTo(this);

    // The providers are followed only now because their callbacks update the table, footer and
    // filter panel, which must exist first.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // Two levels can be empty: the profile may not have a value yet, or the value may hold no
        // profile. Both leave role_ empty, which gives no restore right.
        const std::optional<UserProfile>* loaded = profile.hasValue() ? &profile.value() : nullptr;
        role_ = loaded && *loaded ? std::optional((*loaded)->role) : std::nullopt;
        // Restore actions are fixed when the row widgets are built, so a changed role needs the
        // rows built again.
        showRows();
    });
    watch(shipmentControllerProvider, [this](const AsyncValue<std::monostate>& state) {
        // Only the loading flag matters here. It feeds isBusy and so the refresh button; the
        // pagers do not depend on it.
        restoring_ = state.isLoading();
        showState();
    });
    listen(deletedArchiveProvider, [this](const DeletedArchiveState& previous, const DeletedArchiveState& next) {
        // Building cell widgets is the costly part, so a change of the loading flag or filters
        // alone leaves the rows as they are.
        if (previous.page != next.page) showRows();
        showState();
    });
    // Gives the pagers their arrows and fills the rows and state for the first time.
    retranslateUi();
}

const DeletedArchiveState& DeletedShipmentsScreen::archive() const { return read(deletedArchiveProvider); }

bool DeletedShipmentsScreen::isBusy() const { return archive().isLoading || restoring_; }

// On the third page, index 2, with 20 rows and a total of 120, the offset is 100, first is 101 and
// last is 100 + 20 = 120, giving "101–120 of 120".
QString DeletedShipmentsScreen::rangeText(const DeletedArchiveState& state) {
    const qint64 total = state.page ? state.page->total : 0;
    // The index is widened before the multiplication, so the product is computed in 64 bits.
    const qint64 offset = qint64(state.paging.currentPageIndex) * archivePageSize;
    // With a total of 0 there is no first row, so the range starts at 0 instead of 1.
    const qint64 first = total == 0 ? 0 : offset + 1;
    const qint64 last = offset + (state.page ? state.page->rows.size() : 0);
    const QString span = QString::number(first) + u"–"_s + QString::number(last);
    return trText(u"عرض "_s + span + u" من "_s + QString::number(total) + u" شحنة محذوفة"_s,
                  u"Showing "_s + span + u" of "_s + QString::number(total) + u" deleted shipments"_s);
}

// Copies the archive's state into the widgets around the rows. It builds nothing, so it can run on
// every state change.
void DeletedShipmentsScreen::showState() {
    const DeletedArchiveState& state = archive();
    // Without a page the archive's view shows its loading or error page.
    if (!state.page) return;
    range_->setText(rangeText(state));
    refresh_->setLoading(isBusy());
    // The state holds a list of statuses but the panel shows one, so the first stands for the list
    // and an empty list means all.
    filters_->showStatus(state.statuses.isEmpty() ? std::nullopt : std::optional(state.statuses.first()));
    footer_->setVisible(!state.page->rows.isEmpty());
    footerSpinner_->setVisible(state.isLoading);
    // Both pagers are off during a load, so a second press cannot ask for another page before the
    // first has arrived.
    previous_->setEnabled(state.paging.currentPageIndex > 0 && !state.isLoading);
    next_->setEnabled(state.page->hasMore && !state.isLoading);
}

// Fills the model first, because the widgets below are placed by row number and those rows must
// exist. It then puts widgets in the four columns that the model leaves empty.
void DeletedShipmentsScreen::showRows() {
    const DeletedArchiveState& state = archive();
    model_->setRows(state.page ? state.page->rows : QList<Shipment>{});
    const QList<Shipment>& rows = model_->rows();
    for (int row = 0; row < rows.size(); ++row) {
        const Shipment& shipment = rows[row];
        const auto put = [&](DeletedArchiveColumn column, QWidget* widget) {
            table_->setCellWidget(row, int(column), widget);
        };
        put(DeletedArchiveColumn::customer, archiveCustomerCell(shipment));
        // The stretch under the chip keeps it at its own height at the top of the cell.
        auto* pill = new AppStatusChip(ShipmentStatusLabel::forStatus(shipment.status), AppStatusKind::info);
        put(DeletedArchiveColumn::status, Column{pill, Stretch{}}.build());
        put(DeletedArchiveColumn::reason, archiveReasonCell(shipment));
        // Closure picks the tooltip by itself, while the action also depends on the role. A user
        // without the right therefore still sees the ordinary restore tooltip on an open shipment,
        // but the button has no action.
        const bool closed = isFinanciallyClosed(shipment.status);
        auto* restore = withKey(
            new AppIconButton(AppGlyph::refresh,
                              closed ? trText(u"مقفولة ماليا. راجع الحسابات قبل الاسترجاع."_s,
                                              u"Financially closed. Review accounting before restoring."_s)
                                     : trText(u"استرجاع الشحنة"_s, u"Restore Shipment"_s),
                              canRestoreFromArchive(role_, shipment.status) ? std::function<void()>([this, shipment] {
                                  // The lambda holds its own copy of the shipment, since a reload
                                  // replaces the model's rows. launch starts the coroutine without
                                  // this handler waiting for it.
                                  launch(restoreShipment(shipment), "Restoring a shipment");
                              })
                                                                            : nullptr,
                              20, AppPalette::blue600),
            u"archive-restore-"_s + shipment.id);
        put(DeletedArchiveColumn::actions, restore);
    }
}

void DeletedShipmentsScreen::retranslateUi() {
    const bool rightToLeft = isRightToLeft();
    // One glyph serves both pagers: the flags passed are always opposite, and they swap when the
    // reading direction changes.
    previous_->setIcon(glyphIcon(AppGlyph::arrowBack, rightToLeft));
    next_->setIcon(glyphIcon(AppGlyph::arrowBack, !rightToLeft));
    // Tooltips and fallback texts in the cells are translated when built, so a language change has
    // to build them again.
    showRows();
    showState();
}

// The shipment is taken by value so that the coroutine's frame keeps it through the waits below.
QCoro::Task<> DeletedShipmentsScreen::restoreShipment(Shipment shipment) {
    // The screen can be destroyed while the dialog is open; the QPointer then turns null, which a
    // plain this would not show.
    QPointer self(this);
    // Checked here as well as at the button, because this method is public and can be called
    // without it.
    if (isFinanciallyClosed(shipment.status)) {
        AppSnackbars::error(this, trText(u"الشحنة في حالة مالية مقفولة. راجع الحسابات قبل الاسترجاع."_s,
                                         u"Shipment is financially closed. Review accounting before restoring."_s));
        co_return;
    }
    const std::optional<QString> note = co_await askRestoreNote(this, shipment);
    // An empty optional means the user cancelled. A note left blank is still a value, so it goes
    // on to the restore.
    if (!note || !self) co_return;
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The lambda captures by reference, which holds because this frame, with its note and
    // shipment, stays suspended until runChange completes.
    const ChangeOutcome<> change =
        co_await runChange(this, {.success = bilingual(u"تم استرجاع الشحنة"_s, u"Shipment restored successfully"_s)},
                           [&] { return controller.restoreShipment(shipment, *note); });
    // Only a vanished view skips the reload, as this would no longer be usable. The test does not
    // look at success, so a failed change reloads the list too.
    if (!change.isViewGone()) read(deletedArchiveProvider.notifier()).refresh();
}

}  // namespace tarvo
