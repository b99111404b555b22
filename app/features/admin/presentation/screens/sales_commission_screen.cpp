/*
 * Draws the sales commission page: the actions, the sums by status, the sales team, the merchant
 * assignments and the commission ledger. The section methods build their widgets once, in the
 * constructor; the lists that arrive later are stored in agents_, assignments_ and entries_, and
 * separate draw steps read them from there, so a change of filter or language needs no new
 * request. The summary and the ledger watch the same provider and share entries_. Adding and
 * editing a representative both go through openAgentDialog, which reports back through setSaving
 * and by invalidating the list of agents.
 */
#include "features/admin/presentation/screens/sales_commission_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_floating_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/repositories/sales_agents_repository.h"
#include "features/admin/presentation/providers/merchant_terms_providers.h"
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "features/admin/presentation/sales/sales_agent_dialog.h"
#include "features/admin/presentation/sales/sales_rows_model.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/platform/presentation/providers/shipping_companies_provider.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr int cardsInOneRowFrom = 720;
constexpr int summaryGap = 12;
constexpr int stackedGap = 10;
constexpr int tileWidth = 280;
constexpr int tileGap = 12;
constexpr int summaryIconTile = 44;
constexpr int avatarSize = 40;
constexpr qreal tileTint = 0.12;
// The column constants are positions in the column lists given to the two models. Inserting or
// moving a column there means changing them too, or widths, chips and buttons land in the wrong
// column.
constexpr int shipmentColumn = 0;
constexpr int ledgerStatusColumn = 6;
constexpr int ledgerActionsColumn = 7;
constexpr int assignmentStatusColumn = 4;
constexpr int ledgerShipmentWidth = 130;
constexpr int statusColumnWidth = 110;
constexpr int actionsColumnWidth = 280;
constexpr int ledgerMinWidth = 1180;

// The format is looked up at the call, so drawing an amount again is enough to bring it into the
// currency now set.
QString salesMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

// The neutral kind is just a starting point, as setColor then applies the colour that belongs to
// the status. The argument is a status key, not a text to show: the assignments and the team pass
// "active" or "off", the ledger passes what the entry holds.
AppStatusChip* statusChip(const QString& status) {
    const SalesStatusLook look = salesStatusLook(status);
    auto* chip = withKey(new AppStatusChip(look.label, AppStatusKind::neutral), u"sales-status"_s);
    chip->setColor(look.colour);
    chip->setDense(true);
    return chip;
}

// The stretch takes the rest of the cell, so the chip keeps its own width instead of being pulled
// across the column.
QWidget* chipCell(QWidget* chip) { return Row{Align{Qt::AlignVCenter, chip}, Stretch{}}.build(); }

// The text is bound in both languages and not set once, so retranslateUi does not have to deal
// with these messages.
ThemedText* emptyText(const QString& key, const QString& ar, const QString& en) {
    auto* text = new ThemedText(
        key, [] { return AppType::secondary(); }, 4);
    bindText(text, &ThemedText::setText, ar, en);
    return text;
}

// A titled block of the page: its icon, bold title and trailing control over the content.
QWidget* sectionShell(const QString& key, const QString& icon, const QString& ar, const QString& en, QWidget* content,
                      QWidget* trailing = nullptr) {
    auto* title = new ThemedText(u"sales-section-title"_s, [] { return AppType::sectionTitle(); }, 2);
    bindText(title, &ThemedText::setText, ar, en);
    // The row is put together in a vector because the trailing control is optional. With none, the
    // title's flex factor gives it all the remaining width.
    std::vector<LayoutItem> top{
        Align{Qt::AlignVCenter,
              new TintedIconView(materialIcon(icon, [] { return themeInForce().scheme.primary; }), 22,
                                 [] { return themeInForce().scheme.primary; })},
        Flex{1, title}};
    if (trailing) top.emplace_back(Align{Qt::AlignVCenter, trailing});
    auto* card = withKey(new AppSectionCard(Column{Row{std::move(top)}.spacing(AppSpace::s10), content}
                                                .spacing(AppSpace::s16)
                                                .build()),
                         key);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return card;
}

