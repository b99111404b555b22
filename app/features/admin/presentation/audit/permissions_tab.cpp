/*
 * Shows role permissions as cards that open on their switches, and sends a turned switch to the
 * backend. Rows flow from rolePermissionsProvider into rows_, and showGroups rebuilds the cards
 * from rows_ and expanded_. A click runs the other way, through change to the controller, and
 * moves no switch itself: the new state arrives with the next rows. The controller's loading state
 * comes in separately as busy_, which showBusy applies to the present switches without a rebuild.
 */
#include "features/admin/presentation/audit/permissions_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/audit/audit_texts.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <chrono>

namespace tarvo {

namespace {

// One width for all switches, so that wrapped rows line up in columns whatever the length of the
// labels.
constexpr int toggleWidth = 300;
constexpr int toggleIconSize = 18;
// Tint of a switch that is on: the primary colour at 8% for the fill and 35% for the border, so
// the text stays readable on it.
constexpr qreal onFillOpacity = 0.08;
constexpr qreal onBorderOpacity = 0.35;
constexpr std::chrono::seconds permissionSnackTime{4};

// One permission switch: its label and state, and the switch, which never changes by itself.
class PermissionToggle : public View {
public:
    // The state is fixed for the life of the widget. A changed permission gets a new
    // PermissionToggle when showGroups rebuilds the cards.
    PermissionToggle(const QString& permission, bool on, std::function<void(bool)> onChange) : on_(on) {
        setObjectName(u"permission-"_s + permission);
        setFixedWidth(toggleWidth);
        // A function and not a colour value, so the theme can be asked again when it changes. The
        // state is captured by value because the function outlives the constructor.
        const auto tint = [on] { return on ? themeInForce().scheme.primary : AppColors::textSubOn(); };
        auto* icon =
            new TintedIconView(materialIcon(on ? u"verified_user"_s : u"lock"_s, tint), toggleIconSize, tint);
        label_ = new ThemedText(
            u"permission-label"_s,
            [on] {
                TextStyle style = AppType::label().withColor(on ? AppColors::textOn() : AppColors::textSubOn());
                style.fontSize = 12;
                style.fontWeight = 700;
                return style;
            },
            2);
        toggle_ = withKey(new QCheckBox, u"permission-switch"_s);
        toggle_->setChecked(on);
        // Listens to clicked and not toggled: setChecked does not emit clicked, so putting the
        // state back below cannot call this handler again. Qt has already flipped the box by now.
        // With on_ true, a click arrives with wanted false, the box returns to checked, and
        // onChange gets false.
        connect(toggle_, &QCheckBox::clicked, this, [this, onChange = std::move(onChange)](bool wanted) {
            // Shown as the backend has it until the backend accepts the change and the list is read again.
            toggle_->setChecked(on_);
            onChange(wanted);
        });
        Row{Align{Qt::AlignVCenter, icon}, Flex{1, label_}, Align{Qt::AlignVCenter, toggle_}}
            .spacing(AppSpace::s8)
            .padding(AppSpace::s10, AppSpace::s8)
            .attachTo(this);
        // Must be set before retranslateUi, which looks the label up by this key. label_ and
        // toggle_ must exist by then too.
        permission_ = permission;
        retranslateUi();
    }
    QCheckBox* toggle() const { return toggle_; }

protected:
    // The check box has no text of its own, so it takes the label's text as its accessible name.
    // Both are set together to stay in the same language.
    void retranslateUi() override {
        label_->setText(permissionLabel(permission_));
        toggle_->setAccessibleName(label_->text());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const quint32 primary = themeInForce().scheme.primary;
        // The colours are read at each paint, so a repaint is enough to follow a change of theme.
        p.setPen(QPen(QColor::fromRgba(on_ ? color_space::withOpacity(primary, onBorderOpacity) : AppColors::borderColor()), 1));
        p.setBrush(QColor::fromRgba(on_ ? color_space::withOpacity(primary, onFillOpacity) : AppColors::cardSurface()));
        // The half-pixel inset keeps the one-pixel border inside the widget and sharp. At 300 wide
        // the line runs from 0.5 to 299.5, and its stroke covers 0 to 300.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
    }

private:
    // The state the last rows gave, to which the box is reset after a click.
    bool on_;
    QString permission_;
    ThemedText* label_;
    QCheckBox* toggle_;
};

}  // namespace

PermissionsTab::PermissionsTab(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"permissions-tab"_s);
    // Made before the view below, whose show callback fills it through showGroups.
    groups_ = withKey(new RebuiltRegion, u"permission-groups"_s);
    // The stretch takes up the spare height, so a few cards stay at the top and do not spread out.
    auto* body = withKey(new AppPageBody(Column{groups_, Stretch{}}.build(), AppPageBody::fullWidth),
                         u"permissions-body"_s);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    Column{new AsyncValueView(
               rolePermissionsProvider, body,
               {.show =
                    [this](const QList<Json>& rows) {
                        // Kept so that opening a card or changing the language can rebuild from
                        // the same rows without reading them again.
                        rows_ = rows;
                        showGroups();
                    },
                .isEmpty = [](const QList<Json>& rows) { return rows.isEmpty(); },
                .empty = {.title = bilingual(u"مفيش صلاحيات متسجلة"_s, u"No recorded permissions"_s)},
                .loading = bilingual(u"جاري تحميل الصلاحيات"_s, u"Loading permissions"_s),
                .errorPrefix = bilingual(u"مقدرناش نحمل الصلاحيات: "_s, u"Could not load the permissions: "_s)},
               nullptr, container())}
        .attachTo(this);
    // The whole controller is watched and not just this tab's own change, so another action
    // running on it blocks the switches too.
    watch(advancedOperationsControllerProvider, [this](const AdvancedOperationsController::State& state) {
        busy_ = state.isLoading();
        showBusy();
    });
}

