/*
 * Builds the explanatory parts of the operations flow page: the numbered step cards, the money
 * tiles, the settings tiles and the list of shipment states. The wording, colours and routes sit
 * in plain tables, and small builders turn each entry into keyed widgets. A tap travels from a
 * button or tile to the FlowOpen callback with that entry's route. The callback and route are
 * copied into each handler, because the step and tile tables are gone once the builders return.
 * Widget keys are derived from position, so reordering a table also renumbers its keys.
 */
#include "features/operations/presentation/flow/operations_flow_guide.h"

#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/page_frame/expandable_row.h"
#include "features/operations/presentation/shared/round_badge.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <optional>

namespace tarvo {

namespace {

constexpr int flowStepWidth = 280;
// A minimum, not a fixed height, so a card can grow when its texts wrap.
constexpr int flowStepMinimumHeight = 220;
constexpr int flowTileWidth = 300;
constexpr int moneyTileMinimumHeight = 150;
constexpr int settingsTileMinimumHeight = 140;
// Shared by all rows of the status list so that the meanings start at one column.
constexpr int flowStatusNameWidth = 220;
constexpr int flowConnectorLength = 24;
// Also the thickness of the coloured bar on money tiles.
constexpr int flowConnectorThickness = 4;
constexpr int moneyBarWidth = 36;
constexpr qreal flowBadgeTint = 0.15;
constexpr qreal flowConnectorFade = 0.5;
constexpr int flowTileBodyLines = 5;

// The two wordings of one text, kept together so that bilingual can bind both at once.
struct FlowPair {
    QString ar;
    QString en;
};

struct FlowLink {
    FlowPair label;
    QString route;
};

// Filled by position in flowSteps. The five text pairs have the same type, so swapping two of them
// still compiles and merely puts the wrong text beside an icon; a new field must be added to the
// entries in the same order.
struct FlowStep {
    FlowPair title;
    FlowPair who;
    FlowPair change;
    FlowPair outcome;
    FlowPair where;
    quint32 colour;
    FlowLink main;
    // Empty when the step has just one page to open; no second button is then built.
    std::optional<FlowLink> second;
};

struct FlowTile {
    FlowPair title;
    FlowPair body;
    // 0 means no accent: flowTile then leaves out the bar.
    quint32 colour;
    QString route;
};

// The order is the order of work and decides the numbers on the cards: the first entry is step 1.
// Each entry's colour also tints the connector that leads to the next card. In the change texts
// the Arabic and English arrows point opposite ways, each along its own reading direction.
QList<FlowStep> flowSteps() {
    return {
        {{u"إنشاء الشحنة"_s, u"Create Shipment"_s},
         {u"التاجر"_s, u"Merchant"_s},
         {u"جديدة / لسه متستلمتش"_s, u"Created / Pending Pickup"_s},
         {u"الشحنة جاهزة لاستلام الشركة"_s, u"Shipment ready for company intake"_s},
         {u"شاشة تاجر فردي أو Excel"_s, u"Single shipment form or Excel upload"_s},
         AppPalette::sky500,
         {{u"شحنة فردي"_s, u"Single"_s}, createShipmentRoute()},
         FlowLink{{u"رفع Excel"_s, u"Bulk Excel"_s}, bulkUploadRoute()}},
        {{u"استلام من التاجر"_s, u"Merchant Intake"_s},
         {u"المخزن"_s, u"Warehouse"_s},
         {u"لسه متستلمتش ← في المخزن"_s, u"Pending Pickup → In Warehouse"_s},
         {u"مسح البوليصة بيدخلها المخزن"_s, u"Scanning the waybill moves it into the warehouse"_s},
         {u"استلام شحنة من التاجر"_s, u"Receive shipment from merchant"_s},
         AppPalette::blue600,
         {{u"استلام"_s, u"Receive"_s}, warehouseRoute()},
         std::nullopt},
        {{u"تجهيز شيت مندوب"_s, u"Prepare Runsheet"_s},
         {u"الأوبريشن"_s, u"Operations"_s},
         {u"في المخزن / خط راجع ← على الشيت"_s, u"In Warehouse / Line Return → Processing"_s},
         {u"الشحنات على شيت ولسه متبعتتش للمندوب"_s, u"Shipments staged on draft runsheet"_s},
         {u"إنشاء شيت + إضافة شحنات للشيت"_s, u"Create runsheet + scan shipments"_s},
         AppPalette::blue500,
         {{u"شيت جديد"_s, u"New Runsheet"_s}, runsheetCreationRoute()},
         FlowLink{{u"تصميم الشيت"_s, u"Sheet Layout"_s}, runsheetVisualEditorRoute()}},
        {{u"إرسال الشيت للمندوب"_s, u"Send Runsheet to Courier"_s},
         {u"الأوبريشن"_s, u"Operations"_s},
         {u"على الشيت ← مع المندوب"_s, u"Processing → Out for Delivery"_s},
         {u"المندوب بيلاقيها على التطبيق"_s, u"The courier sees it in the mobile app"_s},
         {u"ابعت الشيت للمندوب / إلغاء الإرسال"_s, u"Send to courier / cancel sending"_s},
         AppPalette::emerald500,
         {{u"الشيتات"_s, u"Runsheets"_s}, warehouseRoute()},
         std::nullopt},
        {{u"تسوية عهدة المندوب"_s, u"Courier Settlement"_s},
         {u"الحسابات"_s, u"Accounting"_s},
         {u"مع المندوب ← مستني المرتجعات"_s, u"With courier → Waiting for returns"_s},
         {u"تسجيل الكاش وإنشاء شيت مرتجعات"_s, u"Record cash & open returns inspection"_s},
         {u"تقفيل حسابات الشيت"_s, u"Settle runsheet cash custody"_s},
         AppPalette::amber500,
         {{u"تسوية"_s, u"Settle"_s}, cashSettlementRoute()},
         std::nullopt},
        {{u"فحص مرتجعات"_s, u"Inspect Returns"_s},
         {u"المخزن"_s, u"Warehouse"_s},
         {u"مرتجع / معاد جدولة"_s, u"Returned / Rescheduled"_s},
         {u"أحمر مرتجع، أخضر خط"_s, u"Route to return warehouse or next-day line"_s},
         {u"فحص المرتجع / إنهاء الفحص"_s, u"Inspect return / complete check"_s},
         AppPalette::red500,
         {{u"استلام المرتجعات"_s, u"Receive Returns"_s}, courierReturnsRoute()},
         std::nullopt},
        {{u"إرجاع للتاجر"_s, u"Return to Merchant"_s},
         {u"الأوبريشن"_s, u"Operations"_s},
         {u"في مخزن المرتجعات ← رجع للتاجر"_s, u"Return Warehouse → Returned to Merchant"_s},
         {u"شيت مرتجعات يظهر للتاجر للتأكيد"_s, u"Return manifest sent to merchant for confirmation"_s},
         {u"إنشاء شيت مرتجعات تاجر"_s, u"Create merchant return sheet"_s},
         AppPalette::blue600,
         {{u"مرتجعات التجار"_s, u"Merchant Returns"_s}, returnsManagementRoute()},
         std::nullopt},
        {{u"شيت تحصيل التاجر"_s, u"Merchant Settlement"_s},
         {u"الحسابات + التاجر"_s, u"Accounting + Merchant"_s},
         {u"فاتورة ← تأكيد تاجر ← صرف"_s, u"Statement → Merchant Confirm → Payout"_s},
         {u"لا يتم صرف مستحقات قبل التأكيد"_s, u"Payout released only after confirmation"_s},
         {u"إصدار / تأكيد / صرف الفاتورة"_s, u"Issue / confirm / release payout"_s},
         AppPalette::emerald500,
         {{u"تسوية تاجر"_s, u"Settle Merchant"_s}, merchantSettlementRoute()},
         FlowLink{{u"دفتر القيود"_s, u"Ledger"_s}, ledgerRoute()}},
    };
}

// Each entry carries a colour, so these tiles get the bar above the title, unlike those of
// relatedSettings.
QList<FlowTile> moneyFlows() {
    return {
        {{u"كاش المندوب"_s, u"Courier Cash"_s},
         {u"المبلغ المتوقع بيتحسب من الشحنات اللي اتسلمت كلها أو جزء منها. وقت التسوية بيتسجل تحصيل المندوب ويبدأ فحص الراجع."_s,
          u"Expected cash is computed from delivered & partial shipments. Settlement records collection and opens return inspection."_s},
         AppPalette::amber500,
         cashSettlementRoute()},
        {{u"خصم الشحن والمرتجع"_s, u"Shipping & Return Fees"_s},
         {u"تكلفة الشحن والمرتجع بتدخل على حساب التاجر بعد الفحص والتسوية، مش مجرد رقم في المحفظة."_s,
          u"Shipping and return fees are posted to the merchant ledger through verified inspection and settlement."_s},
         AppPalette::red500,
         returnsManagementRoute()},
        {{u"مستحق التاجر"_s, u"Merchant Payout"_s},
         {u"الحسابات بتطلع شيت تحصيل، والتاجر يأكده من حسابه، وبعدها بس الفلوس بتتصرف وتتسجل."_s,
          u"Accounting issues a settlement statement, the merchant confirms it, and payout is then released and recorded."_s},
         AppPalette::emerald500,
         merchantSettlementRoute()},
        {{u"دفتر القيود واليومية"_s, u"General Ledger & Daily Closing"_s},
         {u"كل حركة مالية لها قيد، وتقفيل اليوم يراجع التحصيلات والمصروفات والمتبقي."_s,
          u"Every financial event posts a ledger entry, and daily closing reconciles collections, expenses, and balances."_s},
         AppPalette::blue500,
         ledgerRoute()},
    };
}

// The colour is 0 throughout, which flowTile reads as "no bar"; the title then comes first.
QList<FlowTile> relatedSettings() {
    return {
        {{u"البوالص وشيتات المناديب"_s, u"AWBs & Courier Runsheets"_s},
         {u"البوليصة وشيت المندوب لهم محررات مرئية منفصلة، والشيت يدعم أكثر من قالب وحقول حسب العملية."_s,
          u"Separate visual editors for airway bills and courier runsheets with customizable templates and fields."_s},
         0,
         awbSettingsRoute()},
        {{u"إدارة المناديب"_s, u"Courier Management"_s},
         {u"الشاشة تمسك السعة، العهدة، حدود الكاش، بيانات المندوب، ومتابعة الموجود معه."_s,
          u"Manage courier capacity, cash custody limits, profiles, and active assignments."_s},
         0,
         courierManagementRoute()},
        {{u"ربط واتساب"_s, u"WhatsApp Link"_s},
         {u"اربط واتساب بمسح كود QR من الموبايل. إعدادات Meta المتقدمة محتاجها بس للرسايل الأوتوماتيك."_s,
          u"Link WhatsApp by scanning a QR code from the phone. Advanced Meta settings are only for automatic messages."_s},
         0,
         whatsAppSettingsRoute()},
        {{u"التنبيهات والقوالب"_s, u"Notifications & Templates"_s},
         {u"قوالب الرسايل وتنبيهات التأخير والتشغيل، منفصلة عن ربط الواتساب."_s,
          u"Message templates, delay alerts and operational notifications."_s},
         0,
         adminNotificationsRoute()},
    };
}

// The ten shipment states and what each means, Arabic only.
const QList<std::pair<QString, QString>>& shipmentStateMeanings() {
    // Built on the first call and kept for the life of the program, which is what makes returning
    // a reference to it valid.
    static const QList<std::pair<QString, QString>> rows{
        {u"تم الإنشاء / لسه متستلمتش"_s, u"عند التاجر أو جاهزة للاستلام"_s},
        {u"داخل المخزن"_s, u"دخلت المخزن ومتاحة للتوزيع"_s},
        {u"جاهزة على الشيت"_s, u"على شيت مندوب ولسه متبعتتش"_s},
        {u"مع المندوب"_s, u"اتبعتت للمندوب وهي معاه"_s},
        {u"تم التسليم / تسليم جزئي"_s, u"تسليم كامل أو جزئي وتحسب في التحصيل"_s},
        {u"مرتجع"_s, u"المندوب رجعها ولسه متفحصتش"_s},
        {u"مرتجع في المخزن"_s, u"مرتجع اتفحص ودخل مخزن المرتجعات"_s},
        {u"خط في المخزن"_s, u"خط راجع يطلع تاني في شيت جديد"_s},
        {u"لسه متستلمتش من المندوب"_s, u"ناقصة وتفضل في عهدة المندوب"_s},
        {u"تم تسليمه للتاجر"_s, u"اتقفلت ورجعت للتاجر"_s},
    };
    return rows;
}

// Works on its own copy, so the shared type style passed in is not altered.
TextStyle flowBold(TextStyle style) {
    style.fontWeight = 700;
    return style;
}

// The style is handed over as a function rather than a finished value, so the text can ask for it
// again instead of holding on to one result.
ThemedText* flowText(const QString& key, std::function<TextStyle()> style, int lines = 1) {
    return new ThemedText(key, std::move(style), lines);
}

// Binds both wordings to setText rather than setting one of them, so the label can follow the
// language in use.
ThemedText* flowPairText(const QString& key, const FlowPair& pair, std::function<TextStyle()> style, int lines = 1) {
    return bindText(flowText(key, std::move(style), lines), &ThemedText::setText, bilingual(pair.ar, pair.en));
}

// A surface of the theme in force, outlined in the colour given (the theme's border without one).
FilledBox* flowSurface(const QString& key, quint32 outline) {
    // The theme colours are read inside the function, when the look is asked for, and not once at
    // build time. An outline of 0 stands for "use the theme's border", so 0 itself cannot be used
    // as an outline colour.
    return withKey(new FilledBox([outline] {
                       return FilledBox::Look{.fill = AppColors::cardSurface(),
                                              .border = outline ? outline : AppColors::borderColor(),
                                              .radius = AppRadius::rLarge};
                   }),
                   key);
}

// One icon and text line of a step card. The text may take two lines, so the icon is aligned to
// the top to stay beside the first one, and Flex gives the text the width the icon leaves.
LayoutItem flowStepLine(const QString& key, const QString& icon, quint32 colour, const FlowPair& text) {
    // Captures the colour by value because the icon keeps this function after the call has ended.
    const auto tint = [colour] { return colour; };
    return Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(icon, tint), 18, tint)},
               Flex{1, flowPairText(key, text, [] { return AppType::secondary(); }, 2)}}
        .spacing(AppSpace::s6);
}

