/*
 * Runs each test of the admin users screens left to right on top of the shipment backend set-up,
 * and puts the shared language state back afterwards.
 */
#pragma once

#include "core/localization/app_locale_registry.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/admin/presentation/providers/user_accounts_controller.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "framework/view/language_change.h"

#include <QtWidgets/QWidget>

namespace tarvo {

// The users page and its cards over a fake backend, in English, with the list read afresh.
class AdminUsersTest : public ShipmentBackendTest {
protected:
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        applyLanguageChange(Qt::LeftToRight);
        // The container is shared, so a repository kept from an earlier test must be dropped.
        rootContainer().invalidate(userAccountsRepositoryProvider);
    }
    void TearDown() override {
        // Set before the change is applied, so whatever reacts to it already finds Arabic.
        AppLocaleRegistry::update(u"ar"_s);
        applyLanguageChange(Qt::RightToLeft);
        ShipmentBackendTest::TearDown();
    }

    static QString lastSnack(QWidget* inside) {
        // Searched from the window, since a toast need not sit below the given widget.
        const QList<SnackbarToast*> toasts = inside->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
};

}  // namespace tarvo