// Titles and counts are set as finished text, so a new language needs the cards built again.
// Before the first rows arrive this only builds an empty column.
void PermissionsTab::retranslateUi() { showGroups(); }

// Open cards are remembered by role code and not by position or widget, so they stay open when new
// rows arrive or the order changes.
void PermissionsTab::toggleRole(const QString& role) {
    if (expanded_.contains(role))
        expanded_.remove(role);
    else
        expanded_.insert(role);
    showGroups();
}

// Rebuilds all cards from the kept state. Anything that must outlast a rebuild belongs in a
// member, as the widgets made here are replaced each time.
void PermissionsTab::showGroups() {
    // The old check boxes belong to the content about to be replaced, so the list starts again
    // with the new ones.
    switches_.clear();
    std::vector<LayoutItem> cards;
    for (const PermissionGroup& group : groupRolePermissions(rows_)) {
        const bool open = expanded_.contains(group.role);
        auto* title = new ThemedText(u"permission-role"_s, [] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontWeight = 700;
            return style;
        });
        title->setText(roleLabel(group.role));
        auto* count = new ThemedText(u"permission-count"_s, [] { return AppType::secondary(); });
        count->setText(permissionCountText(group.rows.size()));
        auto* header =
            Row{Align{Qt::AlignVCenter,
                      new TintedIconView(materialIcon(u"admin_panel_settings"_s, [] { return AppPalette::blue600; }), 22,
                                         [] { return AppPalette::blue600; })},
                Flex{1, Column{title, count}.spacing(AppSpace::s2)},
                Align{Qt::AlignVCenter,
                      new TintedIconView(materialIcon(open ? u"expand_less"_s : u"expand_more"_s,
                                                      [] { return AppColors::textSubOn(); }),
                                         20, [] { return AppColors::textSubOn(); })}}
                .spacing(AppSpace::s12)
                .padding(AppSpace::s12, AppSpace::s10)
                .build();
        header->setObjectName(u"permission-group-header"_s);
        header->setAccessibleName(roleLabel(group.role));
        // The role is copied into the handler, because the groups are gone once this method
        // returns while the header can still be tapped.
        tapToOpen(header, [this, role = group.role] { toggleRole(role); });
        std::vector<LayoutItem> parts{header};
        // Closed cards make no switches at all, so switches_ holds only those of open cards.
        if (open) {
            std::vector<LayoutItem> toggles;
            for (const Json& row : group.rows) {
                const QString permission = anyTextField(presentField(row, "permission")).value_or(QString());
                // The role and permission are copied for the same reason as in the header. The
                // handler starts the change and returns at once, without waiting for the backend.
                auto* toggle = new PermissionToggle(permission, permissionEnabled(row),
                                                    [this, role = group.role, permission](bool wanted) {
                                                        launch(change(role, permission, wanted), "Changing a permission");
                                                    });
                switches_ << toggle->toggle();
                toggles.emplace_back(toggle);
            }
            parts.emplace_back(Wrap{std::move(toggles)}.spacing(AppSpace::s8, AppSpace::s8).padding(
                QMargins(AppSpace::s12, 0, AppSpace::s12, AppSpace::s12)));
        }
        // The role is part of the key, which tells the cards apart.
        auto* card = withKey(new AppSectionCard(Column{std::move(parts)}.build()), u"permission-group-"_s + group.role);
        card->setContentPadding(QMargins(AppSpace::s4, AppSpace::s4, AppSpace::s4, AppSpace::s4));
        cards.emplace_back(card);
    }
    groups_->setContent(Column{std::move(cards)}.spacing(AppSpace::s10).build());
    // New check boxes start enabled, so the busy state must be applied again. Otherwise a card
    // opened while an action runs would offer live switches.
    showBusy();
}

void PermissionsTab::showBusy() {
    // as_const keeps the loop from detaching the list. The pointers are guarded, so a check box
    // destroyed in the meantime reads as null and is skipped.
    for (const QPointer<QCheckBox>& toggle : std::as_const(switches_))
        if (toggle) toggle->setEnabled(!busy_);
}

// The strings are taken by value because the coroutine needs them after its caller has returned;
// references could dangle across the wait.
QCoro::Task<> PermissionsTab::change(QString role, QString permission, bool enabled) {
    // A click that comes while an action runs is dropped and not queued. busy_ is not set here but
    // follows the controller's state through the watch in the constructor.
    if (busy_) co_return;
    // The tab may be destroyed during the wait. After co_await, no member may be touched until
    // this pointer has been tested.
    QPointer self(this);
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    const ActionOutcome<> outcome = co_await controller.updateRolePermission(role, permission, enabled);
    if (!self) co_return;
    // Success only shows a message. The switch keeps its old state until the provider delivers the
    // new rows, and a failure leaves it as it was.
    if (outcome)
        AppSnackbars::show(this, trText(u"تم تحديث الصلاحية"_s, u"Permission updated"_s), AppFeedbackKind::success,
                           permissionSnackTime);
    else
        AppSnackbars::show(this, friendlyErrorMessage(outcome.error()), AppFeedbackKind::error, permissionSnackTime);
}

}  // namespace tarvo