// The main link's icon points onwards along the reading direction; the second's is a plain glyph.
AppButton* flowLinkButton(const QString& key, const FlowLink& link, AppButtonVariant variant, const FlowOpen& open) {
    // Created with an empty label, which the binding below fills in. The route is copied out of
    // the link, since the link belongs to a table that no longer exists when the button is
    // pressed.
    auto* button = withKey(new AppButton({}, [open, route = link.route] { open(route); }, variant), key);
    bindText(button, link.label.ar, link.label.en);
    button->setCompact(true);
    // White for the primary button, blue for any other variant.
    auto colour = [variant] {
        return variant == AppButtonVariant::primary ? AppPalette::white : AppPalette::blue600;
    };
    button->setIcon(variant == AppButtonVariant::primary
                        ? materialIconAlongReading(u"arrow_forward"_s, u"arrow_back"_s, colour)
                        : materialIcon(u"tune"_s, colour));
    return button;
}

// Number is the one shown in the badge, counted from 1, and is also the root of the card's keys: 3
// gives "flow-step-3", its title "flow-step-3-title" and its buttons "flow-step-3-main" and, where
// there is one, "flow-step-3-second".
QWidget* flowStepCard(int number, const FlowStep& step, const FlowOpen& open) {
    const QString key = u"flow-step-%1"_s.arg(number);
    FilledBox* card = flowSurface(key, step.colour);
    card->setFixedWidth(flowStepWidth);
    card->setMinimumHeight(flowStepMinimumHeight);
    const quint32 colour = step.colour;
    // The main button goes in first, so it leads the row whether or not a second follows.
    std::vector<LayoutItem> buttons{flowLinkButton(key + u"-main"_s, step.main, AppButtonVariant::primary, open)};
    if (step.second)
        buttons.emplace_back(flowLinkButton(key + u"-second"_s, *step.second, AppButtonVariant::secondary, open));
    // The Stretch before the button row takes up the spare height, so the buttons sit at the
    // bottom of the card however short the texts above are. The badge uses the step's colour
    // twice: faded to 0.15 for its ground and full for the number.
    Column{Row{roundBadge(key + u"-number"_s, QString::number(number),
                          [colour] { return color_space::withOpacity(colour, flowBadgeTint); }, [colour] { return colour; }),
               Flex{1, flowPairText(key + u"-title"_s, step.title, [] { return flowBold(AppType::cardTitle()); })}}
               .spacing(AppSpace::s8),
           flowStepLine(key + u"-who"_s, u"person"_s, colour, step.who),
           flowStepLine(key + u"-change"_s, u"swap_horiz"_s, colour, step.change),
           flowStepLine(key + u"-outcome"_s, u"check_circle"_s, colour, step.outcome),
           flowStepLine(key + u"-where"_s, u"warehouse"_s, colour, step.where), Stretch{},
           Row{std::move(buttons)}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s14)
        .attachTo(card);
    return card;
}

