/*
 * Shows the state of the company's WhatsApp session and offers the action that fits it. The
 * constructor builds the badge, the subtitle, a region for detail lines and both buttons once;
 * show() then updates them from a session state. The text bindings read status_ and subtitleText_,
 * so show() stores these before it writes the texts. The card keeps copies of both actions,
 * because it takes them off the buttons while a press must do nothing and puts them back later.
 */
#include "features/admin/presentation/whatsapp/whatsapp_session_status_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/whatsapp/whatsapp_gateway_session.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int markTile = 44;
// Opacity of the green behind the mark; the icon on top uses the same green in full.
constexpr qreal markFill = 0.12;
// Opacity of the connect button's green while it is disabled. The white label is left at full
// strength.
constexpr qreal disabledGreen = 0.45;

QWidget* whatsAppMark() {
    auto* tile = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppPalette::whatsAppGreen, markFill),
                               .radius = AppRadius::rMedium};
    });
    tile->setFixedSize(markTile, markTile);
    Center{whatsAppIcon(u"chat"_s, 24, [] { return AppPalette::whatsAppGreen; })}.attachTo(tile);
    return tile;
}

// The colour is a function and not a value, so the style lambda can ask for it again whenever it
// runs. It is captured by copy because the lambda outlives this call. Without a colour the line
// takes the secondary text colour.
QWidget* statusLine(const QString& key, QWidget* lead, TextSource text, std::function<quint32()> colour = {}) {
    // An empty std::function would throw when called, so the default is filled in before the style
    // captures it.
    if (!colour) colour = [] { return AppColors::textSubOn(); };
    return Row{Align{Qt::AlignVCenter, lead},
               Flex{1, whatsAppText(key, [colour] { return AppType::body().withColor(colour()); }, std::move(text), 2)}}
        .spacing(AppSpace::s8)
        .build();
}

}  // namespace

// A status that is neither connected nor connecting, including one this code does not know, reads
// as not connected. whatsAppStatusBadgeKind() has the same branches; a new status has to be added
// to both, or the badge's text and colour disagree.
QString whatsAppStatusBadgeLabel(const QString& status) {
    if (status == whatsapp_status::connected) return trText(u"متصل"_s, u"Connected"_s);
    if (status == whatsapp_status::connecting) return trText(u"جاري الاتصال"_s, u"Connecting"_s);
    return trText(u"غير متصل"_s, u"Not connected"_s);
}

AppStatusKind whatsAppStatusBadgeKind(const QString& status) {
    if (status == whatsapp_status::connected) return AppStatusKind::success;
    if (status == whatsapp_status::connecting) return AppStatusKind::warning;
    return AppStatusKind::neutral;
}

// Each action is copied into its member and then moved into its button. The copy has to come
// first, which holds because the members are initialised before the body runs.
WhatsAppSessionStatusCard::WhatsAppSessionStatusCard(std::function<void()> connect, std::function<void()> disconnect,
                                                     QWidget* parent)
    : AppSectionCard(nullptr, parent),
      connectAction_(connect),
      disconnectAction_(disconnect),
      badge_(withKey(new AppStatusChip, u"whatsapp-status-badge"_s)),
      subtitle_(new ThemedText(u"whatsapp-status-subtitle"_s, [] { return AppType::secondary(); }, 2)),
      lines_(new RebuiltRegion) {
    setObjectName(u"whatsapp-status-card"_s);
    // The getter reads status_ when it runs, so a later run gives the label of the current status
    // and not the one at construction.
    bindText(badge_, &AppStatusChip::setLabel, [this] { return whatsAppStatusBadgeLabel(status_); });
    // subtitleText_ starts as a function that returns nothing, so this binding can run before the
    // first show() and yields an empty text.
    bindText(subtitle_, &ThemedText::setText, [this] { return subtitleText_().value_or(QString()); });
    connect_ = withKey(new AppButton(QString(), std::move(connect), AppButtonVariant::primary), u"whatsapp-connect"_s);
    // The same choice of label is made again at the end of show(). A change of wording has to be
    // made in both places.
    bindText(connect_, [this] {
        return status_ == whatsapp_status::connecting ? trText(u"جاري تجهيز QR..."_s, u"Preparing QR..."_s)
                                                      : trText(u"ربط واتساب بالـ QR"_s, u"Link WhatsApp with QR"_s);
    });
    // The look starts from the primary variant and replaces its colours, so what is not set here
    // still follows the variant.
    connect_->setLook([] {
        ButtonLook look = appButtonLook(AppButtonVariant::primary, false);
        look.background = AppPalette::whatsAppGreen;
        look.foreground = AppPalette::white;
        look.disabledBackground = color_space::withOpacity(AppPalette::whatsAppGreen, disabledGreen);
        look.disabledForeground = AppPalette::white;
        return look;
    });
    connect_->setIcon(materialIcon(u"link"_s, [] { return AppPalette::white; }));
    connect_->setExpand(true);
    disconnect_ = withKey(new AppButton(QString(), std::move(disconnect), AppButtonVariant::secondary),
                          u"whatsapp-disconnect"_s);
    bindText(disconnect_, u"قطع الاتصال"_s, u"Disconnect"_s);
    // A red outline and label mark the destructive choice. The background stays that of the
    // secondary variant.
    disconnect_->setLook([] {
        ButtonLook look = appButtonLook(AppButtonVariant::secondary, false);
        look.foreground = AppPalette::red500;
        look.border = AppPalette::red500;
        return look;
    });
    disconnect_->setIcon(materialIcon(u"link_off"_s, [] { return AppPalette::red500; }));
    disconnect_->setExpand(true);
    auto* title = whatsAppTitle(u"whatsapp-status-title"_s, bilingual(u"ربط واتساب الشركة"_s, u"Company WhatsApp Link"_s));
    // Both buttons are in the column; show() hides one of them, so a single button is seen at a
    // time.
    setChild(Column{Row{whatsAppMark(), Flex{1, Column{title, subtitle_}.spacing(AppSpace::s2)},
                        Align{Qt::AlignVCenter, badge_}}
                        .spacing(AppSpace::s12),
                    new ThemeDivider, lines_, connect_, disconnect_}
                 .spacing(AppSpace::s12)
                 .build());
    setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
}