// One sum of the summary: the amount in large type, its label, and its icon on a tile of its colour.
QWidget* summaryCard(const QString& key, const QString& label, double amount, const QString& icon, quint32 colour) {
    auto* frame = withKey(new CardFrame, key);
    // The painter runs long after this function has returned, so the icon name and colour are
    // captured by value. The tile is the same colour as the icon at 12% opacity.
    auto* tile = new PaintedArea(
        [icon, colour](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(colour, tileTint)));
            p.drawRoundedRect(box, AppRadius::rMedium, AppRadius::rMedium);
            paintTintedIcon(p, materialIcon(icon, [colour] { return colour; }), box, 22, colour);
        },
        QSize(summaryIconTile, summaryIconTile));
    auto* value = new ThemedText(u"sales-summary-value"_s, [] {
        TextStyle style = AppType::sectionTitle().withColor(AppColors::textOn());
        style.fontWeight = 800;
        return style;
    });
    // The amount and label are set as finished text, not bound, so they change when the card is
    // built anew.
    value->setText(salesMoney(amount));
    auto* caption = new ThemedText(u"sales-summary-label"_s, [] { return AppType::secondary(); }, 2);
    caption->setText(label);
    Row{Align{Qt::AlignVCenter, tile}, Flex{1, Column{value, caption}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(frame);
    return frame;
}

// One representative: an avatar, the name, a line under it and the active chip; a tap opens it.
QWidget* agentTile(const Json& agent, std::function<void()> open) {
    // Being active decides three things together: the avatar's colour, its background and the
    // chip.
    const bool active = salesAgentActive(agent);
    // An agent without an id still gets a tile, under the bare key "sales-agent-".
    auto* frame = withKey(new CardFrame, u"sales-agent-"_s + anyTextField(presentField(agent, "id")).value_or(QString()));
    frame->setFixedWidth(tileWidth);
    auto* avatar = new PaintedArea(
        [active](QPainter& p, const QRectF& box) {
            const quint32 colour = active ? AppPalette::blue600 : AppPalette::slate400;
            p.setPen(Qt::NoPen);
            // An active agent's circle has a fixed opaque fill, while an inactive one's is slate
            // at 12% and lets the card behind show through.
            p.setBrush(QColor::fromRgba(active ? 0xFFEFF6FFu : color_space::withOpacity(AppPalette::slate400, tileTint)));
            p.drawEllipse(box);
            paintTintedIcon(p, materialIcon(u"person"_s, [colour] { return colour; }), box, 22, colour);
        },
        QSize(avatarSize, avatarSize));
    auto* name = new ThemedText(u"sales-agent-name"_s, [] {
        TextStyle style = AppType::body().withColor(AppColors::textOn());
        style.fontWeight = 700;
        return style;
    });
    const QString shownName = anyTextField(presentField(agent, "full_name")).value_or(u"-"_s);
    name->setText(shownName);
    auto* line = new ThemedText(u"sales-agent-line"_s, [] { return AppType::caption(); });
    line->setText(salesAgentLine(agent));
    Row{Align{Qt::AlignVCenter, avatar}, Flex{1, Column{name, line}.spacing(AppSpace::s2)},
        Align{Qt::AlignVCenter, statusChip(active ? u"active"_s : u"off"_s)}}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s12)
        .attachTo(frame);
    // The whole frame acts as one control, so it carries the name for assistive technology;
    // without a full name this is the same dash that is drawn.
    frame->setAccessibleName(shownName);
    tapToOpen(frame, std::move(open));
    return frame;
}

}  // namespace