// A short bar between two cards, 24 by 4 pixels. Each connector has the same key, so the key finds
// them as a group and not one in particular.
QWidget* flowConnector(quint32 colour) {
    return withKey(new PaintedArea(
                       [colour](QPainter& p, const QRectF& box) {
                           // fromRgba keeps the alpha that withOpacity put in; building the QColor
                           // straight from the number would drop it and paint the bar solid.
                           p.fillRect(box, QColor::fromRgba(color_space::withOpacity(colour, flowConnectorFade)));
                       },
                       QSize(flowConnectorLength, flowConnectorThickness)),
                   u"flow-connector"_s);
}

// The whole tile is the link, so it has no button. Its width is fixed, which lets a wrapping row
// line tiles up in columns, while its height may exceed the minimum given.
QWidget* flowTile(const QString& key, const FlowTile& tile, int minimumHeight, const FlowOpen& open) {
    FilledBox* box = flowSurface(key, 0);
    box->setFixedWidth(flowTileWidth);
    box->setMinimumHeight(minimumHeight);
    std::vector<LayoutItem> items;
    // The bar is added before the title, so a coloured tile shows it on top.
    if (tile.colour) {
        const quint32 colour = tile.colour;
        items.emplace_back(new PaintedArea([colour](QPainter& p, const QRectF& bar) {
            // Without this the painter's pen would draw an outline around the filled bar.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(colour));
            // A radius of half the height rounds the ends fully: a bar 4 high gets a radius of 2.
            p.drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
        }, QSize(moneyBarWidth, flowConnectorThickness)));
    }
    items.emplace_back(flowPairText(key + u"-title"_s, tile.title, [] { return flowBold(AppType::cardTitle()); }));
    items.emplace_back(flowPairText(key + u"-body"_s, tile.body, [] { return AppType::secondary(); }, flowTileBodyLines));
    // Takes the spare height below the body, keeping the texts at the top when the tile is taller
    // than they need.
    items.emplace_back(Stretch{});
    Column{std::move(items)}.spacing(AppSpace::s8).padding(AppSpace::s16).attachTo(box);
    tapToOpen(box, [open, route = tile.route] { open(route); });
    return box;
}

