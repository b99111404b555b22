/*
 * Puts the navigation frame around a page and keeps it in step with the application's state. Each
 * watched value is copied into a member, mostly context_, and then asks for a rebuild; requests
 * are folded into one queued rebuild(), which refills the top, side and bottom hosts from those
 * members. The workspace and its page are created once and stay through the rebuilds. The pull-out
 * drawer lies outside the layout as an overlay, made on demand and thrown away on closing. The
 * bars and the drawer act on the frame through the ShellActions they are given.
 */
#include "shell/frame/main_layout.h"

#include "core/display/display_scale_dialog.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/line_haul_mode_notifier.h"
#include "core/localization/seller_mode_notifier.h"
#include "core/providers/app_update_notifier.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/interface_scale.h"
#include "core/theme/theme_in_force.h"
#include "features/auth/presentation/dialogs/change_password_dialog.h"
#include "features/auth/presentation/providers/auth_controller.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "features/support/presentation/widgets/tarvo_smart_assistant_sheet.h"
#include "features/support/presentation/widgets/platform_support_config_dialog.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/painted_area.h"
#include "shell/frame/bottom_bar_items.h"
#include "shell/frame/command_palette.h"
#include "shell/frame/secondary_drawer.h"
#include "shell/frame/shell_bottom_bar.h"
#include "shell/frame/shell_top_bar.h"
#include "shell/frame/sidebar_routes.h"
#include "shell/frame/window_shortcuts.h"
#include "shell/frame/workspace_view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

// Swaps whatever the host shows for the new content. A null content hides the host as well, so
// that it takes no room in the frame; this is how rebuild() removes a bar.
void replaceContent(QWidget* host, QWidget* content) {
    emptyLayout(host->layout());
    if (content) host->layout()->addWidget(content);
    host->setVisible(content != nullptr);
}

// The dimmed room beside the pull-out drawer; a press on it closes the drawer.
class DrawerScrim : public QWidget {
public:
    DrawerScrim(std::function<void()> onPressed, QWidget* parent) : QWidget(parent), onPressed_(std::move(onPressed)) {
        setObjectName(u"shell-drawer-scrim"_s);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor::fromRgba(AppPalette::scrim));
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        // The callback closes the drawer, which is this very widget. closeDrawer() leaves the
        // deletion to the event loop, so onPressed_ is still alive when the call returns.
        onPressed_();
    }

private:
    std::function<void()> onPressed_;
};

}  // namespace

MainLayout::MainLayout(QWidget* page, RouteTitle title, QString location, QWidget* parent)
    : ConsumerView(parent),
      title_(title),
      titlePair_(title.fixed),
      workspace_(nullptr),
      topBarHost_(Column{}.build()),
      sidebarHost_(Column{}.build()),
      sideLine_(new PaintedArea(
          [](QPainter& p, const QRectF& box) { p.fillRect(box, QColor::fromRgba(themeInForce().divider)); })),
      bottomBarHost_(Column{}.build()) {
    setObjectName(u"main-layout"_s);
    context_.location = location;
    sideLine_->setFixedWidth(1);
    // The live title has to be read before the workspace is created, because pageTitle() on the
    // next line uses titlePair_.
    if (title_.live) titlePair_ = read(*title_.live);
    workspace_ = new WorkspaceView(page, location, pageTitle(), [this](const QString& to) { actions().go(to); });
    Column{topBarHost_, Flex{1, Row{sidebarHost_, sideLine_, Flex{1, workspace_}}}, bottomBarHost_}.attachTo(this);

    // While the profile has no value, the context holds none either, and the frame is built as for
    // an unknown user. The company below is treated alike.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        context_.profile = profile.hasValue() ? profile.value() : std::nullopt;
        scheduleRebuild();
    });
    watch(currentShippingCompanyProvider, [this](const AsyncValue<std::optional<ShippingCompany>>& company) {
        context_.company = company.hasValue() ? company.value() : std::nullopt;
        scheduleRebuild();
    });
    watch(sellerModeProvider, [this](bool seller) {
        context_.sellerMode = seller;
        scheduleRebuild();
    });
    watch(lineHaulModeProvider, [this](bool lineHaul) {
        context_.lineHaul = lineHaul;
        scheduleRebuild();
    });
    watch(appUpdateProvider, [this](const AsyncValue<AppUpdateInfo>& update) {
        update_ = update.hasValue() ? std::optional(update.value()) : std::nullopt;
        scheduleRebuild();
    });
    if (title_.live) {
        watch(*title_.live, [this](const TitlePair& pair) {
            titlePair_ = pair;
            scheduleRebuild();
        });
    }
    // Called directly rather than queued, so the bars already exist when the constructor returns.
    rebuild();
}

