#include "shell/root/startup_gate.h"

#include "core/localization/locale_notifier.h"
#include "core/presentation/startup_status_app.h"
#include "core/providers/brand_providers.h"
#include "core/providers/theme_mode_notifier.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "features/auth/data/repositories/laravel_session_restore.h"
#include "framework/async/launch.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QStackedLayout>

namespace tarvo {

StartupGate::StartupGate(std::function<QWidget*()> makeRoot, StartupGateOptions options, QWidget* parent)
    : ConsumerView(parent),
      makeRoot_(std::move(makeRoot)),
      options_(std::move(options)),
      stack_(new QStackedLayout(this)) {
    if (!options_.restore) options_.restore = restoreLaravelSession;
    // Themed before the status screen is built, so its first layout measures its texts in the theme's font
    // (in the default font, the Arabic texts sent Qt through every installed font for a fallback).
    applyStatusTheme();
    status_ = new StartupStatusApp;
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(status_);
    watch(mobileTenantBrandProvider, [this](const std::optional<BrandConfig>& brand) {
        if (phase_ == Phase::ready) return;  // the root application themes itself from then on
        applyStatusTheme();
        status_->setBrand(brand);
        showStatusTitle();
    });
    watch(themeModeProvider, [this](ThemeMode) {
        if (phase_ != Phase::ready) applyStatusTheme();
    });
    watch(localeProvider, [this](const QLocale&) {
        if (phase_ != Phase::ready) showStatusTitle();
    });
    if (options_.afterFirstFrame)
        connect(this, &StartupGate::firstFrameDrawn, this, &StartupGate::initializeServices, Qt::SingleShotConnection);
    else
        initializeServices();
}

void StartupGate::applyStatusTheme() {
    const AppThemeData theme = AppTheme::themeForMode(read(mobileTenantBrandProvider), read(themeModeProvider));
    // Applying restyles every widget: not again for the theme already in force.
    if (themed_ && theme == themeInForce()) return;
    themed_ = true;
    applyThemeToApplication(theme);
}

void StartupGate::retry() {
    if (phase_ != Phase::failed) return;
    initializeServices();
}

void StartupGate::initializeServices() {
    const quint64 attempt = ++attempt_;
    enter(Phase::restoring);
    launch(follow(withTimeout(options_.restore(), options_.limit), attempt), "Restoring the session");
}

QCoro::Task<void> StartupGate::follow(QCoro::Task<void> restore, quint64 attempt) {
    QPointer self(this);
    std::exception_ptr failure;
    try {
        co_await std::move(restore);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self || attempt != attempt_ || phase_ == Phase::ready) co_return;  // a newer attempt decides
    if (failure) {
        status_->showFailure(failure, [this] { retry(); });
        enter(Phase::failed);
        co_return;
    }
    root_ = makeRoot_();
    stack_->addWidget(root_);
    stack_->setCurrentWidget(root_);
    stack_->removeWidget(status_);
    status_->deleteLater();
    status_ = nullptr;
    enter(Phase::ready);
}

void StartupGate::enter(Phase phase) {
    if (phase == Phase::restoring && status_) status_->showStarting();
    phase_ = phase;
}

bool StartupGate::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange && phase_ != Phase::ready) showStatusTitle();
    // A paint of the hidden view (a grab) is not a frame on the screen. Told two turns later:
    // nothing is built inside the paint, and what was queued on the window's showing goes first.
    if (event->type() == QEvent::Paint && !painted_ && window()->isVisible()) {
        painted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] { emit firstFrameDrawn(); },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
    return ConsumerView::event(event);
}

void StartupGate::showStatusTitle() {
    if (!status_) return;
    const std::optional<BrandConfig>& brand = read(mobileTenantBrandProvider);
    const QString named = brand ? brand->appNameFor(read(localeProvider)).trimmed() : QString();
    window()->setWindowTitle(named.isEmpty() ? u"ترفو"_s : named);
}

}  // namespace tarvo