// The wrap itself gets the bare key and its tiles get it with a number from 1, so "flow-money"
// holds "flow-money-1", "flow-money-2" and so on.
QWidget* flowTileWrap(const QString& key, const QList<FlowTile>& tiles, int minimumHeight, const FlowOpen& open) {
    std::vector<LayoutItem> items;
    for (qsizetype i = 0; i < tiles.size(); ++i)
        items.emplace_back(flowTile(key + u"-%1"_s.arg(i + 1), tiles[i], minimumHeight, open));
    return withKey(Wrap{std::move(items)}.spacing(AppSpace::s12).build(), key);
}

}  // namespace

// Lays the cards out in a single row that scrolls sideways when the page is narrower than the row.
QWidget* flowStepsRow(FlowOpen open) {
    const QList<FlowStep> steps = flowSteps();
    std::vector<LayoutItem> items;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // Placed before each card but the first and coloured by the step it leaves, so the bar
        // between cards 1 and 2 has the colour of card 1. Eight steps therefore give seven
        // connectors.
        if (i > 0) items.emplace_back(Align{Qt::AlignVCenter, flowConnector(steps[i - 1].colour)});
        items.emplace_back(flowStepCard(int(i + 1), steps[i], open));
    }
    // The row is widened to fill a broad page; this takes the extra width at the end, so the cards
    // stay together at the start.
    items.emplace_back(Stretch{});
    auto* scroll = withKey(new QScrollArea, u"flow-steps"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area stretch the row to its own size when there is room; the row's minimum
    // size still makes it scroll when there is not.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The row is built with its layout before setWidget, as QScrollArea requires for the content
    // to show. From setWidget on, the scroll area owns the row.
    QWidget* row = Row{std::move(items)}.padding(0, AppSpace::s4).build();
    row->setAutoFillBackground(false);
    scroll->setWidget(row);
    scroll->viewport()->setAutoFillBackground(false);
    // There is no vertical scroll bar, so the area must be at least as high as the row or the
    // cards' buttons would be cut off. The addition leaves space for the horizontal bar. The
    // height is measured once, here, so the cards must already be in the row.
    scroll->setMinimumHeight(row->sizeHint().height() + AppSpace::s20);
    return scroll;
}