// Needed besides hideEvent(): if the frame is destroyed while shown, the base class hides it after
// this part of the object is gone, and the override above it no longer runs.
MainLayout::~MainLayout() { WindowShortcuts::withdrawPalette(this); }

QWidget* MainLayout::page() const { return workspace_->page(); }

QString MainLayout::pageTitle() const { return trText(titlePair_.ar, titlePair_.en); }

// Divides by the interface scale, so the breakpoints count scaled units, not pixels: 1280 pixels
// at a scale of 1.25 give 1024, just wide, and 1200 give 960, narrow. With no window to measure,
// wideFrom itself stands in for the width.
qreal MainLayout::laidOutWidth() const {
    // Before the router places the frame it has no width yet: the window it will fill counts.
    const QWidget* window = width() > 0 ? this : QApplication::activeWindow();
    return (window ? window->width() : wideFrom) / interfaceScale();
}

bool MainLayout::wideForWidth() const { return laidOutWidth() >= wideFrom; }

// The returned functions are copied into buttons and closures that may outlive the frame. Each one
// holds a QPointer and does nothing once the frame is gone; a new action should keep to that.
ShellActions MainLayout::actions() {
    QPointer<MainLayout> self(this);
    ShellActions a;
    a.go = [self](const QString& to) {
        if (self) self->read(routerProvider)->go(to);
    };
    a.push = [self](const QString& to) {
        if (self) self->read(routerProvider)->push(to);
    };
    a.openPalette = [self] {
        if (self) self->openPalette();
    };
    a.openAssistant = [self] {
        if (self) showTarvoSmartAssistant(self, self->context_.profile ? std::optional(self->context_.roleText()) : std::nullopt);
    };
    a.openSupportSettings = [self] {
        if (self) showPlatformSupportConfigDialog(self);
    };
    a.openDisplayScale = [self] {
        if (self) launch(showDisplayScaleDialog(self), "Showing the display scale");
    };
    a.changePassword = [self] {
        if (self) launch(showChangePasswordDialog(self), "Changing the password");
    };
    a.signOut = [self] {
        if (!self) return;
        auto signingOut = self->read(authControllerProvider.notifier()).signOut();
        // The task is passed as a parameter, not captured: a coroutine keeps its parameters in its
        // own frame, whereas this temporary lambda is gone once the statement ends. Awaiting it
        // inside also drops the result, which leaves a plain Task<>.
        launch([](auto task) -> QCoro::Task<> { co_await std::move(task); }(std::move(signingOut)), "Signing out");
    };
    a.openDrawer = [self] {
        if (self) self->openDrawer();
    };
    a.closeDrawer = [self] {
        if (self) self->closeDrawer();
    };
    return a;
}

void MainLayout::openPalette() {
    launch(showAppCommandPalette(this, context_.role()), "Showing the command palette");
}

void MainLayout::retranslateUi() { scheduleRebuild(); }

void MainLayout::scheduleRebuild() {
    // Several changes arriving before the event loop runs, say profile, company and seller mode,
    // lead to a single rebuild that sees all of them.
    if (rebuildPending_) return;
    rebuildPending_ = true;
    // After the change that asked for it: the parts it replaces may be the ones reporting it.
    QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
}

