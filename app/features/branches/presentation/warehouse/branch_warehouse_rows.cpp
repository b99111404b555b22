/*
 * Builds the widgets for a shipment in a branch's warehouse in two shapes, a table row under a
 * shared header and a stand-alone card, and the menu opened from the table row. What a press does
 * comes in through WarehouseRowActions. The handlers copy the function and the data they need,
 * because they run long after the references passed to the builders have ended. Header and rows
 * line up only because they use the same column shares, menu width, spacing and side padding, so a
 * change to one has to be made in the other.
 */
#include "features/branches/presentation/warehouse/branch_warehouse_rows.h"

#include "core/localization/app_currency_build_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/warehouse/branch_warehouse_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/pop_up_below.h"

#include <QtWidgets/QMenu>

namespace tarvo {

namespace {

// Column shares of the table, in tenths, and the width of the menu column.
constexpr int columnShares[] = {22, 25, 16, 13, 28, 18};
// This width is fixed, and the six shares divide what is left beside it and the gaps. They add up
// to 122, so of 1220 pixels the first column gets 220 and the fifth 280.
constexpr int menuColumnWidth = 56;

// A cell that takes exactly its column's share of the width, whatever its text.
QWidget* cell(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    // Ignored makes the layout disregard the widget's size hint. Otherwise a long name would widen
    // its column in one row and push that row out of line with the header. The vertical policy is
    // kept, so the height still follows the content.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
    return widget;
}

// Builds a nested row or column first, then applies the same width rule to the resulting widget.
QWidget* cellOf(const LayoutPlan& plan) { return cell(plan.build()); }

QWidget* linkText(const QString& key, const QString& text, std::function<void()> onTap) {
    ThemedText* link = styledText(key, text, [] {
        TextStyle style = AppType::label().withColor(AppPalette::blue600);
        style.fontWeight = 700;
        return style;
    });
    link->setAccessibleName(text);
    tapToOpen(link, std::move(onTap));
    return link;
}

// Used by both shapes; fromTable is passed on to the copy action, so the receiver can tell a press
// in the table (true) from one on a card (false).
QWidget* trackingNumberText(const BranchWarehouseShipmentItem& row, const WarehouseRowActions& actions,
                            bool fromTable) {
    ThemedText* number = styledText(u"branch-warehouse-number"_s, row.trackingNumber, [] {
        TextStyle style = AppType::body();
        style.fontWeight = 700;
        return style;
    });
    // Keeps the number in left-to-right order within the Arabic layout.
    number->setLayoutDirection(Qt::LeftToRight);
    number->setAccessibleName(row.trackingNumber);
    tapToOpen(number, [copy = actions.copy, text = row.trackingNumber, fromTable] { copy(text, fromTable); });
    return number;
}

QWidget* statusBadge(const BranchWarehouseShipmentItem& row) {
    return withKey(new ShipmentStatusBadge(row.status, true), u"branch-warehouse-status"_s);
}

QWidget* runsheetLink(const BranchWarehouseShipmentItem& row, const WarehouseRowActions& actions) {
    // Precondition: the row has a runsheet id. It is dereferenced without a test here, so callers
    // check row.runsheetId first.
    const qint64 id = *row.runsheetId;
    return linkText(u"branch-warehouse-runsheet"_s, warehouseRunsheetLink(id),
                    [open = actions.runsheet, id] { open(id); });
}

QString amountText(const BranchWarehouseShipmentItem& row) {
    return AppCurrencyBuildContext().formatMoney(row.amountToCollect);
}

}  // namespace

QWidget* warehouseTableHeader() {
    const QString titles[] = {u"رقم البوليصة"_s,   u"العميل والوجهة"_s,  u"التاجر / المتجر"_s, u"المبلغ"_s,
                              u"الحالة بالمخزن"_s, u"المندوب / الشيت"_s, u"الإجراءات"_s};
    std::vector<LayoutItem> cells;
    // Seven titles stand against six shares: columns 0 to 5 are flexible, and index 6, the actions
    // column, must stay out of columnShares because the array has no entry for it.
    for (int column = 0; column < 7; ++column) {
        ThemedText* title = styledText(u"branch-warehouse-header-%1"_s.arg(column + 1), titles[column], [] {
            TextStyle style = AppType::caption().withColor(AppPalette::slate500);
            style.fontSize = 12;
            style.fontWeight = 700;
            return style;
        });
        if (column < 6)
            cells.emplace_back(Flex{columnShares[column], cell(title)});
        else {
            // The same fixed width as the menu button in a row, so the flexible columns have equal
            // space to divide in both.
            title->setFixedWidth(menuColumnWidth);
            cells.emplace_back(title);
        }
    }
    auto* header = withKey(new FilledBox([] { return FilledBox::Look{.fill = AppColors::borderColor(), .radius = 0}; }),
                           u"branch-warehouse-table-header"_s);
    // Spacing and the first padding value match those in warehouseTableRow; only the second
    // padding value differs, which does not affect column positions.
    Row{std::move(cells)}.spacing(AppSpace::s8).padding(AppSpace::s12, AppSpace::s10).attachTo(header);
    return header;
}

QWidget* warehouseTableRow(const BranchWarehouseShipmentItem& row, const WarehouseRowActions& actions) {
    auto* line = withKey(new QWidget, u"branch-warehouse-row-"_s + row.id);
    // Collected in a list because the runsheet link is added under the courier text only for a row
    // that has a runsheet.
    std::vector<LayoutItem> courier{
        styledText(u"branch-warehouse-courier"_s, warehouseCourierCell(row), [] { return AppType::body(); })};
    if (row.runsheetId) courier.emplace_back(runsheetLink(row, actions));
    // Created with an empty handler and given the real one below, because the handler needs the
    // finished button as the anchor for its menu.
    auto* menu = withKey(
        new AppIconButton(materialIcon(u"more_vert"_s, [] { return AppColors::textSubOn(); }), u"خيارات الشحنة"_s, {}),
        u"branch-warehouse-row-menu"_s);
    menu->setOnPressed([menu, row, actions] { openWarehouseRowMenu(menu, row, actions); });
    menu->setFixedWidth(menuColumnWidth);
    // The first six cells follow the order of the header titles and give up their own width
    // through cell or cellOf. The status badge is followed by a stretch, so it keeps its natural
    // width instead of filling the widest column. The menu button comes last, outside the shares.
    Row{Flex{columnShares[0],
             cellOf(Column{trackingNumberText(row, actions, true),
                           styledText(u"branch-warehouse-created"_s, warehouseCreatedText(row.createdAt),
                                      [] { return AppType::caption(); })}
                        .spacing(AppSpace::s4))},
        Flex{columnShares[1],
             cellOf(Column{styledText(u"branch-warehouse-customer"_s, row.customerName, [] { return AppType::body(); }),
                           styledText(u"branch-warehouse-destination"_s, row.city + u" · "_s + row.customerPhone,
                                      [] { return AppType::caption(); })}
                        .spacing(AppSpace::s4))},
        Flex{columnShares[2], cell(styledText(u"branch-warehouse-merchant"_s, warehouseMerchantCell(row),
                                              [] { return AppType::body(); }))},
        Flex{columnShares[3],
             cell(styledText(u"branch-warehouse-amount"_s, amountText(row), [] { return AppType::body(); }))},
        Flex{columnShares[4], cellOf(Row{statusBadge(row), Stretch{}})},
        Flex{columnShares[5], cellOf(Column{std::move(courier)}.spacing(AppSpace::s4))},
        menu}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12, AppSpace::s8)
        .attachTo(line);
    return line;
}

