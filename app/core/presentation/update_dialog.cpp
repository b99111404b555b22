/*
 * Shows an offered release and runs its download and installation from within the dialog.
 * UpdateDialog::show builds the content and hands its two main buttons to the dialog frame. The
 * update button starts downloadAndInstall, whose report callbacks write the progress and status
 * fields, and refresh turns those fields into what is visible. A failure goes through fail, which
 * ends the downloading state and brings the buttons back, while destroying the content cancels the
 * attempt in progress.
 */
#include "core/presentation/update_dialog.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/update_address_rule.h"
#include "core/services/update_package_download.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "framework/async/exception_text.h"
#include "framework/async/launch.h"
#include "framework/platform/platform_registrar.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QUrl>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <algorithm>

namespace tarvo {

namespace {

// The widest the dialog's content grows.
constexpr int updateDialogContentWidth = 460;
// Steps of the progress bar, so a fraction shows finely.
constexpr int updateProgressSteps = 1000;

// Shared by the whole process: UpdateDialog::show sets and clears it, isShowing reads it. It has
// no lock, so both belong on the GUI thread.
bool updateDialogOpen = false;

// Counts 1024 × 1024 bytes to the megabyte and keeps one decimal: 1572864 bytes give "1.5".
QString updateMegabytes(qint64 bytes) { return QString::number(double(bytes) / 1024 / 1024, 'f', 1); }

QLabel* wrappedUpdateLabel(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

}  // namespace

// later_ and update_ are made here but left out of the column below, because UpdateDialog::show
// places them among the dialog's actions. The content goes on controlling their visibility through
// refresh, wherever they are placed.
UpdateDialogContent::UpdateDialogContent(AppUpdateInfo info, UpdateInstallSettings settings, QWidget* parent)
    : View(parent),
      info_(std::move(info)),
      settings_(std::move(settings)),
      message_(wrappedUpdateLabel(plainLabel({}, u"update-dialog-message"_s))),
      versions_(wrappedUpdateLabel(plainLabel({}, u"update-dialog-versions"_s))),
      bar_(withKey(new QProgressBar, u"update-dialog-progress"_s)),
      statusLine_(wrappedUpdateLabel(plainLabel({}, u"update-dialog-status"_s))),
      errorBox_(new TintedNotice(u"update-dialog-error"_s, u"update-dialog-error-text"_s, AppGlyph::errorCircle,
                                 [] { return TintedNotice::tinted(AppPalette::red500, 0.08); })),
      browser_(bindText(withKey(new AppButton({}, [this] { openInBrowser(); }, AppButtonVariant::secondary),
                                u"update-dialog-browser"_s),
                        u"نزله من المتصفح"_s, u"Direct Browser Download"_s)),
      later_(bindText(withKey(new AppButton({}, [this] { AppDialog::closeWith(this, std::monostate{}); },
                                            AppButtonVariant::tertiary),
                              u"update-dialog-later"_s),
                      u"بعدين"_s, u"Later"_s)),
      update_(bindText(withKey(new AppButton({}, [this] { startUpdate(); }, AppButtonVariant::primary),
                               u"update-dialog-now"_s),
                       u"تحديث الآن"_s, u"Update Now"_s)) {
    setObjectName(u"update-dialog"_s);
    setMaximumWidth(updateDialogContentWidth);
    bar_->setTextVisible(false);
    // The release does not change after construction, so the visibility of the notes is settled
    // once here and refresh leaves it alone.
    const bool hasNotes = !info_.notes.value_or(QString()).isEmpty();
    auto* notesTitle = bindText(plainLabel({}, u"update-dialog-notes-title"_s), u"الجديد في النسخة دي:"_s,
                                u"Release Highlights:"_s);
    auto* notes = new TintedNotice(u"update-dialog-notes"_s, u"update-dialog-notes-text"_s, AppGlyph::info,
                                   [] { return TintedNotice::tinted(AppPalette::blue600, 0.06); });
    notes->setText(info_.notes.value_or(QString()));
    notesTitle->setVisible(hasNotes);
    notes->setVisible(hasNotes);
    Column{message_,
           versions_,
           Column{notesTitle, notes}.spacing(AppSpace::s6),
           Column{bar_, statusLine_}.spacing(AppSpace::s6),
           errorBox_,
           Align{Qt::AlignLeading, browser_}}
        .spacing(AppSpace::s12)
        .attachTo(this);
    retranslateUi();
}

UpdateDialogContent::~UpdateDialogContent() {
    // An attempt cancelled here ends in UpdateCancelledError, which downloadAndInstall drops
    // quietly. Before the first attempt and after a failure there is no token to cancel.
    if (cancellation_) cancellation_->cancel();
}

QString UpdateDialogContent::message(const AppUpdateInfo& info, bool english) {
    const QString version = info.latestVersion.value_or(QString());
    if (english)
        return u"A new release ("_s + version + u") is available. "_s +
               (info.isMandatory ? u"This update is required to continue."_s
                                 : u"Select \"Update Now\" to download and install automatically."_s);
    return u"فيه نسخة جديدة ("_s + version + u"). "_s +
           (info.isMandatory ? u"لازم تثبتها عشان تكمل."_s : u"اضغط تحديث الآن وهتتنزل وتتثبت لوحدها."_s);
}

void UpdateDialogContent::retranslateUi() {
    const bool en = AppLocaleRegistry::isEn();
    message_->setText(message(info_, en));
    const QString installed = info_.currentVersion.value_or(QString());
    const QString latest = info_.latestVersion.value_or(QString());
    // Both versions go in with a single arg call, so a percent sign followed by a digit in the
    // first could not be taken for the place of the second.
    versions_->setText(trText(u"الإصدار الحالي: %1 • الإصدار الجديد: %2"_s, u"Current: %1 • Latest: %2"_s)
                           .arg(installed, latest));
    refresh();
}

// The one place where the state fields reach the widgets, so a change to downloading_, progress_,
// status_ or error_ shows only after a call to it.
void UpdateDialogContent::refresh() {
    versions_->setVisible(!info_.currentVersion.value_or(QString()).isEmpty());
    bar_->setVisible(downloading_);
    statusLine_->setVisible(downloading_ && !status_.isEmpty());
    statusLine_->setText(status_);
    if (progress_ > 0) {
        bar_->setRange(0, updateProgressSteps);
        // The fraction is cut to a whole step: 0.4375 of 1000 steps sets 437.
        bar_->setValue(int(progress_ * updateProgressSteps));
    } else {
        bar_->setRange(0, 0);  // indeterminate until the first bytes of a known length
    }
    errorBox_->setVisible(error_.has_value());
    errorBox_->setText(error_.value_or(QString()));
    // The browser is offered only after a failure, and only when there is an address to open.
    browser_->setVisible(error_.has_value() && !info_.downloadUrl.value_or(QString()).trimmed().isEmpty());
    later_->setVisible(!info_.isMandatory && !downloading_);
    update_->setVisible(!downloading_);
}

void UpdateDialogContent::startUpdate() {
    // A second attempt would replace cancellation_, and the destructor could then no longer cancel
    // the first.
    if (downloading_) return;
    launch(downloadAndInstall(AppLocaleRegistry::isEn()), "Downloading an update");
}

// Both address checks come before downloading_ is set, so a refused address leaves the buttons in
// place beside the error. Until the download is awaited the members are used directly; from then
// on they are reached only through the guarded pointer, because the dialog may close meanwhile.
QCoro::Task<> UpdateDialogContent::downloadAndInstall(bool en) {
    const QString address = info_.downloadUrl.value_or(QString()).trimmed();
    if (address.isEmpty()) {
        fail(en ? u"Update download link is currently unavailable. Please try again later."_s
                : u"رابط التحديث مش موجود دلوقتي. جرب بعدين."_s);
        co_return;
    }
    // Only https (or a loopback test server) is downloaded and started.
    if (!isAllowedUpdateAddress(address)) {
        fail(en ? u"Invalid update URL."_s : u"رابط التحديث مش شغال."_s);
        co_return;
    }
    downloading_ = true;
    // Going back to zero also returns the bar to its endless form after an earlier attempt that
    // got part of the way.
    progress_ = 0;
    status_ = en ? u"Connecting to update server..."_s : u"بنجيب التحديث..."_s;
    error_.reset();
    refresh();

    QPointer self(this);
    // Each attempt gets a token of its own. It is shared with the download, so it stays valid
    // there even after this view has gone.
    cancellation_ = std::make_shared<UpdateCancellation>();
    UpdateInstallReport report;
    report.progress = [self](const UpdateDownloadProgress& progress) {
        if (self) self->showProgress(progress);
    };
    report.checking = [self, en](qint64 checked, qint64 total) {
        if (!self) return;
        // The check runs the bar a second time from the start: 30 of 120 gives 0.25. A total of
        // zero counts as finished, which avoids dividing by it.
        self->progress_ = total > 0 ? std::clamp(double(checked) / double(total), 0.0, 1.0) : 1.0;
        self->status_ = en ? u"Checking the downloaded package..."_s : u"بنتأكد من الملف اللي نزل..."_s;
        self->refresh();
    };
    report.starting = [self] {
        if (!self) return;
        self->status_ = u"التحميل خلص. جاري تشغيل التحديث..."_s;
        self->progress_ = 1;
        self->refresh();
    };
    try {
        // A normal return resets nothing: downloading_ stays true, so the buttons stay hidden and
        // the last status remains on screen.
        co_await downloadAndInstallUpdate(info_, settings_, std::move(report), cancellation_);
    } catch (const UpdateCancelledError&) {
        co_return;  // the dialog was closed: nothing to show
    } catch (const UpdateDownloadStatusError& error) {
        if (self) self->fail(u"التحديث ما نزلش (كود "_s + QString::number(error.status()) + u")."_s);
    } catch (...) {
        // The detail goes to the log only; the user gets a general text that points to another try
        // or the browser.
        qDebug().noquote() << u"Update download/install error: "_s +
                                  exceptionText(std::current_exception()).value_or(u"unknown error"_s);
        if (self) self->fail(u"التحديث ما كملش. جرب تاني أو نزله من المتصفح."_s);
    }
}

// With 5242880 of 20971520 bytes the bar stands at 0.25 and the text reads 5.0 / 20.0. The clamp
// keeps the bar at its end if more arrives than was announced. Without a known total progress_
// stays at the zero set when the attempt began, so the bar keeps running without end and only the
// received amount is shown.
void UpdateDialogContent::showProgress(const UpdateDownloadProgress& progress) {
    if (progress.total && *progress.total > 0) {
        progress_ = std::clamp(double(progress.received) / double(*progress.total), 0.0, 1.0);
        status_ = u"جاري التحميل... "_s + updateMegabytes(progress.received) + u" / "_s + updateMegabytes(*progress.total) +
                  u" ميجا"_s;
    } else {
        status_ = u"جاري التحميل... "_s + updateMegabytes(progress.received) + u" ميجا"_s;
    }
    refresh();
}

// Also serves failures found before an attempt begins, when there is no token and the reset
// changes nothing. downloading_ must be cleared before refresh, which otherwise keeps the buttons
// hidden.
void UpdateDialogContent::fail(QString error) {
    downloading_ = false;
    cancellation_.reset();
    error_ = std::move(error);
    refresh();
}

void UpdateDialogContent::openInBrowser() const {
    // Strict mode makes a malformed address invalid where the default mode would try to repair it,
    // and the click then does nothing.
    const QUrl address(info_.downloadUrl.value_or(QString()).trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // Only web addresses go to another program.
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"https"_s && scheme != u"http"_s)) return;
    platformRegistrar().linkOpener().openUrl(address);
}

QCoro::Task<void> UpdateDialog::show(QWidget* context, AppUpdateInfo info, UpdateInstallSettings settings) {
    if (updateDialogOpen) co_return;
    updateDialogOpen = true;
    // The guard clears the flag however the task ends, by an exception as well; otherwise no later
    // call could open the dialog.
    const auto closed = qScopeGuard([] { updateDialogOpen = false; });
    // Read before info is moved into the content, as it is needed again for the dialog's settings
    // below.
    const bool mandatory = info.isMandatory;
    auto* content = new UpdateDialogContent(std::move(info), std::move(settings));
    AppDialogParts parts;
    parts.title = trText(u"تحديث جديد متاح"_s, u"New Update Available"_s);
    parts.content = content;
    parts.actions = {content->laterButton(), content->updateButton()};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::download);
    parts.closeButton = false;
    parts.scrollable = false;  // short content: its wrapped lines take the height they need
    // Without a close button an optional release is left by "Later" or a click outside. A
    // mandatory one has neither, since refresh keeps "Later" hidden for it.
    parts.barrierDismissible = !mandatory;
    co_await AppDialog::run(context, std::move(parts));
}

bool UpdateDialog::isShowing() { return updateDialogOpen; }

}  // namespace tarvo
