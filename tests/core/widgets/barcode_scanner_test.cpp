/*
 * Tests the rules that pick one code from typed and captured input, then the camera box sizes,
 * then the whole dialog with a fake camera. The fixture opens the dialog as a task over a shown
 * window; a test acts on the dialog, ends it with a code, a cancel, an outside press or a
 * dismissal, and then waits for the task's result. Camera calls are counted in a shared log, while
 * captures and failures are sent by emitting the fake's signals.
 */
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/app_button.h"
#include "core/widgets/app_dialog.h"
#include "core/widgets/barcode_camera_scanner.h"
#include "core/widgets/barcode_scan_completion.h"
#include "core/widgets/camera_error_view.h"
#include "core/widgets/glyph_button.h"
#include "core/widgets/placeholder_artwork.h"
#include "core/widgets/tarvo_barcode_scanner_dialog.h"
#include "framework/async/wait_for_task.h"

#include "dialog_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

using namespace tarvo;

namespace {

// Feeds the candidates one at a time to a fresh completion. Blank ones return nothing and leave it
// open, the first usable one is returned trimmed, and whatever follows is refused.
TEST(BarcodeScanCompletion, TrimsIgnoresBlanksAndKeepsTheFirstCode) {
    const struct {
        const char* name;
        QStringList candidates;
        std::optional<QString> firstAccepted;
    } cases[] = {
        {"spaces around", {"  AB12 \t"}, QStringLiteral("AB12")},
        {"blank then code", {"   ", "", "X9"}, QStringLiteral("X9")},
        {"only blanks", {" ", "\n"}, std::nullopt},
        {"second code ignored", {"FIRST", "SECOND"}, QStringLiteral("FIRST")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BarcodeScanCompletion completion;
        std::optional<QString> accepted;
        // Catches a completion that accepts twice: for FIRST then SECOND it must stop at 1, which
        // the last accepted value alone would not show for two equal codes.
        int acceptedCount = 0;
        for (const QString& candidate : c.candidates) {
            if (std::optional<QString> code = completion.complete(candidate)) {
                accepted = code;
                ++acceptedCount;
            }
        }
        EXPECT_EQ(accepted, c.firstAccepted);
        EXPECT_EQ(acceptedCount, c.firstAccepted ? 1 : 0);
        EXPECT_EQ(completion.isCompleted(), c.firstAccepted.has_value());
    }
}

TEST(BarcodeScanCompletion, ACaptureGivesItsFirstUsableValueOnce) {
    BarcodeScanCompletion completion;
    // An empty capture and one made only of blanks must not use up the single completion, or a
    // misread frame would block the real code.
    EXPECT_EQ(completion.completeCapture({}), std::nullopt);
    EXPECT_EQ(completion.completeCapture({"", "  "}), std::nullopt);
    EXPECT_FALSE(completion.isCompleted());
    // Within one capture the empty value is skipped, " SECOND " is trimmed and returned, and THIRD
    // is dropped.
    EXPECT_EQ(completion.completeCapture({"", " SECOND ", "THIRD"}), QStringLiteral("SECOND"));
    EXPECT_EQ(completion.completeCapture({"LATER"}), std::nullopt);
    // Typed and captured codes share the same state, so once either route has delivered, the other
    // gives nothing.
    EXPECT_EQ(completion.complete(QStringLiteral("TYPED")), std::nullopt);
}

TEST(BarcodeScannerLayout, ContentWidthAndCameraBoxFollowTheView) {
    // The sizes fit a width of the view less 48, held between 280 and 440, and a height of 0.7
    // times that width but at least 240. So 428 gives 380 by 266, while 300 gives 280 by 240,
    // because 0.7 times 280 is only 196.
    const struct {
        int view;
        QSize box;
    } cases[] = {{300, {280, 240}}, {1000, {440, 308}}, {428, {380, 266}}, {2000, {440, 308}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_EQ(TarvoBarcodeScannerDialog::cameraBoxFor(c.view), c.box);
    }
}

// What the dialog did with its camera, kept beyond the scanner's life.
struct CameraLog {
    int starts = 0;
    int stops = 0;
    int torchToggles = 0;
    int switches = 0;
};

// Opens no device: each control only raises its counter, and the test plays the camera by emitting
// the inherited captured and failed signals.
class FakeCameraScanner : public BarcodeCameraScanner {
public:
    explicit FakeCameraScanner(std::shared_ptr<CameraLog> log) : log_(std::move(log)) {}

    // The parent owns the preview. Its object name lets the failure test find it again and check
    // that it is hidden.
    QWidget* createPreview(QWidget* parent) override {
        auto* preview = new QWidget(parent);
        preview->setObjectName(QStringLiteral("fakePreview"));
        return preview;
    }
    void start() override { ++log_->starts; }
    void stop() override { ++log_->stops; }
    void toggleTorch() override { ++log_->torchToggles; }
    void switchCamera() override { ++log_->switches; }

private:
    std::shared_ptr<CameraLog> log_;
};

// Each test gets a new window and log, so the counts start at zero and cover one dialog only.
class BarcodeScannerDialogTest : public ::testing::Test {
protected:
    BarcodeScannerDialogTest() {
        // A width of 1000 is what the camera box test passes to cameraBoxFor, so the two numbers
        // must change together.
        window_.resize(1000, 700);
        window_.show();
    }

    // Not a coroutine itself: the body runs at once and hands back the dialog's task, so scanner_
    // is set by the time the caller has the task. Passing false sends a null scanner, which is how
    // the dialog learns that there is no camera.
    QCoro::Task<std::optional<QString>> open(bool withCamera = true) {
        std::unique_ptr<BarcodeCameraScanner> scanner;
        if (withCamera) {
            auto fake = std::make_unique<FakeCameraScanner>(log_);
            // The raw pointer has to be taken before the move below, which leaves `fake` empty.
            scanner_ = fake.get();
            scanner = std::move(fake);
        }
        return showTarvoBarcodeScanner(&window_, QStringLiteral("وجّه الكاميرا للكود"), QStringLiteral("مسح"),
                                       std::move(scanner));
    }

    // Callers assert that the result is not null before they look up any child in it.
    AppDialog* openDialog() {
        return waitForOpenDialog(window_);
    }

    static QLineEdit* field(AppDialog* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("manualCodeField"));
    }

    std::shared_ptr<CameraLog> log_ = std::make_shared<CameraLog>();
    // Not owned, and null when the dialog was opened without a camera. Emit through it only while
    // the dialog still holds the scanner.
    FakeCameraScanner* scanner_ = nullptr;
    QWidget window_;
};

TEST_F(BarcodeScannerDialogTest, TypedCodeWithSpacesIsReturnedTrimmedOnTheDoneKey) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(log_->starts, 1);
    QTest::keyClicks(field(dialog), QStringLiteral("  SHP-77  "));
    QTest::keyClick(field(dialog), Qt::Key_Return);
    EXPECT_EQ(waitForTask(std::move(task)), QStringLiteral("SHP-77"));
    // The code may be returned before the camera is stopped, so the stop is waited for. The log is
    // shared, so the count can still be read once the scanner is gone.
    EXPECT_TRUE(waitUntil([&] { return log_->stops == 1; }));
}

TEST_F(BarcodeScannerDialogTest, BlankFieldLeavesTheDialogOpenAndCancelGivesNothing) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(field(dialog), QStringLiteral("   "));
    // The check mark and the Return key are both tried on the same three spaces; neither may
    // submit them.
    dialog->findChild<QAction*>(QStringLiteral("useCodeAction"))->trigger();
    QTest::keyClick(field(dialog), Qt::Key_Return);
    // Gives a pending close the chance to run, since otherwise a dialog about to close would still
    // count as visible.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<AppButton*>(QStringLiteral("scannerCancelButton")), Qt::LeftButton);
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(BarcodeScannerDialogTest, CheckMarkCompletesTheFieldText) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // setText skips the key events, so the code can only be submitted by the action triggered
    // next.
    field(dialog)->setText(QStringLiteral(" 123 "));
    dialog->findChild<QAction*>(QStringLiteral("useCodeAction"))->trigger();
    EXPECT_EQ(waitForTask(std::move(task)), QStringLiteral("123"));
}