// Holds the same data as a table row, stacked in lines that need no column widths. Print and
// details are buttons on the card itself, so it opens no menu.
QWidget* warehouseShipmentCard(const BranchWarehouseShipmentItem& row, const WarehouseRowActions& actions) {
    std::vector<LayoutItem> lines{
        Row{Flex{1, trackingNumberText(row, actions, false)}, statusBadge(row)}.spacing(AppSpace::s8),
        styledText(u"branch-warehouse-customer"_s, row.customerName + u" · "_s + row.city,
                   [] { return AppType::body(); }),
        styledText(u"branch-warehouse-phone"_s, u"هاتف: "_s + row.customerPhone, [] { return AppType::secondary(); }),
        Row{Flex{1, styledText(u"branch-warehouse-amount"_s, warehouseAmountLine(amountText(row)),
                               [] { return AppType::secondary(); })},
            styledText(u"branch-warehouse-created"_s, warehouseCreatedText(row.createdAt),
                       [] { return AppType::caption(); })}
            .spacing(AppSpace::s8)};
    // The line appears when there is a courier, a runsheet or both. With only a runsheet it holds
    // the stretch and the link, so the link sits at the far end just as it does beside a courier's
    // name; with neither, no empty line is left in the card.
    if (row.hasCourier() || row.runsheetId) {
        std::vector<LayoutItem> courier;
        if (row.hasCourier())
            courier.emplace_back(styledText(u"branch-warehouse-courier"_s, warehouseCourierLine(row),
                                            [] { return AppType::secondary(); }));
        courier.emplace_back(Stretch{});
        if (row.runsheetId) courier.emplace_back(runsheetLink(row, actions));
        lines.emplace_back(Row{std::move(courier)}.spacing(AppSpace::s8));
    }
    // The handler takes a copy of the whole row, since the print action expects the shipment and
    // not just its id.
    auto* print = withKey(new AppButton(
                              u"طباعة"_s, [print = actions.print, row] { print(row); }, AppButtonVariant::tertiary),
                          u"branch-warehouse-card-print"_s);
    print->setCompact(true);
    auto* details =
        withKey(new AppButton(
                    u"التفاصيل"_s, [open = actions.details, row] { open(row); }, AppButtonVariant::tertiary),
                u"branch-warehouse-card-details"_s);
    details->setCompact(true);
    lines.emplace_back(new ThemeDivider);
    lines.emplace_back(Row{Stretch{}, print, details}.spacing(AppSpace::s8));
    return withKey(new AppSectionCard(Column{std::move(lines)}.spacing(AppSpace::s8).build()),
                   u"branch-warehouse-card-"_s + row.id);
}

