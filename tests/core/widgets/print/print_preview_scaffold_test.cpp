/*
 * Opens a print preview page over a shown window and drives it as a user would, checking what the
 * download button, the toasts, the paper strip and the closing controls do. The fixture builds the
 * page around a PdfDocumentPreview, so a producer's bytes travel from the preview through its
 * bytesChanged signal to the scaffold, which then allows or refuses the download. A held producer
 * lets a test decide when generation ends; the coroutine producers finish by themselves. Results
 * arrive through the event loop, so tests wait for a visible state before they go on.
 */
#include "core/widgets/print/print_preview_scaffold.h"

#include "core/printing/print_preview_texts.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/pdf_document_preview.h"
#include "core/widgets/print/print_preview_meta_bar.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "support/held_pdf_producer.h"
#include "support/scoped_language.h"
#include "support/fake_file_selection.h"
#include "support/scoped_fake_platform.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace tarvo {
namespace {

// Has a PDF header and end marker but no pages. The tests expect the preview to accept it, while
// "<html>" and "not a pdf" below make it fail.
const QByteArray kPdf("%PDF-1.4\n%%EOF\n");

class PrintPreviewScaffoldTest : public ::testing::Test {
protected:
    // The window has to be shown: snackbars() and the clicks depend on widgets that are really
    // visible.
    PrintPreviewScaffoldTest() {
        window_.resize(1100, 760);
        window_.show();
    }

    // Opens the page over the window the way the printer service does.
    PrintPreviewScaffold* open(const QString& paperSize, PdfDocumentPreview::PdfProducer producer) {
        // The 2 copies and 3 pages are fixed here and come back in the strip test as "2 copy(ies)"
        // and "3 page(s)".
        auto* scaffold = new PrintPreviewScaffold(
            u"AWB 1001"_s, PrintPreviewMeta{paperSize, 2, 3},
            [this, producer](PrintPreviewScaffold::BytesCallback onBytesChanged) {
                // Tests read preview_ right after open(), so the scaffold has to run this factory
                // before open() returns.
                preview_ = new PdfDocumentPreview(producer, u"AWB 1001"_s);
                // The preview is both sender and context object, so the connection ends with it
                // and the scaffold's callback is not called on its behalf afterwards.
                QObject::connect(preview_, &PdfDocumentPreview::bytesChanged, preview_,
                                 [onBytesChanged](const QByteArray& bytes) { onBytesChanged(bytes); });
                return preview_;
            });
        page_ = FullScreenPage::open(&window_, scaffold);
        return scaffold;
    }

    // Searches the whole widget tree under the window. Hidden toasts can still be children of it,
    // so they are filtered out by visibility.
    QList<SnackbarToast*> snackbars() const {
        QList<SnackbarToast*> visible;
        for (SnackbarToast* toast : window_.findChildren<SnackbarToast*>())
            if (toast->isVisible()) visible << toast;
        return visible;
    }

    // A missing widget yields a marker holding its key, so the comparison fails with a readable
    // message instead of a null dereference.
    static QString textOf(QWidget* root, const QString& key) {
        auto* text = root->findChild<ThemedText*>(key);
        return text ? text->text() : u"<missing %1>"_s.arg(key);
    }