// The sections are built first because the calls further down use their models, tables and
// buttons. setLedgerFilter comes last: it marks the filter button in use and fills the ledger
// through showLedger, so it needs everything ledgerSection creates.
SalesCommissionScreen::SalesCommissionScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"sales-commission-screen"_s);
    auto* body = withKey(new AppPageBody(Column{headerSection(), summaryBlock(), teamSection(), assignmentsSection(),
                                                ledgerSection(), Stretch{}}
                                             .spacing(AppSpace::s16)
                                             .build()),
                         u"sales-commission-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{body}.attachTo(this);
    // This button is a child of the screen and not part of the column, so it does not scroll with
    // the body. It opens the same empty dialog as the header's button.
    floatingAdd_ = withKey(new AppFloatingButton(materialIcon(u"person_add"_s, [] { return AppPalette::white; }),
                                                 trText(u"إضافة مسؤول مبيعات"_s, u"Add Sales Representative"_s),
                                                 [this] { launch(openAgentDialog(std::nullopt), "Adding a sales agent"); },
                                                 this),
                           u"sales-add-floating"_s);
    bindToolTip(floatingAdd_, u"إضافة مسؤول مبيعات"_s, u"Add Sales Representative"_s);

    // The three watches draw nothing. They keep the profile, the companies and the current company
    // at hand for openAgentDialog, and a failed or unfinished load empties the value instead of
    // leaving an old one.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& value) {
        profile_ = value.hasValue() && !value.hasError() ? value.value() : std::nullopt;
    });
    watch(shippingCompaniesProvider, [this](const AsyncValue<QList<ShippingCompany>>& value) {
        companies_ = value.hasValue() && !value.hasError() ? value.value() : QList<ShippingCompany>{};
    });
    watch(currentShippingCompanyProvider, [this](const AsyncValue<std::optional<ShippingCompany>>& value) {
        const std::optional<ShippingCompany> company =
            value.hasValue() && !value.hasError() ? value.value() : std::nullopt;
        currentCompanyId_ = company ? std::optional(company->id) : std::nullopt;
    });
    // A change of currency draws every amount again.
    watch(regionalSettingsProvider, [this](const auto&) { retranslateUi(); });
    onRefreshKey(this, [this] { refreshAll(); });
    setLedgerFilter(LedgerFilter::open);
}

QWidget* SalesCommissionScreen::headerSection() {
    // This is the page's lasting introduction, not a message for an empty list; it uses emptyText
    // for its style and bound wording.
    auto* text = emptyText(
        u"sales-header-text"_s,
        u"اربط كل تاجر بمسؤول المبيعات بتاعه، وحدد العمولة نسبة أو مبلغ ومدتها. أول ما الشحنة تتسلم، العمولة بتتسجل لوحدها في التقارير."_s,
        u"Assign merchants to their dedicated sales representatives, configure fixed or percentage commission rates, and set validity windows. Commissions accrue automatically upon delivery."_s);
    add_ = withKey(new AppButton(
                       QString(), [this] { launch(openAgentDialog(std::nullopt), "Adding a sales agent"); },
                       AppButtonVariant::primary),
                   u"sales-add"_s);
    bindText(add_, u"إضافة مسؤول مبيعات"_s, u"Add Sales Rep"_s);
    add_->setIcon(materialIcon(u"person_add"_s, [] { return AppPalette::white; }));
    const AppMenuAction refresh{.icon = materialIcon(u"refresh"_s, [] { return AppColors::textOn(); }),
                                .onSelected = [this] { refreshAll(); },
                                .boundLabel = bilingual(u"تحديث"_s, u"Refresh"_s)};
    auto* actions = withKey(new AppActionCluster(nullptr, {}, {refresh}), u"sales-actions"_s);
    return sectionShell(u"sales-header"_s, u"handshake"_s, u"عمولات المبيعات"_s, u"Sales Commissions"_s,
                        Column{text, Row{add_, Stretch{}}}.spacing(AppSpace::s12).build(), actions);
}

// setDrawn is given a function and not a finished widget. summaryCards then reads entries_
// whenever the region draws, so no copy of the list is kept in the closure.
QWidget* SalesCommissionScreen::summaryBlock() {
    summary_ = withKey(new RebuiltRegion, u"sales-summary"_s);
    return withKey(new AsyncValueView(salesCommissionEntriesProvider, summary_,
                                      {.show =
                                           [this](const QList<Json>& entries) {
                                               entries_ = entries;
                                               summary_->setDrawn([this] { return summaryCards(); });
                                           }},
                                      nullptr, container()),
                   u"sales-summary-area"_s);
}

