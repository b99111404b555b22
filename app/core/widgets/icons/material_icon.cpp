#include "core/widgets/icons/material_icon.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtGui/QFontDatabase>
#include <QtGui/QIcon>
#include <QtGui/QIconEngine>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

// Codepoints as the font package's own name table gives them.
const QHash<QString, char32_t>& materialCodepoints() {
    static const QHash<QString, char32_t> table{
    {u"account_balance"_s, 0xe84f},
    {u"account_balance_wallet"_s, 0xe850},
    {u"account_tree"_s, 0xe97a},
    {u"add_box"_s, 0xe146},
    {u"add_comment"_s, 0xe266},
    {u"add_location"_s, 0xe567},
    {u"admin_panel_settings"_s, 0xef3d},
    {u"alt_route"_s, 0xf184},
    {u"analytics"_s, 0xef3e},
    {u"apartment"_s, 0xea40},
    {u"arrow_downward"_s, 0xe5db},
    {u"arrow_upward"_s, 0xe5d8},
    {u"assignment_return"_s, 0xe860},
    {u"assignment_returned"_s, 0xe861},
    {u"auto_awesome"_s, 0xe65f},
    {u"auto_fix_high"_s, 0xe663},
    {u"badge"_s, 0xea67},
    {u"broken_image"_s, 0xe3ad},
    {u"bug_report"_s, 0xe868},
    {u"business"_s, 0xe0af},
    {u"calendar_today"_s, 0xe935},
    {u"chat"_s, 0xe0b7},
    {u"check_circle"_s, 0xe86c},
    {u"checklist"_s, 0xe6b1},
    {u"chevron_left"_s, 0xe5cb},
    {u"chevron_right"_s, 0xe5cc},
    {u"content_paste"_s, 0xe14f},
    {u"crop_square"_s, 0xe3c6},
    {u"dashboard"_s, 0xe871},
    {u"dashboard_customize"_s, 0xe99b},
    {u"date_range"_s, 0xe916},
    {u"delete"_s, 0xe872},
    {u"delete_sweep"_s, 0xe16c},
    {u"delivery_dining"_s, 0xea72},
    {u"design_services"_s, 0xf10a},
    {u"drag_indicator"_s, 0xe945},
    {u"fact_check"_s, 0xf0c5},
    {u"filter_9_plus"_s, 0xe3da},
    {u"filter_alt"_s, 0xef4f},
    {u"fingerprint"_s, 0xe90d},
    {u"folder"_s, 0xe2c7},
    {u"format_bold"_s, 0xe238},
    {u"format_size"_s, 0xe245},
    {u"forum"_s, 0xe0bf},
    {u"handshake"_s, 0xebcb},
    {u"history"_s, 0xe889},
    {u"home"_s, 0xe88a},
    {u"horizontal_rule"_s, 0xf108},
    {u"image"_s, 0xe3f4},
    {u"image_not_supported"_s, 0xf116},
    {u"info"_s, 0xe88e},
    {u"install_mobile"_s, 0xeb72},
    {u"integration_instructions"_s, 0xef54},
    {u"inventory"_s, 0xe179},
    {u"inventory_2"_s, 0xe1a1},
    {u"keyboard_control"_s, 0xe5d3},
    {u"language"_s, 0xe894},
    {u"lightbulb_outline"_s, 0xe90f},
    {u"local_shipping"_s, 0xe558},
    {u"location_city"_s, 0xe7f1},
    {u"location_on"_s, 0xe0c8},
    {u"lock_reset"_s, 0xeade},
    {u"logout"_s, 0xe9ba},
    {u"manage_accounts"_s, 0xf02e},
    {u"manage_search"_s, 0xf02f},
    {u"map"_s, 0xe55b},
    {u"menu_book"_s, 0xea19},
    {u"message"_s, 0xe0c9},
    {u"monetization_on"_s, 0xe263},
    {u"move_to_inbox"_s, 0xe168},
    {u"my_location"_s, 0xe55c},
    {u"new_releases"_s, 0xe031},
    {u"notes"_s, 0xe26c},
    {u"notifications"_s, 0xe7f4},
    {u"ondemand_video"_s, 0xe63a},
    {u"open_in_new"_s, 0xe89e},
    {u"palette"_s, 0xe40a},
    {u"payments"_s, 0xef63},
    {u"pending_actions"_s, 0xf1bb},
    {u"people"_s, 0xe7fb},
    {u"people_alt"_s, 0xea21},
    {u"percent"_s, 0xeb58},
    {u"person"_s, 0xe7fd},
    {u"person_search"_s, 0xf106},
    {u"phone"_s, 0xe0cd},
    {u"photo_camera"_s, 0xe412},
    {u"pin"_s, 0xf045},
    {u"place"_s, 0xe55f},
    {u"price_change"_s, 0xf04a},
    {u"print"_s, 0xe8ad},
    {u"privacy_tip"_s, 0xf0dc},
    {u"qr_code_2"_s, 0xe00a},
    {u"qr_code_scanner"_s, 0xf206},
    {u"query_stats"_s, 0xe4fc},
    {u"radar"_s, 0xf04e},
    {u"rate_review"_s, 0xe560},
    {u"receipt_long"_s, 0xef6e},
    {u"report_problem"_s, 0xe8b2},
    {u"route"_s, 0xeacd},
    {u"save"_s, 0xe161},
    {u"save_as"_s, 0xeb60},
    {u"schedule"_s, 0xe8b5},
    {u"science"_s, 0xea4b},
    {u"search"_s, 0xe8b6},
    {u"search_off"_s, 0xea76},
    {u"security"_s, 0xe32a},
    {u"settings"_s, 0xe8b8},
    {u"shopping_bag"_s, 0xf1cc},
    {u"store"_s, 0xe8d1},
    {u"storefront"_s, 0xea12},
    {u"summarize"_s, 0xf071},
    {u"support_agent"_s, 0xf0e2},
    {u"swap_horiz"_s, 0xe8d4},
    {u"system_update_alt"_s, 0xe8d7},
    {u"table_chart"_s, 0xe265},
    {u"table_view"_s, 0xf1be},
    {u"tag"_s, 0xe9ef},
    {u"text_fields"_s, 0xe262},
    {u"today"_s, 0xe8df},
    {u"travel_explore"_s, 0xe2db},
    {u"tune"_s, 0xe429},
    {u"upload_file"_s, 0xe9fc},
    {u"verified_user"_s, 0xe8e8},
    {u"warehouse"_s, 0xebb8},
    {u"warning"_s, 0xe002},
    };
    return table;
}

