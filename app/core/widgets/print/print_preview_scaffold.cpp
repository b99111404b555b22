/*
 * Assembles the preview page from a title bar, the meta bar and a body whose widget comes from the
 * caller's builder. That widget reports its bytes through a callback to onBytesChanged(), which
 * gives the download button a handler while there are bytes and takes it away when there are none.
 * Pressing the button launches download(), which saves the bytes and reports the result in a
 * snackbar.
 */
#include "core/widgets/print/print_preview_scaffold.h"

#include "core/localization/bound_text.h"
#include "core/printing/pdf_file_saving.h"
#include "core/printing/print_preview_texts.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_surfaces.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_meta_bar.h"
#include "core/widgets/text/themed_text.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

namespace tarvo {

PrintPreviewScaffold::PrintPreviewScaffold(QString title, PrintPreviewMeta meta, const PreviewBuilder& previewBuilder,
                                           QWidget* parent)
    : View(parent),
      title_(std::move(title)),
      meta_(std::move(meta)),
      titleText_(new ThemedText(u"printPreviewTitle"_s, [] { return AppType::sectionTitle(); })),
      download_(bindText(withKey(new AppButton(QString(), nullptr, AppButtonVariant::secondary),
                                 u"printPreviewDownload"_s),
                         u"تنزيل PDF"_s, u"Download PDF"_s)) {
    setObjectName(u"printPreviewScaffold"_s);
    titleText_->setText(title_);
    download_->setIcon(glyphIcon(AppGlyph::download));
    download_->setCompact(true);
    auto* close = bindToolTip(
        withKey(new AppIconButton(AppGlyph::close, QString(), [this] { FullScreenPage::closeContaining(this); }),
                u"printPreviewClose"_s),
        u"إغلاق"_s, u"Close"_s);

    auto* titleBar = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface()}; });
    Row{Flex{1, titleText_}, Space{AppSpace::s12}, download_, Space{AppSpace::s4}, close}
        .padding(AppSpace::s16, AppSpace::s6)
        .attachTo(titleBar);

    // The document view may keep this callback longer than the page lives, so it holds a QPointer
    // and a late report does nothing. The builder may also call it at once: the download button it
    // touches already exists.
    QWidget* preview = previewBuilder([self = QPointer<PrintPreviewScaffold>(this)](const QByteArray& bytes) {
        if (self) self->onBytesChanged(bytes);
    });
    if (const std::optional<int> limit = previewMaxWidthFor(meta_.paperSize)) preview->setMaximumWidth(*limit);
    // The document sits on the recessed surface.
    auto* body = new FilledBox([] { return FilledBox::Look{AppSurfaces::recessed()}; });
    // The preview's large share takes nearly all the width until its maximum stops it. For
    // Thermal_80mm it stops at 350 and the rest is split between the two sides.
    Row{Stretch{}, Flex{1000, preview}, Stretch{}}.padding(AppSpace::s16).attachTo(body);

    retranslateUi();
    Column{titleBar, new PrintPreviewMetaBar(meta_), Flex{1, body}}.attachTo(this);
}

std::optional<int> PrintPreviewScaffold::previewMaxWidthFor(const QString& paperSize) {
    static const QHash<QString, int> limits{
        {u"Thermal_58mm"_s, 280}, {u"Thermal_80mm"_s, 350},
        {u"Thermal_4x6"_s, 400},  {u"Label_10x15"_s, 400},
        {u"Label_100x100"_s, 420}, {u"Thermal_2x1"_s, 260},
        {u"A5"_s, 520},
    };
    // The match is exact and case-sensitive: "A5" gives 520, while "a5" or an unlisted format
    // gives no limit.
    const auto found = limits.constFind(paperSize);
    if (found == limits.constEnd()) return std::nullopt;
    return *found;
}

void PrintPreviewScaffold::retranslateUi() {
    titleText_->setAccessibleName(print_preview_texts::accessibleTitle(title_));
}

void PrintPreviewScaffold::onBytesChanged(const QByteArray& bytes) {
    // Compares contents, so a repeated report of the same bytes leaves the button alone.
    if (bytes == bytes_) return;
    bytes_ = bytes;
    // The handler reads bytes_ when pressed and keeps no copy. The empty std::function is spelled
    // out so that both branches share a type.
    download_->setOnPressed(bytes_.isEmpty() ? std::function<void()>() : [this] {
        launch(download(), "Downloading a previewed PDF");
    });
}

QCoro::Task<> PrintPreviewScaffold::download() {
    // This method is public and can be called without the button, so it checks for bytes itself.
    if (bytes_.isEmpty()) co_return;
    // The save tells saved, cancelled and failed apart itself; a cancel shows nothing.
    const ChangeOutcome<PdfSaveOutcome> change =
        co_await runChange(this, {.busy = download_}, [&] { return savePdfCopy(window(), bytes_, title_); });
    // The outcome is read only after this check, since a change that did not succeed has no save
    // result to report.
    if (!change.succeeded()) co_return;
    if (change.value() == PdfSaveOutcome::saved) AppSnackbars::success(this, print_preview_texts::downloaded());
    if (change.value() == PdfSaveOutcome::failed) AppSnackbars::error(this, print_preview_texts::downloadFailed());
}

}  // namespace tarvo