// Sums over entries_ as a whole, so the ledger's filter does not change the cards. An entry counts
// towards the card whose status it has.
QWidget* SalesCommissionScreen::summaryCards() const {
    struct Card {
        const char* key;
        // Here English stands before Arabic, the reverse of Segment in ledgerSection and of
        // trText, which take Arabic first. The fields have the same type, so swapping them by
        // mistake would still compile.
        const char16_t* en;
        const char16_t* ar;
        const char16_t* status;
        quint32 colour;
        const char16_t* icon;
    };
    const Card cards[] = {
        {"sales-sum-pending", u"Pending Review", u"مستني المراجعة", u"pending", AppPalette::amber500, u"pending_actions"},
        {"sales-sum-approved", u"Approved for Payout", u"معتمد للصرف", u"approved", AppPalette::sky500, u"verified"},
        {"sales-sum-paid", u"Disbursed", u"تم صرفه", u"paid", AppPalette::emerald500, u"payments"},
        {"sales-sum-cancelled", u"Cancelled", u"ملغي", u"cancelled", AppPalette::red500, u"cancel"},
    };
    std::vector<LayoutItem> items;
    for (const Card& card : cards)
        items.emplace_back(summaryCard(QString::fromLatin1(card.key),
                                       trText(QString::fromUtf16(card.ar), QString::fromUtf16(card.en)),
                                       commissionSum(entries_, {QString::fromUtf16(card.status)}),
                                       QString::fromUtf16(card.icon), card.colour));
    // From 720 pixels four cards share the row: (720 - 3 * 12) / 4 = 171, and 4 * 171 + 36 is 720
    // again. The division rounds down, so the cards never add up to more than the width and the
    // fourth does not wrap. At 719 a card takes the full width and they stack 10 pixels apart.
    return Wrap{std::move(items)}
        .spacing(summaryGap, stackedGap)
        .tileWidth([](int width) { return width >= cardsInOneRowFrom ? (width - 3 * summaryGap) / 4 : width; })
        .build();
}

QWidget* SalesCommissionScreen::teamSection() {
    team_ = withKey(new RebuiltRegion, u"sales-team"_s);
    auto* area = new AsyncValueView(salesAgentsProvider, team_,
                                    {.show =
                                         [this](const QList<Json>& agents) {
                                             agents_ = agents;
                                             team_->setDrawn([this] { return agentTiles(); });
                                         }},
                                    nullptr, container());
    return sectionShell(u"sales-team-section"_s, u"group"_s, u"فريق المبيعات"_s, u"Sales Team"_s, area);
}

// Reads agents_ when the region draws. With no agents the invitation to add one takes the place of
// the tiles.
QWidget* SalesCommissionScreen::agentTiles() {
    if (agents_.isEmpty())
        return emptyText(u"sales-no-agents"_s, u"أضف أول مسؤول مبيعات لبدء ربط التجار."_s,
                         u"Add your first sales representative to start linking merchants."_s);
    // The tap handler holds its own copy of the agent, because the tile outlives the loop and
    // agents_ may be replaced by a newer list in the meantime.
    std::vector<LayoutItem> tiles;
    for (const Json& agent : agents_)
        tiles.emplace_back(
            agentTile(agent, [this, agent] { launch(openAgentDialog(agent), "Showing a sales agent"); }));
    return Wrap{std::move(tiles)}.spacing(tileGap, tileGap).build();
}

