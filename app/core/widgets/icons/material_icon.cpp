/*
 * Makes icons from names by drawing characters of a bundled font as text. A name is stripped of
 * its style suffix and looked up in a fixed table, and the codepoint found goes into an icon
 * engine that holds it together with a colour callback. The engine keeps no finished picture: each
 * paint asks for the font family, the colour and the interface direction again. The font is
 * registered once per process, and both icon factories trigger that before they hand out an icon.
 * Codepoint 0 means "no such icon" throughout.
 */
#include "core/widgets/icons/material_icon.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

// Codepoints as the font package's own name table gives them.
const QHash<QString, char32_t>& materialCodepoints() {
    // Built on the first call and shared by every lookup after it. Keys must be written without
    // "_rounded" or "_outlined", because lookups strip those endings first and would never reach
    // such a key. Two names may share a codepoint, as "event" and "event_note" do, and no entry
    // may use 0, which stands for an unknown name.
    static const QHash<QString, char32_t> table{
    {u"access_time"_s, 0xe192},
    {u"account_balance"_s, 0xe84f},
    {u"account_balance_wallet"_s, 0xe850},
    {u"account_tree"_s, 0xe97a},
    {u"add"_s, 0xe145},
    {u"add_box"_s, 0xe146},
    {u"add_business"_s, 0xe729},
    {u"add_card"_s, 0xeb86},
    {u"add_circle"_s, 0xe147},
    {u"add_comment"_s, 0xe266},
    {u"add_location"_s, 0xe567},
    {u"add_link"_s, 0xe178},
    {u"add_photo_alternate"_s, 0xe43e},
    {u"admin_panel_settings"_s, 0xef3d},
    {u"alt_route"_s, 0xf184},
    {u"analytics"_s, 0xef3e},
    {u"android"_s, 0xe859},
    {u"api"_s, 0xf1b7},
    {u"apartment"_s, 0xea40},
    {u"arrow_back"_s, 0xe5c4},
    {u"arrow_downward"_s, 0xe5db},
    {u"arrow_forward"_s, 0xe5c8},
    {u"arrow_upward"_s, 0xe5d8},
    {u"assignment"_s, 0xe85d},
    {u"assignment_return"_s, 0xe860},
    {u"assignment_returned"_s, 0xe861},
    {u"assignment_turned_in"_s, 0xe862},
    {u"attach_file"_s, 0xe226},
    {u"auto_awesome"_s, 0xe65f},
    {u"auto_fix_high"_s, 0xe663},
    {u"badge"_s, 0xea67},
    {u"balance"_s, 0xeaf6},
    {u"beach_access"_s, 0xeb3e},
    {u"block"_s, 0xe14b},
    {u"bolt"_s, 0xea0b},
    {u"broken_image"_s, 0xe3ad},
    {u"bug_report"_s, 0xe868},
    {u"build_circle"_s, 0xef48},
    {u"business"_s, 0xe0af},
    {u"calculate"_s, 0xea5f},
    {u"calendar_month"_s, 0xebcc},
    {u"calendar_today"_s, 0xe935},
    {u"calendar_view_day"_s, 0xe936},
    {u"call"_s, 0xe0b0},
    {u"call_made"_s, 0xe0b2},
    {u"call_merge"_s, 0xe0b3},
    {u"call_split"_s, 0xe0b6},
    {u"cameraswitch"_s, 0xefeb},
    {u"campaign"_s, 0xef49},
    {u"cancel"_s, 0xe5c9},
    {u"cancel_schedule_send"_s, 0xea39},
    {u"category"_s, 0xe574},
    {u"chat"_s, 0xe0b7},
    {u"chat_bubble"_s, 0xe0ca},
    {u"check"_s, 0xe5ca},
    {u"check_box"_s, 0xe834},
    {u"check_box_outline_blank"_s, 0xe835},
    {u"check_circle"_s, 0xe86c},
    {u"check_circle_outline"_s, 0xe92d},
    {u"checklist"_s, 0xe6b1},
    {u"chevron_left"_s, 0xe5cb},
    {u"chevron_right"_s, 0xe5cc},
    {u"circle"_s, 0xef4a},
    {u"clear"_s, 0xe14c},
    {u"close"_s, 0xe5cd},
    {u"cloud"_s, 0xe2bd},
    {u"cloud_done"_s, 0xe2bf},
    {u"cloud_off"_s, 0xe2c1},
    {u"cloud_upload"_s, 0xe2c3},
    {u"code"_s, 0xe86f},
    {u"comment"_s, 0xe0b9},
    {u"compare_arrows"_s, 0xe915},
    {u"confirmation_number"_s, 0xe638},
    {u"contact_phone"_s, 0xe0cf},
    {u"content_copy"_s, 0xe14d},
    {u"content_paste"_s, 0xe14f},
    {u"crop_square"_s, 0xe3c6},
    {u"dashboard"_s, 0xe871},
    {u"dashboard_customize"_s, 0xe99b},
    {u"date_range"_s, 0xe916},
    {u"delete"_s, 0xe872},
    {u"delete_forever"_s, 0xe92b},
    {u"delete_sweep"_s, 0xe16c},
    {u"delivery_dining"_s, 0xea72},
    {u"design_services"_s, 0xf10a},
    {u"directions"_s, 0xe52e},
    {u"directions_car"_s, 0xe531},
    {u"done"_s, 0xe876},
    {u"done_all"_s, 0xe877},
    {u"download"_s, 0xf090},
    {u"drag_indicator"_s, 0xe945},
    {u"draw"_s, 0xe746},
    {u"edit"_s, 0xe3c9},
    {u"edit_note"_s, 0xe745},
    {u"email"_s, 0xe0be},
    {u"engineering"_s, 0xea3d},
    {u"error"_s, 0xe000},
    {u"error_outline"_s, 0xe001},
    {u"event"_s, 0xe878},
    {u"event_busy"_s, 0xe615},
    {u"event_note"_s, 0xe878},
    {u"event_repeat"_s, 0xeb7b},
    {u"expand_less"_s, 0xe5ce},
    {u"expand_more"_s, 0xe5cf},
    {u"fact_check"_s, 0xf0c5},
    {u"filter_9_plus"_s, 0xe3da},
    {u"filter_alt"_s, 0xef4f},
    {u"filter_alt_off"_s, 0xeb32},
    {u"fingerprint"_s, 0xe90d},
    {u"flag"_s, 0xe153},
    {u"flash_on"_s, 0xe3e7},
    {u"folder"_s, 0xe2c7},
    {u"folder_open"_s, 0xe2c8},
    {u"format_bold"_s, 0xe238},
    {u"format_size"_s, 0xe245},
    {u"forum"_s, 0xe0bf},
    {u"gavel"_s, 0xe90e},
    {u"group"_s, 0xe7ef},
    {u"groups"_s, 0xf233},
    {u"handshake"_s, 0xebcb},
    {u"help_outline"_s, 0xe8fd},
    {u"history"_s, 0xe889},
    {u"home"_s, 0xe88a},
    {u"horizontal_rule"_s, 0xf108},
    {u"hourglass_bottom"_s, 0xea5c},
    {u"hourglass_empty"_s, 0xe88b},
    {u"hub"_s, 0xe9f4},
    {u"image"_s, 0xe3f4},
    {u"image_not_supported"_s, 0xf116},
    {u"inbox"_s, 0xe156},
    {u"info"_s, 0xe88e},
    {u"input"_s, 0xe890},
    {u"insert_chart"_s, 0xe24b},
    {u"install_mobile"_s, 0xeb72},
    {u"integration_instructions"_s, 0xef54},
    {u"inventory"_s, 0xe179},
    {u"inventory_2"_s, 0xe1a1},
    {u"key"_s, 0xe73c},
    {u"keyboard"_s, 0xe312},
    {u"keyboard_control"_s, 0xe5d3},
    {u"keyboard_return"_s, 0xe31b},
    {u"key_off"_s, 0xeb84},
    {u"language"_s, 0xe894},
    {u"layers"_s, 0xe53b},
    {u"lightbulb_outline"_s, 0xe90f},
    {u"link"_s, 0xe157},
    {u"link_off"_s, 0xe16f},
    {u"list"_s, 0xe896},
    {u"local_offer"_s, 0xe54e},
    {u"local_shipping"_s, 0xe558},
    {u"location_city"_s, 0xe7f1},
    {u"location_disabled"_s, 0xe1b6},
    {u"location_off"_s, 0xe0c7},
    {u"location_on"_s, 0xe0c8},
    {u"location_searching"_s, 0xe1b7},
    {u"lock"_s, 0xe897},
    {u"lock_clock"_s, 0xef57},
    {u"lock_open"_s, 0xe898},
    {u"lock_reset"_s, 0xeade},
    {u"logout"_s, 0xe9ba},
    {u"manage_accounts"_s, 0xf02e},
    {u"manage_search"_s, 0xf02f},
    {u"map"_s, 0xe55b},
    {u"menu_book"_s, 0xea19},
    {u"message"_s, 0xe0c9},
    {u"monetization_on"_s, 0xe263},
    {u"money"_s, 0xe57d},
    {u"money_off"_s, 0xe25c},
    {u"moped"_s, 0xeb28},
    {u"more_vert"_s, 0xe5d4},
    {u"motorcycle"_s, 0xe91b},
    {u"move_to_inbox"_s, 0xe168},
    {u"my_location"_s, 0xe55c},
    {u"navigation"_s, 0xe55d},
    {u"near_me"_s, 0xe569},
    {u"new_releases"_s, 0xe031},
    {u"north_east"_s, 0xf1e1},
    {u"note_add"_s, 0xe89c},
    {u"notes"_s, 0xe26c},
    {u"notification_important"_s, 0xe004},
    {u"notifications"_s, 0xe7f4},
    {u"notifications_active"_s, 0xe7f7},
    {u"notifications_none"_s, 0xe7f5},
    {u"notifications_off"_s, 0xe7f6},
    {u"ondemand_video"_s, 0xe63a},
    {u"open_in_new"_s, 0xe89e},
    {u"outbox"_s, 0xef5f},
    {u"palette"_s, 0xe40a},
    {u"password"_s, 0xf042},
    {u"pause"_s, 0xe034},
    {u"pause_circle"_s, 0xe1a2},
    {u"payments"_s, 0xef63},
    {u"pending_actions"_s, 0xf1bb},
    {u"people"_s, 0xe7fb},
    {u"people_alt"_s, 0xea21},
    {u"percent"_s, 0xeb58},
    {u"person"_s, 0xe7fd},
    {u"person_add"_s, 0xe7fe},
    {u"person_off"_s, 0xe510},
    {u"person_search"_s, 0xf106},
    {u"phone"_s, 0xe0cd},
    {u"phone_android"_s, 0xe324},
    {u"phone_iphone"_s, 0xe325},
    {u"phone_disabled"_s, 0xe9cc},
    {u"phone_missed"_s, 0xe61f},
    {u"photo_camera"_s, 0xe412},
    {u"picture_as_pdf"_s, 0xe415},
    {u"pie_chart"_s, 0xe6c4},
    {u"pin"_s, 0xf045},
    {u"place"_s, 0xe55f},
    {u"play_arrow"_s, 0xe037},
    {u"play_circle"_s, 0xe1c4},
    {u"playlist_play"_s, 0xe05f},
    {u"point_of_sale"_s, 0xf17e},
    {u"policy"_s, 0xea17},
    {u"post_add"_s, 0xea20},
    {u"price_change"_s, 0xf04a},
    {u"print"_s, 0xe8ad},
    {u"priority_high"_s, 0xe645},
    {u"privacy_tip"_s, 0xf0dc},
    {u"public"_s, 0xe80b},
    {u"qr_code"_s, 0xef6b},
    {u"qr_code_2"_s, 0xe00a},
    {u"qr_code_scanner"_s, 0xf206},
    {u"query_stats"_s, 0xe4fc},
    {u"radar"_s, 0xf04e},
    {u"radio_button_checked"_s, 0xe837},
    {u"radio_button_unchecked"_s, 0xe836},
    {u"rate_review"_s, 0xe560},
    {u"receipt"_s, 0xe8b0},
    {u"receipt_long"_s, 0xef6e},
    {u"refresh"_s, 0xe5d5},
    {u"remove_circle_outline"_s, 0xe15d},
    {u"remove_shopping_cart"_s, 0xe928},
    {u"replay"_s, 0xe042},
    {u"report_problem"_s, 0xe8b2},
    {u"restore"_s, 0xe8b3},
    {u"rocket_launch"_s, 0xeb9b},
    {u"route"_s, 0xeacd},
    {u"save"_s, 0xe161},
    {u"save_as"_s, 0xeb60},
    {u"schedule"_s, 0xe8b5},
    {u"science"_s, 0xea4b},
    {u"search"_s, 0xe8b6},
    {u"search_off"_s, 0xea76},
    {u"security"_s, 0xe32a},
    {u"send"_s, 0xe163},
    {u"sensors"_s, 0xe51e},
    {u"settings"_s, 0xe8b8},
    {u"settings_suggest"_s, 0xf05e},
    {u"shield"_s, 0xe9e0},
    {u"shop"_s, 0xe8c9},
    {u"shopping_bag"_s, 0xf1cc},
    {u"sms"_s, 0xe625},
    {u"south_west"_s, 0xf1e3},
    {u"speed"_s, 0xe9e4},
    {u"sticky_note_2"_s, 0xf1fc},
    {u"stop"_s, 0xe047},
    {u"store"_s, 0xe8d1},
    {u"storefront"_s, 0xea12},
    {u"summarize"_s, 0xf071},
    {u"support_agent"_s, 0xf0e2},
    {u"swap_horiz"_s, 0xe8d4},
    {u"swap_vert"_s, 0xe8d5},
    {u"sync"_s, 0xe627},
    {u"sync_problem"_s, 0xe629},
    {u"system_update_alt"_s, 0xe8d7},
    {u"tab"_s, 0xe8d8},
    {u"table_chart"_s, 0xe265},
    {u"table_view"_s, 0xf1be},
    {u"tag"_s, 0xe9ef},
    {u"task_alt"_s, 0xe2e6},
    {u"terminal"_s, 0xeb8e},
    {u"text_fields"_s, 0xe262},
    {u"thumb_up"_s, 0xe8dc},
    {u"timelapse"_s, 0xe422},
    {u"timer"_s, 0xe425},
    {u"timer_off"_s, 0xe426},
    {u"tips_and_updates"_s, 0xe79a},
    {u"title"_s, 0xe264},
    {u"today"_s, 0xe8df},
    {u"travel_explore"_s, 0xe2db},
    {u"trending_up"_s, 0xe8e5},
    {u"tune"_s, 0xe429},
    {u"two_wheeler"_s, 0xe9f9},
    {u"unarchive"_s, 0xe169},
    {u"upload"_s, 0xf09b},
    {u"upload_file"_s, 0xe9fc},
    {u"verified"_s, 0xef76},
    {u"verified_user"_s, 0xe8e8},
    {u"view_quilt"_s, 0xe8f1},
    {u"visibility"_s, 0xe8f4},
    {u"visibility_off"_s, 0xe8f5},
    {u"volume_off"_s, 0xe04f},
    {u"volume_up"_s, 0xe050},
    {u"vpn_key"_s, 0xe0da},
    {u"warehouse"_s, 0xebb8},
    {u"warning"_s, 0xe002},
    {u"warning_amber"_s, 0xf083},
    {u"webhook"_s, 0xeb92},
    {u"wifi_off"_s, 0xe648},
    {u"wrong_location"_s, 0xef78},
    };
    return table;
}