QString materialBaseName(const QString& name) {
    for (const QString& suffix : {u"_rounded"_s, u"_outlined"_s})
        if (name.endsWith(suffix)) return name.chopped(suffix.size());
    return name;
}

class MaterialIconEngine : public QIconEngine {
public:
    MaterialIconEngine(char32_t codepoint, std::function<quint32()> colour)
        : codepoint_(codepoint), colour_(std::move(colour)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const QString family = materialIconFamily();
        if (family.isEmpty()) return;
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);  // never a fallback font's glyph
        font.setPixelSize(qMin(rect.width(), rect.height()));
        painter->save();
        painter->setFont(font);
        painter->setPen(colour_ ? QColor::fromRgba(colour_()) : QColor(Qt::black));
        painter->drawText(rect, int(Qt::AlignCenter), QString::fromUcs4(&codepoint_, 1));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        pixmap.setDevicePixelRatio(scale);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new MaterialIconEngine(codepoint_, colour_); }

private:
    char32_t codepoint_;
    std::function<quint32()> colour_;
};

}  // namespace

char32_t materialIconCodepoint(const QString& name) { return materialCodepoints().value(materialBaseName(name), 0); }

QStringList materialIconNames() { return materialCodepoints().keys(); }

QString materialIconFamily() {
    static const QString family = [] {
        QFile file(u":/fonts/MaterialIcons-Regular.ttf"_s);
        if (!file.open(QIODevice::ReadOnly)) return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFontFromData(file.readAll()));
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

QIcon materialIcon(const QString& name, std::function<quint32()> colour) {
    const char32_t codepoint = materialIconCodepoint(name);
    if (codepoint == 0) return {};
    return QIcon(new MaterialIconEngine(codepoint, std::move(colour)));
}

}  // namespace tarvo