// The key prefix and minimum height are what set this group apart from relatedSettingsTiles; both
// go through the same wrap.
QWidget* moneyFlowTiles(FlowOpen open) {
    return flowTileWrap(u"flow-money"_s, moneyFlows(), moneyTileMinimumHeight, open);
}

QWidget* relatedSettingsTiles(FlowOpen open) {
    return flowTileWrap(u"flow-settings"_s, relatedSettings(), settingsTileMinimumHeight, open);
}

// The list of states is put inside an expandable row under its title. All its rows are built right
// away, not when the row is opened.
QWidget* shipmentStatusGuide() {
    std::vector<LayoutItem> rows;
    const auto& meanings = shipmentStateMeanings();
    for (qsizetype i = 0; i < meanings.size(); ++i) {
        // Before each row but the first, so no divider touches the top or the bottom of the list.
        if (i > 0) rows.emplace_back(new ThemeDivider);
        ThemedText* state = flowText(u"flow-status-state"_s, [] { return flowBold(AppType::body()); }, 2);
        // Set directly and not through a binding, because these texts exist in one language; only
        // the title below has two wordings.
        state->setText(meanings[i].first);
        state->setFixedWidth(flowStatusNameWidth);
        ThemedText* meaning = flowText(u"flow-status-meaning"_s, [] { return AppType::secondary(); }, 2);
        meaning->setText(meanings[i].second);
        // The row key repeats for each state, so a single row has to be told apart by its position
        // or text.
        rows.emplace_back(Key{u"flow-status-row"_s, Row{state, Flex{1, meaning}}.spacing(AppSpace::s12)});
    }
    ThemedText* title = bindText(flowText(u"flow-status-title"_s, [] { return flowBold(AppType::cardTitle()); }),
                                 &ThemedText::setText, bilingual(u"كل حالات الشحنة ومعناها"_s,
                                                                 u"View all shipment statuses and definitions"_s));
    auto* card = withKey(new CardFrame, u"flow-status-guide"_s);
    // The title serves as the header of the expandable row and the finished column as its content,
    // so both have to exist before this point.
    Column{new ExpandableRow(u"flow-status-expand"_s, title, Column{std::move(rows)}.spacing(AppSpace::s8).build(),
                             [] { return AppPalette::blue600; })}
        .padding(AppSpace::s16)
        .attachTo(card);
    return card;
}

}  // namespace tarvo