// Cuts at most one suffix: "local_shipping_rounded" (22 characters) loses 8 and becomes
// "local_shipping". A name with two suffixes keeps the inner one and is then not found in the
// table.
QString materialBaseName(const QString& name) {
    // The leading underscore and the final "d" matter: "error_outline" and "check_circle_outline"
    // are icons of their own and must pass through whole.
    for (const QString& suffix : {u"_rounded"_s, u"_outlined"_s})
        if (name.endsWith(suffix)) return name.chopped(suffix.size());
    return name;
}

// Draws one glyph as text, so the shape comes sharp from the font at whatever size is asked. The
// QIcon that receives an engine owns and deletes it.
class MaterialIconEngine : public QIconEngine {
public:
    // A right-to-left codepoint of 0 means the same glyph serves both directions. The main
    // codepoint is not checked here; the factories below turn 0 away before they construct an
    // engine.
    MaterialIconEngine(char32_t codepoint, std::function<quint32()> colour, char32_t rightToLeftCodepoint = 0)
        : codepoint_(codepoint), rightToLeftCodepoint_(rightToLeftCodepoint), colour_(std::move(colour)) {}

    // Mode and state are ignored, so a disabled or selected icon looks like a normal one unless
    // the colour callback itself answers differently.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // Cheap to ask on every paint, as the family is worked out once and then remembered.
        const QString family = materialIconFamily();
        // Without the bundled font the icon stays blank; going on would draw the codepoint in some
        // other font.
        if (family.isEmpty()) return;
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);  // never a fallback font's glyph
        // The shorter side sets the size, so the glyph keeps its proportions: a 40 by 24 rectangle
        // gives a 24 pixel glyph, centred by the alignment flag below.
        font.setPixelSize(qMin(rect.width(), rect.height()));
        // The painter belongs to the caller, so the font and pen set here are undone by the
        // restore at the end.
        painter->save();
        painter->setFont(font);
        // An empty callback means black, since calling an empty std::function throws. The value is
        // read as 0xAARRGGBB and fromRgba keeps its alpha, so 0x80FF0000 paints a half-transparent
        // red; QColor's plain QRgb constructor would make it opaque.
        painter->setPen(colour_ ? QColor::fromRgba(colour_()) : QColor(Qt::black));
        // Chosen as it paints, so a language switch turns the icon without rebuilding its view.
        const char32_t& glyph = rightToLeftCodepoint_ != 0 && QGuiApplication::isRightToLeft() ? rightToLeftCodepoint_
                                                                                              : codepoint_;
        // fromUcs4 turns the one codepoint into a string, and the count of 1 is needed because
        // there is no terminating zero behind it.
        painter->drawText(rect, int(Qt::AlignCenter), QString::fromUcs4(&glyph, 1));
        painter->restore();
    }

    // The same drawing at a scale of 1, so both ways of asking for a pixmap give the same picture.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Takes `size` as logical pixels and multiplies it by the scale for the real ones: 24 by 24 at
    // scale 2 allocates 48 by 48 and still paints into a 24 by 24 rectangle.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pixmap(size * scale);
        // A new pixmap has undefined contents. Starting from full transparency leaves alpha only
        // where the glyph is, which recolouring by alpha, as paintTintedIcon does, depends on.
        pixmap.fill(Qt::transparent);
        // Must come before the painter is opened: the painter takes the ratio over when it begins,
        // and that lets the rectangle below be given in logical pixels.
        pixmap.setDevicePixelRatio(scale);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    // QIcon calls this when a shared icon has to detach. The copy gets its own copy of the colour
    // callback, and all three fields must be passed on or the copy would lose its colour or its
    // right-to-left glyph.
    QIconEngine* clone() const override { return new MaterialIconEngine(codepoint_, colour_, rightToLeftCodepoint_); }