void MainLayout::rebuild() {
    // Cleared first, so that a change reported while the rebuild is running queues another one
    // instead of being swallowed.
    rebuildPending_ = false;
    context_.english = AppLocaleRegistry::isEn();
    const bool courier = context_.hasRole({UserRole::courier});
    wide_ = wideForWidth();
    broad_ = laidOutWidth() >= broadSidebarFrom;
    workspace_->setTabsAllowed(wide_ && !courier);
    // An open drawer is made again with the frame (a language switch leaves it open), unless it has gone wide.
    const bool drawerWasOpen = drawer_ != nullptr;
    // Comes before the early returns below, so neither a courier's frame nor a wide one keeps a
    // drawer from the earlier state.
    closeDrawer();
    // A courier gets the page alone: all three hosts are emptied and nothing else is built. wide_
    // and broad_ are already up to date, which resizeEvent() relies on.
    if (courier) {
        replaceContent(topBarHost_, nullptr);
        replaceContent(sidebarHost_, nullptr);
        replaceContent(bottomBarHost_, nullptr);
        sideLine_->hide();
        return;
    }
    const ShellActions shellActions = actions();
    // Stays empty in the narrow form, where the sections are not worked out here.
    std::optional<SidebarTrail> trail;
    if (wide_) {
        trail = activeSidebarTrail(sidebarSections({.hasCompany = context_.company.has_value(),
                                                    .english = context_.english,
                                                    .profile = context_.profile,
                                                    .lineHaul = context_.lineHaul,
                                                    .sellerMode = context_.sellerMode}),
                                   context_.location, context_.roleText());
    }
    replaceContent(topBarHost_,
                   buildShellTopBar(context_, shellActions, {.pageTitle = pageTitle(), .trail = trail, .update = update_},
                                    wide_));
    if (wide_) {
        auto* sidebar = new SecondaryDrawer(context_, shellActions, SecondaryDrawer::Form::sidebar);
        sidebar->setFixedWidth(broad_ ? broadSidebarWidth : sidebarWidth);
        replaceContent(sidebarHost_, sidebar);
        sideLine_->show();
        replaceContent(bottomBarHost_, nullptr);
        return;
    }
    replaceContent(sidebarHost_, nullptr);
    sideLine_->hide();
    const QList<NavItem> items = bottomBarItems(context_.profile, context_.company.has_value(), context_.sellerMode,
                                                context_.english);
    replaceContent(bottomBarHost_,
                   buildShellBottomBar(items, selectedBottomBarIndex(items, context_.location),
                                       [this, shellActions](const NavItem& item) {
                                           // The item carrying moreItemRoute is not a page to go
                                           // to; it opens the drawer.
                                           if (item.route == moreItemRoute) openDrawer();
                                           else shellActions.go(item.route);
                                       }));
    if (drawerWasOpen) openDrawer();
}

void MainLayout::openDrawer() {
    // Does nothing when a drawer is already open, or when the frame is wide and shows the sidebar
    // instead.
    if (drawer_ || wide_) return;
    // The scrim is a child of the frame but not part of its layout, so it is sized by hand and
    // raised above the bars. The column is a child of the scrim and disappears with it.
    auto* scrim = new DrawerScrim([this] { closeDrawer(); }, this);
    drawer_ = scrim;
    auto* column = new SecondaryDrawer(context_, actions(), SecondaryDrawer::Form::drawer, scrim);
    scrim->setGeometry(rect());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Placed at the start side: in a right-to-left frame 400 wide the column begins at 400 - 280 =
    // 120, otherwise at 0.
    column->setGeometry(rtl ? width() - drawerWidth : 0, 0, drawerWidth, height());
    scrim->show();
    scrim->raise();
}

void MainLayout::closeDrawer() {
    if (!drawer_) return;
    drawer_->hide();
    drawer_->setParent(nullptr);  // it may hold the button whose press closes it
    drawer_->deleteLater();
    // Cleared by hand, because the QPointer would stay set until the deferred deletion.
    // isDrawerOpen() is false at once, and openDrawer() can make a new drawer straight away.
    drawer_ = nullptr;
}

void MainLayout::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    // Only crossing a breakpoint needs new bars. Going from 1100 to 1300 merely stretches the
    // layout; reaching 1440 widens the sidebar and asks for a rebuild.
    if (wideForWidth() != wide_ || (laidOutWidth() >= broadSidebarFrom) != broad_) scheduleRebuild();
    // The drawer's geometry was fixed when it opened and would no longer fit. The queued rebuild
    // runs after this, finds no drawer, and so does not bring it back.
    if (drawer_) closeDrawer();
}

void MainLayout::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    // The palette is on offer only between showing and hiding, so a frame that is kept but hidden
    // does not answer the shortcut.
    WindowShortcuts::offerPalette(this, [self = QPointer<MainLayout>(this)] {
        if (self) self->openPalette();
    });
}

void MainLayout::hideEvent(QHideEvent* event) {
    WindowShortcuts::withdrawPalette(this);
    ConsumerView::hideEvent(event);
}

}  // namespace tarvo