    QWidget window_;
    HeldPdfProducer held_;
    // Becomes null when the page is destroyed, which is how the tests see that it has closed.
    QPointer<FullScreenPage> page_;
    // Set anew by each open(). Unlike page_ it is not cleared when its widget dies, so use it only
    // while the page is open.
    PdfDocumentPreview* preview_ = nullptr;
};

TEST_F(PrintPreviewScaffoldTest, PreviewWidthLimitsFollowThePaper) {
    // No value means the preview is not narrowed. Names match exactly, case included:
    // "Thermal_80mm" gives 350, "thermal_80mm" gives no limit.
    const struct {
        const char* paper;
        std::optional<int> limit;
    } cases[] = {
        {"Thermal_58mm", 280}, {"Thermal_80mm", 350}, {"Thermal_4x6", 400}, {"Label_10x15", 400},
        {"Label_100x100", 420}, {"Thermal_2x1", 260}, {"A5", 520}, {"A4", std::nullopt},
        {"A4_6up", std::nullopt}, {"A4_3up", std::nullopt}, {"thermal_80mm", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintPreviewScaffold::previewMaxWidthFor(QString::fromLatin1(c.paper)), c.limit) << c.paper;
}

TEST_F(PrintPreviewScaffoldTest, DownloadIsOfferedOnlyWhileBytesAreHeld) {
    HeldPdfProducer held;
    PrintPreviewScaffold* scaffold = open(u"A4"_s, held.producer());
    auto* download = findByKey<QWidget>(scaffold, u"printPreviewDownload"_s);
    EXPECT_FALSE(download->isEnabled());

    // The index counts the producer's requests from zero: 0 answers the generation begun by
    // opening the page, 1 the one begun by generate() below.
    held.finish(0, kPdf);
    ASSERT_TRUE(waitUntil([&] { return download->isEnabled(); }));
    EXPECT_EQ(scaffold->bytes(), kPdf);

    preview_->generate();
    // Checked without waiting: a new generation has to withdraw the earlier bytes at once, not
    // when its result arrives.
    EXPECT_FALSE(download->isEnabled());
    held.finish(1, "<html>");
    ASSERT_TRUE(waitUntil([&] { return preview_->hasFailed(); }));
    EXPECT_FALSE(download->isEnabled());
    // A failed run must not bring back the PDF from the first one.
    EXPECT_TRUE(scaffold->bytes().isEmpty());
}

TEST_F(PrintPreviewScaffoldTest, DownloadTellsHowTheSaveWent) {
    ScopedLanguage english(u"en"_s);
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    PrintPreviewScaffold* scaffold = open(u"A4"_s, [] () -> QCoro::Task<QByteArray> {
        const QByteArray bytes = kPdf;
        co_return bytes;
    });
    // The button works only once a PDF is held, so the clicks below have to wait for it.
    ASSERT_TRUE(waitUntil([&] { return scaffold->canDownload(); }));
    // An empty target stands for a cancelled file dialog, and an empty kind for no toast at all.
    // The "missing" subfolder is not created, so writing into it fails.
    const struct {
        const char* name;
        std::optional<QString> target;
        std::optional<AppFeedbackKind> kind;
        QString message;
    } cases[] = {
        {"saved", folder.filePath(u"awb.pdf"_s), AppFeedbackKind::success,
         u"PDF downloaded at original scale."_s},
        {"unwritable", folder.filePath(u"missing/awb.pdf"_s), AppFeedbackKind::error,
         u"Unable to download directly. Use the browser print button and choose Save as PDF."_s},
        {"cancelled", std::nullopt, std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A toast from the previous case may still be showing, and first() below would pick it up.
        for (SnackbarToast* toast : snackbars()) toast->hide();
        platform.fileSelection().setSaveFile(c.target);
        click(scaffold, u"printPreviewDownload"_s);
        if (!c.kind) {
            // With no toast to wait for, the third file request marks the end of the wait. The
            // count of 3 covers all cases so far, so the cancelled case has to stay third.
            ASSERT_TRUE(waitUntil([&] { return platform.fileSelection().calls().size() == 3; }));
            // Gives an unwanted toast the chance to appear before its absence is checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(snackbars().isEmpty());
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return !snackbars().isEmpty(); }));
        EXPECT_EQ(snackbars().first()->kind(), *c.kind);
        EXPECT_EQ(snackbars().first()->message(), c.message);
    }
    // The suggested name is the document title with .pdf added.
    EXPECT_EQ(platform.fileSelection().calls().front().request.suggestedName, u"AWB 1001.pdf"_s);
}

TEST_F(PrintPreviewScaffoldTest, TheStripDescribesTheThermalRollAndLimitsThePreview) {
    ScopedLanguage english(u"en"_s);
    PrintPreviewScaffold* scaffold = open(u"Thermal_80mm"_s, held_.producer());
    EXPECT_EQ(textOf(scaffold, u"printPreviewFormatChip_title"_s), u"Format: Thermal 80 mm"_s);
    EXPECT_EQ(textOf(scaffold, u"printPreviewFormatChip_caption"_s), u"80 × 183 mm"_s);
    EXPECT_EQ(textOf(scaffold, u"printPreviewCopiesChip_title"_s), u"2 copy(ies)"_s);
    EXPECT_EQ(textOf(scaffold, u"printPreviewCopiesChip_caption"_s), u"Per waybill"_s);
    EXPECT_EQ(textOf(scaffold, u"printPreviewPagesChip_title"_s), u"3 page(s)"_s);
    EXPECT_EQ(textOf(scaffold, u"printPreviewPagesChip_caption"_s), u"Thermal"_s);
    const TintedNotice* hint = scaffold->findChild<PrintPreviewMetaBar*>()->hint();
    EXPECT_EQ(hint->text(), u"Load 80 mm thermal roll paper and set printer scaling to Actual Size / 100%."_s);
    EXPECT_EQ(hint->look().icon, PrintPreviewMetaBar::thermalAmber);
    EXPECT_EQ(hint->glyph(), AppGlyph::warningTriangle);
    EXPECT_EQ(preview_->maximumWidth(), 350);
    auto* title = scaffold->findChild<ThemedText*>(u"printPreviewTitle"_s);
    EXPECT_EQ(title->accessibleName(), u"Print Preview: AWB 1001"_s);
}

// Runs without a ScopedLanguage and expects Arabic texts. The strip has no entry for Thermal_58mm
// and describes it as A4, whereas the width limit does know that name.
TEST_F(PrintPreviewScaffoldTest, AnUnknownPaperReadsAsA4WithTheGeneralAdvice) {
    PrintPreviewScaffold* scaffold = open(u"Thermal_58mm"_s, held_.producer());
    EXPECT_EQ(textOf(scaffold, u"printPreviewFormatChip_title"_s), u"المقاس: A4"_s);
    EXPECT_EQ(textOf(scaffold, u"printPreviewPagesChip_caption"_s), u"ليزر/عادي"_s);
    const TintedNotice* hint = scaffold->findChild<PrintPreviewMetaBar*>()->hint();
    EXPECT_EQ(hint->text(), u"في إعدادات الطباعة اختار Actual size / 100% من غير تصغير."_s);
    EXPECT_EQ(hint->look().icon, PrintPreviewMetaBar::standardBlue);
    EXPECT_EQ(hint->glyph(), AppGlyph::info);
    // The stored thermal roll still gets its narrow preview.
    EXPECT_EQ(preview_->maximumWidth(), 280);
}

TEST_F(PrintPreviewScaffoldTest, TheHintStandsBesideTheChipsFrom720Wide) {
    PrintPreviewMetaBar bar(PrintPreviewMeta{u"A4"_s, 1, 1});
    bar.show();
    // Takes both sides of the limit, then goes back to 500 to show that the hint also leaves its
    // place beside the chips when the bar shrinks.
    for (const auto& [width, beside] : {std::pair{719, false}, std::pair{720, true}, std::pair{500, false}}) {
        bar.resize(width, 120);
        // Lets the resize and layout events run before the arrangement is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(bar.hintBesideChips(), beside) << width;
    }
}

// The page is opened once, before the languages change, so the names have to be updated on widgets
// that already exist.
TEST_F(PrintPreviewScaffoldTest, TitleBarControlsAreNamedInTheLanguageInForce) {
    PrintPreviewScaffold* scaffold = open(u"A4"_s, held_.producer());
    for (const auto& [language, download, close] :
         {std::tuple{u"en"_s, u"Download PDF"_s, u"Close"_s}, std::tuple{u"ar"_s, u"تنزيل PDF"_s, u"إغلاق"_s}}) {
        SCOPED_TRACE(language.toStdString());
        ScopedLanguage switched(language);
        EXPECT_EQ(findByKey<QWidget>(scaffold, u"printPreviewDownload"_s)->accessibleName(), download);
        EXPECT_EQ(findByKey<QWidget>(scaffold, u"printPreviewClose"_s)->accessibleName(), close);
        EXPECT_EQ(findByKey<QWidget>(scaffold, u"printPreviewClose"_s)->toolTip(), close);
    }
}

TEST_F(PrintPreviewScaffoldTest, CloseAndBackLeaveThePage) {
    open(u"A4"_s, held_.producer());
    click(page_, u"printPreviewClose"_s);
    ASSERT_TRUE(waitUntil([&] { return page_.isNull(); }));

    open(u"A4"_s, [] () -> QCoro::Task<QByteArray> {
        const QByteArray bytes("not a pdf");
        co_return bytes;
    });
    ASSERT_TRUE(waitUntil([&] { return preview_->hasFailed(); }));
    auto* back = findByKey<QWidget>(page_, u"pdf_failure_back"_s);
    // The button can be found before it has been laid out. The click needs a real size to land on.
    ASSERT_TRUE(waitUntil([&] { return back->height() > 0; }));
    click(back);
    ASSERT_TRUE(waitUntil([&] { return page_.isNull(); }));

    // Escape from anywhere inside the page closes it.
    open(u"A4"_s, held_.producer());
    // The key goes to the preview, not to the page, so it has to work from a nested widget.
    QTest::keyClick(preview_, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return page_.isNull(); }));
}

}  // namespace
}  // namespace tarvo