private:
    char32_t codepoint_;
    // 0 when the icon does not depend on the reading direction.
    char32_t rightToLeftCodepoint_;
    // Runs on every paint and is copied along with the engine, so whatever it refers to must
    // outlive every copy of the icon.
    std::function<quint32()> colour_;
};

}  // namespace

// value() returns the given 0 for a missing name and adds nothing to the table. "home_outlined" is
// looked up as "home" and gives 0xe88a.
char32_t materialIconCodepoint(const QString& name) { return materialCodepoints().value(materialBaseName(name), 0); }

// The order is that of the hash, so callers must not rely on it; sort the list where order
// matters.
QStringList materialIconNames() { return materialCodepoints().keys(); }

// Needs a running QGuiApplication, as font registration does.
QString materialIconFamily() {
    // The lambda runs once, on the first call, and its result is kept even when it is empty: a
    // failed load is not tried again in this process.
    static const QString family = [] {
        QFile file(u":/fonts/MaterialIcons-Regular.ttf"_s);
        if (!file.open(QIODevice::ReadOnly)) return QString();
        // Registration returns -1 for data Qt cannot use as a font, and the family list for -1 is
        // empty, so the check below covers that failure too.
        const QStringList families = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFontFromData(file.readAll()));
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

// The unknown name is turned away before the font is touched, so asking for one registers nothing.
QIcon materialIcon(const QString& name, std::function<quint32()> colour) {
    const char32_t codepoint = materialIconCodepoint(name);
    if (codepoint == 0) return {};
    // Registered with the first icon made, before its view lays out any text: a registration empties Qt's
    // font caches, and at the first paint it made every text drawn after it load its fonts again.
    materialIconFamily();
    // Ownership of the engine passes to the QIcon here.
    return QIcon(new MaterialIconEngine(codepoint, std::move(colour)));
}

// Both glyphs are resolved now and only the choice between them waits for the paint. With
// "arrow_back" and "arrow_forward" the engine holds 0xe5c4 and 0xe5c8 and shows the second while
// the application's layout runs right to left.
QIcon materialIconAlongReading(const QString& leftToRight, const QString& rightToLeft,
                               std::function<quint32()> colour) {
    const char32_t codepoint = materialIconCodepoint(leftToRight);
    const char32_t rightToLeftCodepoint = materialIconCodepoint(rightToLeft);
    // One unknown name is enough to refuse the pair. A right-to-left 0 let through would be taken
    // for "same glyph in both directions" and leave the arrow pointing the wrong way.
    if (codepoint == 0 || rightToLeftCodepoint == 0) return {};
    // Called for its registration alone, early for the same reason as in materialIcon.
    materialIconFamily();
    return QIcon(new MaterialIconEngine(codepoint, std::move(colour), rightToLeftCodepoint));
}

}  // namespace tarvo