// Brings the whole card in line with the given state and can be called again for any change. The
// order matters at the start: status_ and subtitleText_ are stored first, since the texts are
// worked out from them.
void WhatsAppSessionStatusCard::show(const WhatsAppSessionState& state, const std::optional<QString>& companyName) {
    status_ = state.status;
    badge_->setLabel(whatsAppStatusBadgeLabel(status_));
    badge_->setKind(whatsAppStatusBadgeKind(status_));
    // The names are captured by copy because the function is kept in a member and runs again after
    // state has gone out of reach.
    subtitleText_ = [botName = state.botName, companyName] { return whatsAppStatusSubtitle(botName, companyName); };
    subtitle_->setText(subtitleText_().value_or(QString()));
    // Without a bot or company line to show, the subtitle is hidden and not left as an empty row.
    subtitle_->setVisible(subtitleText_().has_value());

    const bool connected = status_ == whatsapp_status::connected;
    const bool connecting = status_ == whatsapp_status::connecting;
    // The number is shown for a connected session alone. A number still held in the state while
    // connecting is left out, whereas the last update is shown for any status.
    const std::optional<QString> phone = connected ? state.phoneNumber : std::nullopt;
    const std::optional<QDateTime> lastUpdate = state.lastUpdate;
    // With no line to show the region is cleared instead of being given an empty column. A
    // disconnected session with a last update still gets that one line.
    if (!phone && !lastUpdate && !connecting) {
        lines_->clear();
    } else {
        // The lambda is called on the spot, so capturing by reference is fine here. The text
        // functions inside it live on in the widgets and therefore copy phone and lastUpdate.
        lines_->setContent([&] {
            std::vector<LayoutItem> lines;
            if (phone)
                lines.emplace_back(statusLine(u"whatsapp-linked-number"_s, whatsAppIcon(u"phone"_s, 18),
                                              [phone] { return whatsAppLinkedNumberLine(*phone); }));
            if (lastUpdate)
                lines.emplace_back(statusLine(u"whatsapp-last-update"_s, whatsAppIcon(u"schedule"_s, 18),
                                              [lastUpdate] { return whatsAppLastUpdateLine(*lastUpdate); }));
            if (connecting)
                lines.emplace_back(statusLine(
                    u"whatsapp-waiting-scan"_s, whatsAppSpinner(14, AppPalette::amber500),
                    bilingual(u"في انتظار مسح QR من واتساب..."_s, u"Waiting for the QR scan from WhatsApp..."_s),
                    [] { return AppPalette::amber500; }));
            return Column{std::move(lines)}.spacing(AppSpace::s8).build();
        }());
    }

    connect_->setVisible(!connected);
    disconnect_->setVisible(connected);
    connect_->setText(connecting ? trText(u"جاري تجهيز QR..."_s, u"Preparing QR..."_s)
                                 : trText(u"ربط واتساب بالـ QR"_s, u"Link WhatsApp with QR"_s));
    // While connected, busy belongs to the disconnect button's side, so the hidden connect button
    // is not set loading.
    connect_->setLoading(state.busy && !connected);
    // An empty action makes a press do nothing. While connecting the button stays visible with the
    // "Preparing QR..." text but has no action, even if busy is false; once the session is idle
    // and not connecting, the kept copy is put back.
    connect_->setOnPressed(state.busy || connecting ? nullptr : connectAction_);
    disconnect_->setOnPressed(state.busy ? nullptr : disconnectAction_);
}

}  // namespace tarvo