// The status column has a heading but no text function, since setRowWidgets fills it with chips.
// Its place in this list is the 4 of assignmentStatusColumn, counted from zero.
QWidget* SalesCommissionScreen::assignmentsSection() {
    assignmentsModel_ = new SalesRowsModel(
        {{bilingual(u"التاجر"_s, u"Merchant"_s),
          [](const Json& row) { return salesMerchantName(row, trText(u"تاجر"_s, u"Merchant"_s)); }},
         {bilingual(u"مسؤول المبيعات"_s, u"Sales Rep"_s),
          [](const Json& row) {
              return anyTextField(presentField(salesNested(row, "sales_agent"), "full_name")).value_or(u"-"_s);
          }},
         {bilingual(u"العمولة"_s, u"Commission"_s), [](const Json& row) { return assignmentCommissionText(row); }},
         {bilingual(u"المدة"_s, u"Validity"_s), [](const Json& row) { return assignmentValidityText(row); }},
         {bilingual(u"الحالة"_s, u"Status"_s), {}}},
        this);
    assignmentsTable_ = withKey(new PremiumDataTable(assignmentsModel_, {}), u"sales-assignments-table"_s);
    // The row number refers to the model's rows, so the chip looks there and not in assignments_,
    // which is replaced a moment before the model is.
    assignmentsTable_->setRowWidgets(assignmentStatusColumn, [this](int row) {
        return chipCell(statusChip(isJsonTrue(presentField(assignmentsModel_->rows().at(row), "is_active")) ? u"active"_s
                                                                                                           : u"off"_s));
    });
    noAssignments_ = emptyText(
        u"sales-no-assignments"_s,
        u"لسه مفيش تجار مربوطين بمسؤول مبيعات. اربطهم من إعدادات التاجر في شاشة المستخدمين."_s,
        u"No merchants are currently assigned to sales representatives. Link a sales representative from the merchant profile dialog."_s);
    // The message and the table share the column, and showAssignments makes exactly one of them
    // visible.
    auto* content = Column{noAssignments_, assignmentsTable_}.build();
    // The list is stored before it is shown because showAssignments takes no argument and reads
    // the member, which also lets retranslateUi call it again.
    auto* area = new AsyncValueView(salesAssignmentsProvider, content,
                                    {.show =
                                         [this](const QList<Json>& rows) {
                                             assignments_ = rows;
                                             showAssignments();
                                         }},
                                    nullptr, container());
    return sectionShell(u"sales-assignments-section"_s, u"storefront"_s, u"التجار المرتبطون بالمبيعات"_s,
                        u"Merchant Commission Assignments"_s, area);
}

// The model is filled before the visibility changes, so the table does not appear with the rows of
// the previous list.
void SalesCommissionScreen::showAssignments() {
    assignmentsModel_->setRows(assignments_);
    assignmentsTable_->setVisible(!assignments_.isEmpty());
    noAssignments_->setVisible(assignments_.isEmpty());
}