TEST_F(BarcodeScannerDialogTest, FirstUsableCaptureWinsOverLaterOnes) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // A capture without values must leave the dialog waiting, or the next one could not win.
    emit scanner_->captured({});
    emit scanner_->captured({"", " SACK-1 "});
    emit scanner_->captured({"SACK-2"});
    // Once SACK-1 has been accepted, neither the later capture nor typed text may replace the
    // result.
    QTest::keyClicks(field(dialog), QStringLiteral("TYPED"));
    QTest::keyClick(field(dialog), Qt::Key_Return);
    EXPECT_EQ(waitForTask(std::move(task)), QStringLiteral("SACK-1"));
}

TEST_F(BarcodeScannerDialogTest, TapOutsideGivesNothing) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    pressOutsideCard(dialog);
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(BarcodeScannerDialogTest, CameraActionsReachTheScannerAndAFailureShowsTheErrorView) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const QSize box = TarvoBarcodeScannerDialog::cameraBoxFor(1000);
    EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("cameraBox"))->size(), box);
    QTest::mouseClick(dialog->findChild<GlyphButton*>(QStringLiteral("torchButton")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<GlyphButton*>(QStringLiteral("switchCameraButton")), Qt::LeftButton);
    EXPECT_EQ(log_->torchToggles, 1);
    EXPECT_EQ(log_->switches, 1);
    // The error view is created on failure, not kept hidden from the start, so there is nothing to
    // find yet.
    EXPECT_EQ(dialog->findChild<CameraErrorView*>(), nullptr);
    emit scanner_->failed();
    auto* error = dialog->findChild<CameraErrorView*>();
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    // The preview still exists after the failure but is hidden. Typing a code stays possible, as
    // the enabled field shows.
    EXPECT_FALSE(dialog->findChild<QWidget*>(QStringLiteral("fakePreview"))->isVisible());
    EXPECT_TRUE(field(dialog)->isEnabled());
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(BarcodeScannerDialogTest, BothIllustrationsLoadAndStandTheirGapAwayFromTheirTexts) {
    // Opened without a camera so that the error view, and with it the second illustration, is
    // there from the start.
    auto task = open(false);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* scanner = dialog->findChild<PlaceholderArtwork*>(QStringLiteral("scannerIllustration"));
    auto* camera = dialog->findChild<PlaceholderArtwork*>(QStringLiteral("cameraErrorIllustration"));
    auto* instructions = dialog->findChild<QLabel*>(QStringLiteral("scannerInstructions"));
    auto* cameraText = dialog->findChild<QLabel*>(QStringLiteral("cameraErrorText"));
    ASSERT_TRUE(scanner && camera && instructions && cameraText);
    EXPECT_TRUE(scanner->showsIllustration());
    EXPECT_TRUE(camera->showsIllustration());
    EXPECT_EQ(scanner->size(), QSize(56, 56));
    EXPECT_EQ(camera->size(), QSize(150, 150));

    // The instructions follow the picture in reading order, 10 pixels on.
    const QRect picture(scanner->mapTo(dialog, QPoint(0, 0)), scanner->size());
    // Both rectangles are mapped to the dialog, because their widgets' own positions are relative
    // to their parents.
    const QRect text(instructions->mapTo(dialog, QPoint(0, 0)), instructions->size());
    if (dialog->layoutDirection() == Qt::RightToLeft) {
        // Edges are inclusive, so 1 comes off along with the gap: a picture starting at 100 needs
        // text ending at 89, leaving pixels 90 to 99 free.
        EXPECT_EQ(picture.left() - 1 - 10, text.right());
    } else {
        EXPECT_EQ(text.left() - 1 - 10, picture.right());
    }
    EXPECT_EQ(cameraText->y(), camera->geometry().bottom() + 1 + 10);
    EXPECT_EQ(cameraText->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    auto* error = dialog->findChild<CameraErrorView*>();
    const ColorScheme& scheme = themeInForce().scheme;
    // A zero value for the highest container colour counts as unset, and the plain surface colour
    // is expected in its place.
    const quint32 fill = scheme.surfaceContainerHighest ? scheme.surfaceContainerHighest : scheme.surface;
    // pixel() returns an ARGB number, the same form as the scheme's colours, so the two compare
    // directly. The point lies close to the corner, in the view's padding.
    EXPECT_EQ(error->grab().toImage().pixel(4, 4), fill);
    EXPECT_GE(camera->x(), 18);
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(BarcodeScannerDialogTest, WithoutACameraTheErrorViewShowsAndTheCodeIsTyped) {
    auto task = open(false);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->findChild<CameraErrorView*>(), nullptr);
    EXPECT_TRUE(dialog->findChild<CameraErrorView*>()->isVisible());
    EXPECT_FALSE(dialog->findChild<GlyphButton*>(QStringLiteral("torchButton"))->isEnabled());
    QTest::keyClicks(field(dialog), QStringLiteral("DESK-5"));
    // Key_Enter is the keypad key; the other tests press Key_Return, and both must submit.
    QTest::keyClick(field(dialog), Qt::Key_Enter);
    EXPECT_EQ(waitForTask(std::move(task)), QStringLiteral("DESK-5"));
}

}  // namespace