// Returns the menu already shown. It is a child of the anchor and deletes itself when closed, so
// callers must not keep the pointer beyond that, and it also goes if the anchor is destroyed
// first.
QMenu* openWarehouseRowMenu(QWidget* anchor, const BranchWarehouseShipmentItem& row,
                            const WarehouseRowActions& actions) {
    auto* menu = withKey(new QMenu(anchor), u"branch-warehouse-menu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* view = menu->addAction(u"تفاصيل الشحنة"_s);
    view->setObjectName(u"view"_s);
    // The menu is the context object of the connection, so the handler and its copy of the row are
    // released together with the menu.
    QObject::connect(view, &QAction::triggered, menu, [open = actions.details, row] { open(row); });
    QAction* print = menu->addAction(u"طباعة البوليصة"_s);
    print->setObjectName(u"print"_s);
    QObject::connect(print, &QAction::triggered, menu, [print = actions.print, row] { print(row); });
    // A shipment without a runsheet gets two entries instead of three. The id is copied out of the
    // row here, while it is known to be set.
    if (row.runsheetId) {
        QAction* runsheet = menu->addAction(warehouseRunsheetLink(*row.runsheetId));
        runsheet->setObjectName(u"runsheet"_s);
        QObject::connect(runsheet, &QAction::triggered, menu,
                         [open = actions.runsheet, id = *row.runsheetId] { open(id); });
    }
    // Comes after the last entry is added, so the menu opens with its full content.
    popUpBelow(menu, anchor);
    return menu;
}

}  // namespace tarvo
