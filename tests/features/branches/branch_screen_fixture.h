#pragma once

#include "features/branches/branch_workspace_fixture.h"

#include "core/localization/app_locale_registry.h"
#include "core/router/router_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/text/clamped_text.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/language_change.h"
#include "support/blank_routes.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QApplication>
#include <memory>

namespace tarvo {

// A branch page over the fake backend, in a root scope where the given profile is signed in and a
// router of blank pages follows where the page sends the user.
class BranchScreenTest : public BranchWorkspaceTest {
protected:
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(
        RouterConfig{.routes = blankRoutes({"/branches", "/branches/:id/:tab", "/"})});
    std::unique_ptr<ProviderScope> scope_;
    std::unique_ptr<QWidget> page_;

    void TearDown() override {
        page_.reset();
        scope_.reset();
        AppLocaleRegistry::update(u"ar"_s);
        applyLanguageChange(Qt::RightToLeft);
        BranchWorkspaceTest::TearDown();
    }

    // A fresh root scope with the router and these overrides; the page shown before is closed first.
    ProviderContainer& enterScope(std::vector<ProviderOverride> overrides) {
        page_.reset();
        scope_.reset();
        overrides.push_back(routerProvider.overrideWithValue(router));
        scope_ = std::make_unique<ProviderScope>(std::move(overrides));
        return scope_->container();
    }
    ProviderContainer& signInAs(std::optional<UserProfile> profile, std::vector<ProviderOverride> more = {}) {
        more.push_back(userProfileProvider.overrideWithValue(std::move(profile)));
        return enterScope(std::move(more));
    }
    ProviderContainer& root() { return scope_->container(); }

    template <typename W>
    W& show(W* page, QSize size = {1100, 900}) {
        page_.reset(page);
        page->resize(size);
        page->show();
        return *page;
    }

    QString lastSnack() const {
        const QList<SnackbarToast*> toasts = page_->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }

    // The widget of that key under `root` once it is shown: a part rebuilt from data shows a turn later.
    template <typename W = QWidget>
    static W* shownByKey(QWidget* root, const QString& key) {
        W* found = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            found = root->findChild<W*>(key);
            return found && found->isVisible();
        })) << key.toStdString();
        return found;
    }

    static QString emptyTitle(QWidget* view) { return findByKey<ClampedText>(view, u"app_empty_title"_s)->text(); }
    static QString emptyMessage(QWidget* view) { return findByKey<ClampedText>(view, u"app_empty_message"_s)->text(); }
    static QString errorTitle(QWidget* view) { return findByKey<ClampedText>(view, u"app_error_title"_s)->text(); }
    static QString errorMessage(QWidget* view) { return findByKey<ClampedText>(view, u"app_error_message"_s)->text(); }

    // Each of the four looks in turn, the page made afresh by `open` for each; the image is saved under
    // <name>_<look>.
    template <typename Open>
    void galleryOf(const QString& name, Open open) {
        for (const GalleryLook& look : galleryLooks) {
            SCOPED_TRACE(look.name);
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            QWidget* page = open();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(unnamedControls(page).isEmpty()) << unnamedControls(page).join(u", "_s).toStdString();
            EXPECT_TRUE(grabToPng(page, galleryImagePath(name + u"_"_s + QString::fromLatin1(look.name))));
        }
        applyThemeToApplication(AppTheme::lightTheme());
    }
};

}  // namespace tarvo
