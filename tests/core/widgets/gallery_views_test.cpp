/*
 * Renders placeholder views, buttons, dialogs and a snackbar to PNG images in each gallery look
 * and checks artwork sizes, texts and button states. Standalone blocks go through shoot, which
 * puts them on a temporary page and gives them back to the caller. Dialogs and the snackbar need a
 * window to open over, so the second test makes one for them. A dialog follows a fixed order:
 * start its task, wait for it to open, inspect and save it, dismiss it, then wait for the task.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "framework/async/wait_for_task.h"
#include "framework/view/layout_builder.h"

#include "support/scoped_language.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <memory>

using namespace tarvo;

namespace {

class ViewsGallery : public ::testing::Test {
protected:
    // Resets the application-wide theme after each test, including one that stopped at a failed
    // assertion.
    void TearDown() override { applyThemeToApplication(AppTheme::lightTheme()); }

    // The dialog open over the window.
    static AppDialog* openDialog(QWidget& window) {
        return waitForOpenDialog(window);
    }

    // Shows the block on the page background at that size and saves what it paints.
    static void shoot(QWidget* block, QSize size, const QString& name) {
        QWidget page;
        page.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&page);
        // Without margins the block fills the page, which is what lets the wait below compare its
        // size with the requested one.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(block);
        page.resize(size);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return page.isVisible() && block->size() == size; }));
        const QString path = galleryImagePath(name);
        EXPECT_TRUE(grabToPng(&page, path)) << path.toStdString();
        EXPECT_EQ(unnamedControls(&page), QStringList()) << "controls a screen reader cannot name";
        // The page is local and has become the block's parent, so it would delete the block at the
        // end of this function. The callers hold the block in a unique_ptr and read it afterwards,
        // so it is detached first.
        layout->removeWidget(block);
        block->setParent(nullptr);
    }
};

TEST_F(ViewsGallery, PlaceholderViewsInLightAndDarkArabicAndEnglish) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(look.language);
        const bool en = QLatin1String(look.language) == u"en";
        const QString suffix = QString::fromLatin1(look.name);

        auto loading = std::make_unique<AppLoadingView>(en ? u"Loading shipments…"_s : u"جارٍ تحميل الشحنات…"_s);
        shoot(loading.get(), {360, 220}, u"loading_view_"_s + suffix);
        EXPECT_EQ(findByKey<ClampedText>(loading.get(), u"app_loading_message"_s)->text().isEmpty(), false);

        auto empty = std::make_unique<AppEmptyView>(en ? u"No shipments yet"_s : u"لا توجد شحنات بعد"_s,
                                                    glyphIcon(AppGlyph::inbox));
        empty->setMessage(en ? u"Shipments you create appear here."_s : u"ستظهر هنا الشحنات التي تنشئها."_s);
        empty->setIllustration(u"assets/illustrations/33_Page_Not_Found_404.webp"_s);
        empty->setAction(en ? u"Add shipment"_s : u"إضافة شحنة"_s, [] {});
        shoot(empty.get(), {640, 520}, u"empty_view_"_s + suffix);
        // The side depends on the case: 176 here with an illustration at 640 by 520, but 56 for
        // the plain tile below at 300 by 240.
        EXPECT_EQ(findByKey<PlaceholderArtwork>(empty.get(), u"app_empty_artwork"_s)->side(), 176);
        // shoot leaves the view detached and hidden, so isVisible would be false; isVisibleTo asks
        // only whether the button would show along with its view.
        EXPECT_TRUE(findByKey<PaintedButton>(empty.get(), u"app_empty_action"_s)->isVisibleTo(empty.get()));

        auto tile = std::make_unique<AppEmptyView>(en ? u"No notifications"_s : u"لا توجد إشعارات"_s,
                                                   glyphIcon(AppGlyph::inbox));
        shoot(tile.get(), {300, 240}, u"empty_view_tile_"_s + suffix);
        EXPECT_EQ(findByKey<PlaceholderArtwork>(tile.get(), u"app_empty_artwork"_s)->side(), 56);

        auto error = std::make_unique<AppErrorView>(
            en ? u"Check your connection and try again."_s : u"تحقق من الاتصال ثم أعد المحاولة."_s, [] {});
        shoot(error.get(), {520, 520}, u"error_view_"_s + suffix);
        EXPECT_EQ(findByKey<ClampedText>(error.get(), u"app_error_title"_s)->text(),
                  en ? u"Unable to load data"_s : AppErrorView::defaultTitle());
        EXPECT_EQ(findByKey<PaintedButton>(error.get(), u"app_error_retry"_s)->text(),
                  en ? u"Retry"_s : u"إعادة المحاولة"_s);
        EXPECT_EQ(findByKey<PlaceholderArtwork>(error.get(), u"app_error_artwork"_s)->side(), 176);

        auto compact = std::make_unique<AppErrorView>(en ? u"Server error"_s : u"خطأ في الخادم"_s, [] {});
        // The compact form is expected to draw its artwork with a side of 48, against 176 for the
        // full error view above.
        compact->setCompact(true);
        shoot(compact.get(), {320, 300}, u"error_view_compact_"_s + suffix);
        EXPECT_EQ(findByKey<PlaceholderArtwork>(compact.get(), u"app_error_artwork"_s)->side(), 48);
    }
}

TEST_F(ViewsGallery, ButtonsDialogsAndSnackbarsInLightAndDarkArabicAndEnglish) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(look.language);
        const bool en = QLatin1String(look.language) == u"en";
        const QString suffix = QString::fromLatin1(look.name);
        auto label = [en](const char* english, const QString& arabic) { return en ? QString::fromUtf8(english) : arabic; };

        auto* primary = new AppButton(label("Save", u"حفظ"_s), [] {}, AppButtonVariant::primary);
        primary->setIcon(glyphIcon(AppGlyph::plus));
        auto* secondary = new AppButton(label("Export", u"تصدير"_s), [] {}, AppButtonVariant::secondary);
        auto* tertiary = new AppButton(label("Details", u"التفاصيل"_s), [] {}, AppButtonVariant::tertiary);
        auto* danger = new AppButton(label("Delete", u"حذف"_s), [] {}, AppButtonVariant::danger);
        auto* loading = new AppButton(label("Sending", u"جارٍ الإرسال"_s), [] {}, AppButtonVariant::primary);
        loading->setLoading(true);
        auto* compact = new AppButton(label("Print", u"طباعة"_s), [] {}, AppButtonVariant::secondary);
        compact->setCompact(true);
        // No callback is passed, and that alone is expected to leave the button disabled; nothing
        // here calls setEnabled.
        auto* disabled = new AppButton(label("Unavailable", u"غير متاح"_s), {}, AppButtonVariant::primary);
        // build returns one widget that holds the buttons, so the raw pointers above stay valid as
        // long as buttons lives, and their heights can still be read after shoot has returned.
        auto buttons = std::unique_ptr<QWidget>(
            Column{Row{primary, secondary, tertiary, danger, Stretch{}}.spacing(8),
                   Row{loading, compact, disabled, Stretch{}}.spacing(8)}
                .spacing(12)
                .padding(16)
                .build());
        shoot(buttons.get(), {560, 140}, u"buttons_"_s + suffix);
        EXPECT_EQ(compact->height(), 40);
        EXPECT_EQ(primary->height(), 44);
        EXPECT_FALSE(disabled->isEnabled());

        // Made anew for each look, so a toast or dialog from the previous look cannot be found in
        // it. Declared before the tasks below, it also outlives them.
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(900, 640);
        window.show();

        auto* cancel = new AppButton(label("Cancel", u"إلغاء"_s), [] {}, AppButtonVariant::tertiary);
        auto* save = new AppButton(label("Save", u"حفظ"_s), [] {}, AppButtonVariant::primary);
        AppDialogParts parts;
        parts.title = label("Edit shipment", u"تعديل الشحنة"_s);
        parts.subtitle = u"TRK-100245"_s;
        parts.content = new QLabel(label("Receiver: Mona Adel, Cairo", u"المستلم: منى عادل، القاهرة"_s));
        parts.actions = {cancel, save};
        parts.headerIcon = glyphIcon(AppGlyph::info);
        auto dialogTask = AppDialog::run(&window, parts);
        AppDialog* dialog = openDialog(window);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->card()->width(), 560);
        EXPECT_TRUE(grabToPng(dialog->card(), galleryImagePath(u"dialog_"_s + suffix)));
        dialog->dismiss();
        // Dismissing gives an empty result. Waiting for it here also makes sure this dialog is
        // done before the confirm dialog opens, since openDialog looks for whichever dialog is
        // open over the window.
        EXPECT_EQ(waitForTask(std::move(dialogTask)), std::nullopt);

        // The accept label is passed in Arabic in each look, yet the English looks expect Confirm,
        // so the translation happens inside the dialog. The cancel label is not passed at all and
        // comes from the dialog itself.
        auto confirmTask = AppConfirmDialog::show(&window, label("Delete shipment?", u"حذف الشحنة؟"_s),
                                                  label("This cannot be undone.", u"لا يمكن التراجع عن ذلك."_s),
                                                  glyphIcon(AppGlyph::warningTriangle), u"تأكيد"_s,
                                                  {.destructive = true});
        AppDialog* confirm = openDialog(window);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(findByKey<AppButton>(confirm, u"app_confirm_accept"_s)->text(), en ? u"Confirm"_s : u"تأكيد"_s);
        EXPECT_EQ(findByKey<AppButton>(confirm, u"app_confirm_cancel"_s)->text(), en ? u"Cancel"_s : u"إلغاء"_s);
        EXPECT_TRUE(grabToPng(confirm->card(), galleryImagePath(u"confirm_dialog_"_s + suffix)));
        confirm->dismiss();
        // Dismissing counts as not confirmed, which matters for a destructive action.
        EXPECT_FALSE(waitForTask(std::move(confirmTask)));

        AppSnackbars::success(&window, label("Shipment saved", u"تم حفظ الشحنة"_s));
        // One success call must produce exactly one toast among the window's descendants.
        EXPECT_EQ(window.findChildren<SnackbarToast*>().size(), 1);
        // Saves the whole window, not just the toast, so its placement shows in the image.
        EXPECT_TRUE(grabToPng(&window, galleryImagePath(u"snackbar_"_s + suffix)));
    }
}

}  // namespace