// Builds the ledger's model, table, message and filter buttons, and leaves filling them to
// showLedger. The last two of the eight columns have no text function: their cells are widgets, a
// chip and the action buttons.
QWidget* SalesCommissionScreen::ledgerSection() {
    ledgerModel_ = new SalesRowsModel(
        {{bilingual(u"الشحنة"_s, u"Shipment"_s),
          [](const Json& row) {
              return anyTextField(presentField(salesNested(row, "shipment"), "tracking_number")).value_or(u"-"_s);
          }},
         {bilingual(u"التاجر"_s, u"Merchant"_s), [](const Json& row) { return salesMerchantName(row, u"-"_s); }},
         {bilingual(u"مسؤول المبيعات"_s, u"Sales Rep"_s),
          [](const Json& row) {
              return anyTextField(presentField(salesNested(row, "sales_agent"), "full_name")).value_or(u"-"_s);
          }},
         {bilingual(u"تاريخ التسليم"_s, u"Delivered At"_s),
          [](const Json& row) { return salesDate(presentField(row, "delivered_at")); }},
         {bilingual(u"أساس الحساب"_s, u"Commission Base"_s),
          [](const Json& row) { return salesMoney(salesAmount(presentField(row, "commission_base_amount"))); }},
         {bilingual(u"العمولة"_s, u"Commission"_s),
          [](const Json& row) { return salesMoney(salesAmount(presentField(row, "commission_amount"))); }},
         {bilingual(u"الحالة"_s, u"Status"_s), {}},
         {bilingual(u"إجراء"_s, u"Actions"_s), {}}},
        this);
    // The three set widths take 130 + 110 + 280 = 520 of the minimum of 1180, which leaves 660 for
    // the other five columns.
    PremiumDataTable::Options options;
    options.columnWidths = {{shipmentColumn, ledgerShipmentWidth}, {ledgerStatusColumn, statusColumnWidth},
                            {ledgerActionsColumn, actionsColumnWidth}};
    options.minTableWidth = ledgerMinWidth;
    ledgerTable_ = withKey(new PremiumDataTable(ledgerModel_, options), u"sales-ledger-table"_s);
    ledgerTable_->setRowWidgets(ledgerStatusColumn, [this](int row) {
        return chipCell(statusChip(anyTextField(presentField(ledgerModel_->rows().at(row), "status")).value_or(QString())));
    });
    ledgerTable_->setRowWidgets(ledgerActionsColumn, [this](int row) {
        // The entry is copied so that a button keeps the row it was made for; the model's rows may
        // be replaced while the button still exists.
        const Json entry = ledgerModel_->rows().at(row);
        std::vector<LayoutItem> buttons;
        // ledgerActions decides which buttons a row gets from the entry's present status; a
        // missing status is passed on as an empty text.
        for (const QString& status : ledgerActions(anyTextField(presentField(entry, "status")).value_or(QString()))) {
            // Whatever is neither "approved" nor "paid" is labelled Cancel, so a further status
            // returned by ledgerActions needs its own label here.
            const QString label = status == u"approved"_s ? trText(u"اعتماد"_s, u"Approve"_s)
                                  : status == u"paid"_s   ? trText(u"صرف"_s, u"Mark Paid"_s)
                                                          : trText(u"إلغاء"_s, u"Cancel"_s);
            // The key is made from the target status, as in "ledger-paid", and so repeats from row
            // to row; look it up within a row's own cell.
            auto* button = withKey(new AppButton(
                                       label, [this, entry, status] { updateEntryStatus(entry, status); },
                                       AppButtonVariant::tertiary),
                                   u"ledger-"_s + status);
            button->setCompact(true);
            buttons.emplace_back(button);
        }
        // The stretch keeps the buttons together at the start of the cell, and a row without
        // actions becomes an empty cell.
        buttons.emplace_back(Stretch{});
        return Row{std::move(buttons)}.spacing(AppSpace::s4).build();
    });
    noEntries_ = emptyText(u"sales-no-entries"_s, u"مفيش عمولات في الحالة دي."_s,
                           u"No commission entries match this filter."_s);
    struct Segment {
        LedgerFilter filter;
        const char* key;
        const char16_t* ar;
        const char16_t* en;
    };
    // The order matters beyond the display: filters_ is filled in it, and setLedgerFilter matches
    // buttons to filters by position.
    const Segment segments[] = {{LedgerFilter::open, "ledger-filter-open", u"مفتوحة", u"Open"},
                                {LedgerFilter::paid, "ledger-filter-paid", u"مدفوعة", u"Paid"},
                                {LedgerFilter::all, "ledger-filter-all", u"الكل", u"All"}};
    std::vector<LayoutItem> choices;
    for (const Segment& segment : segments) {
        // The filter is captured by value, because `segment` refers to a local array that is gone
        // by the time the button is pressed.
        auto* button = withKey(new AppButton(
                                   QString(), [this, filter = segment.filter] { setLedgerFilter(filter); },
                                   AppButtonVariant::secondary),
                               QString::fromLatin1(segment.key));
        bindText(button, QString::fromUtf16(segment.ar), QString::fromUtf16(segment.en));
        button->setCompact(true);
        filters_ << button;
        choices.emplace_back(button);
    }
    auto* content = Column{noEntries_, ledgerTable_}.build();
    // This is the second view on the entries provider, next to the one in summaryBlock. Both store
    // the same list in entries_, so it makes no difference which of them is told first.
    auto* area = new AsyncValueView(salesCommissionEntriesProvider, content,
                                    {.show =
                                         [this](const QList<Json>& entries) {
                                             entries_ = entries;
                                             showLedger();
                                         }},
                                    nullptr, container());
    return sectionShell(u"sales-ledger-section"_s, u"receipt_long"_s, u"حركات العمولة"_s, u"Commission Ledger"_s, area,
                        Row{std::move(choices)}.spacing(AppSpace::s4).build());
}

// The buttons carry no filter that could be read back, so `order` repeats the order of the
// segments: button 1 is compared with `paid`. A filter added there has to be added here at the
// same place, or the loop would read past the end of the array.
void SalesCommissionScreen::setLedgerFilter(LedgerFilter filter) {
    filter_ = filter;
    const LedgerFilter order[] = {LedgerFilter::open, LedgerFilter::paid, LedgerFilter::all};
    for (int i = 0; i < filters_.size(); ++i)
        filters_[i]->setVariant(order[i] == filter ? AppButtonVariant::primary : AppButtonVariant::secondary);
    showLedger();
}

// Filters a copy and leaves entries_ whole, so going from Paid back to All needs no request. The
// message also appears when there are entries but none passes the filter.
void SalesCommissionScreen::showLedger() {
    const QList<Json> shown = filterLedger(entries_, filter_);
    ledgerModel_->setRows(shown);
    ledgerTable_->setVisible(!shown.isEmpty());
    noEntries_->setVisible(shown.isEmpty());
}

// Also run by the watch on the regional settings, so it serves a change of currency as well as one
// of language. It works on the stored lists and requests nothing.
void SalesCommissionScreen::retranslateUi() {
    assignmentsModel_->relabel();
    ledgerModel_->relabel();
    // The row widgets (chips and buttons) are made again in the language now in force.
    showAssignments();
    showLedger();
    floatingAdd_->setToolTip(trText(u"إضافة مسؤول مبيعات"_s, u"Add Sales Representative"_s));
}

// Marks the three lists on the page as out of date, and their views show the new answers when they
// arrive. The profile and company values are not read again here. Invalidating the entries renews
// the summary and the ledger together.
void SalesCommissionScreen::refreshAll() {
    container().invalidate(salesAgentsProvider);
    container().invalidate(salesAssignmentsProvider);
    container().invalidate(salesCommissionEntriesProvider);
}

// Both add buttons are switched together because they open the same dialog; saving_ is also tested
// in openAgentDialog.
void SalesCommissionScreen::setSaving(bool saving) {
    saving_ = saving;
    add_->setEnabled(!saving);
    floatingAdd_->setEnabled(!saving);
}

void SalesCommissionScreen::updateEntryStatus(const Json&, const QString&) {
    // The backend offers no call that changes an entry's status: say so, and read what it now reports.
    AppSnackbars::info(this, trText(u"تغيير حالة العمولة مش متاح لسه."_s,
                                    u"Changing a commission's status is not available yet."_s));
    container().invalidate(salesCommissionEntriesProvider);
}

// While a save runs a new agent cannot be started, but an existing one can still be opened. An
// empty argument means adding.
QCoro::Task<> SalesCommissionScreen::openAgentDialog(std::optional<Json> agent) {
    if (saving_ && !agent) co_return;
    QPointer self(this);
    // The container and repository are taken before the dialog opens, so the save callback can
    // store and refresh without going through the page. Only its message and setSaving need the
    // page, and they test self first.
    ProviderContainer& providers = container();
    const auto repository = read(salesAgentsRepositoryProvider);
    co_await showSalesAgentDialog(
        this, {.agent = std::move(agent),
               .viewerIsPlatformOwner = profile_ && profile_->role == UserRole::platformOwner,
               .companies = companies_,
               .currentCompanyId = currentCompanyId_ ? currentCompanyId_ : (profile_ ? profile_->companyId : std::nullopt),
               .save = [repository, &providers, self](SalesAgentForm form) -> QCoro::Task<void> {
                   // The order matters: when storing fails, the exception leaves the callback
                   // here, so the list is not marked out of date and no success is reported.
                   co_await repository->storeAgent(form.toJson());
                   providers.invalidate(salesAgentsProvider);
                   // On the page, which outlives the dialog's own window.
                   if (self)
                       AppSnackbars::success(self, trText(u"تم حفظ بيانات مسؤول المبيعات"_s,
                                                          u"Sales representative saved successfully"_s));
               },
               .setSaving = [self](bool saving) {
                   if (self) self->setSaving(saving);
               }});
}

}  // namespace tarvo
