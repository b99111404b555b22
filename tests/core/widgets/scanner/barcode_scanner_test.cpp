/*
 * Tests the barcode scanner from its acceptance rule up to the full dialog. Camera captures and
 * typed text compete for one result: the first usable code, trimmed, completes the dialog's task,
 * and whatever follows is ignored. A fake scanner stands in for the camera; it counts the dialog's
 * calls in a shared log, and the tests emit its signals to play captures and failures. Dialog
 * tests hold the task, act on the open dialog and then await the result.
 */
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/scanner/barcode_camera_scanner.h"
#include "core/widgets/scanner/barcode_scan_completion.h"
#include "core/widgets/scanner/camera_error_view.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "framework/async/wait_for_task.h"

#include "support/dialog_helpers.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

using namespace tarvo;

namespace {

TEST(BarcodeScanCompletion, TrimsIgnoresBlanksAndKeepsTheFirstCode) {
    // "Blank" covers tabs and line breaks as well as spaces. A blank candidate does not use up the
    // completion, so "X9" is still accepted after two of them.
    const struct {
        const char* name;
        QStringList candidates;
        std::optional<QString> firstAccepted;
    } cases[] = {
        {"spaces around", {"  AB12 \t"}, u"AB12"_s},
        {"blank then code", {"   ", "", "X9"}, u"X9"_s},
        {"only blanks", {" ", "\n"}, std::nullopt},
        {"second code ignored", {"FIRST", "SECOND"}, u"FIRST"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BarcodeScanCompletion completion;
        std::optional<QString> accepted;
        // Counted apart from the value, so that a second acceptance of the same code would be
        // noticed too.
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

// A capture may carry several values. Empty and blank ones are skipped, so {"", " SECOND ",
// "THIRD"} gives "SECOND". Captures and typed codes share one completion: after it, both give
// nothing.
TEST(BarcodeScanCompletion, ACaptureGivesItsFirstUsableValueOnce) {
    BarcodeScanCompletion completion;
    EXPECT_EQ(completion.completeCapture({}), std::nullopt);
    EXPECT_EQ(completion.completeCapture({"", "  "}), std::nullopt);
    EXPECT_FALSE(completion.isCompleted());
    EXPECT_EQ(completion.completeCapture({"", " SECOND ", "THIRD"}), u"SECOND"_s);
    EXPECT_EQ(completion.completeCapture({"LATER"}), std::nullopt);
    EXPECT_EQ(completion.complete(u"TYPED"_s), std::nullopt);
}

TEST(BarcodeScannerLayout, ContentWidthAndCameraBoxFollowTheView) {
    const struct {
        int view;
        QSize box;
    } cases[] = {{300, {280, 240}}, {1000, {440, 308}}, {428, {380, 266}}, {2000, {440, 308}}};
    // The sizes fit a width of the view less 48, held between 280 and 440, and a height of 0.7 of
    // that width but at least 240. A view of 428 gives 380 × 266; a view of 300 gives 280, whose
    // 196 is raised to 240.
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

// Touches no hardware. The tests emit captured() and failed() on it directly, as a real scanner
// would.
class FakeCameraScanner : public BarcodeCameraScanner {
public:
    explicit FakeCameraScanner(std::shared_ptr<CameraLog> log) : log_(std::move(log)) {}

    QWidget* createPreview(QWidget* parent) override {
        auto* preview = new QWidget(parent);
        // The name lets a test find the preview and see it hidden after a failure.
        preview->setObjectName(u"fakePreview"_s);
        return preview;
    }
    void start() override { ++log_->starts; }
    void stop() override { ++log_->stops; }
    void toggleTorch() override { ++log_->torchToggles; }
    void switchCamera() override { ++log_->switches; }

private:
    // Shared with the fixture, so the counts can still be read after the dialog has let go of the
    // scanner.
    std::shared_ptr<CameraLog> log_;
};

class BarcodeScannerDialogTest : public ::testing::Test {
protected:
    BarcodeScannerDialogTest() {
        window_.resize(1000, 700);
        window_.show();
    }

    // Hands back the dialog's task without awaiting it, leaving the caller free to act on the
    // dialog first. Without a camera the scanner passed on is null.
    QCoro::Task<std::optional<QString>> open(bool withCamera = true) {
        std::unique_ptr<BarcodeCameraScanner> scanner;
        if (withCamera) {
            auto fake = std::make_unique<FakeCameraScanner>(log_);
            // Ownership moves to the dialog below, so this plain pointer is good only while the
            // dialog keeps the scanner.
            scanner_ = fake.get();
            scanner = std::move(fake);
        }
        return showTarvoBarcodeScanner(&window_, u"وجّه الكاميرا للكود"_s, u"مسح"_s,
                                       std::move(scanner));
    }

    AppDialog* openDialog() {
        return waitForOpenDialog(window_);
    }

    static QLineEdit* field(AppDialog* dialog) {
        return dialog->findChild<QLineEdit*>(u"manualCodeField"_s);
    }

    std::shared_ptr<CameraLog> log_ = std::make_shared<CameraLog>();
    FakeCameraScanner* scanner_ = nullptr;
    QWidget window_;
};

TEST_F(BarcodeScannerDialogTest, TheCameraBoxStaysInsideTheDialogOnANarrowWindow) {
    // Under 600 the card is the window less 32, narrower than the camera box the window's width gives.
    for (const int width : {1000, 599, 420, 380}) {
        SCOPED_TRACE(width);
        window_.resize(width, 700);
        auto task = open();
        AppDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // Positions are meaningful only after the layouts have settled at the new width.
        ASSERT_TRUE(settleLayouts());
        const QStringList past = partsPastTheSides(dialog->card());
        EXPECT_TRUE(past.isEmpty()) << past.join(u", "_s).toStdString();
        // Closes the dialog through a widget inside it, and this has to count as giving no code.
        AppDialog::dismissHolding(field(dialog));
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
}

TEST_F(BarcodeScannerDialogTest, TypedCodeWithSpacesIsReturnedTrimmedOnTheDoneKey) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(log_->starts, 1);
    QTest::keyClicks(field(dialog), u"  SHP-77  "_s);
    QTest::keyClick(field(dialog), Qt::Key_Return);
    EXPECT_EQ(waitForTask(std::move(task)), u"SHP-77"_s);
    // Waited for separately, since the result may arrive before the camera has been stopped.
    EXPECT_TRUE(waitUntil([&] { return log_->stops == 1; }));
}

TEST_F(BarcodeScannerDialogTest, BlankFieldLeavesTheDialogOpenAndCancelGivesNothing) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(field(dialog), u"   "_s);
    // The check mark and the Return key are both tried with blank text, and neither may close the
    // dialog.
    dialog->findChild<QAction*>(u"useCodeAction"_s)->trigger();
    QTest::keyClick(field(dialog), Qt::Key_Return);
    // Lets a wrongly requested close take effect before the dialog's visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->findChild<AppButton*>(u"scannerCancelButton"_s), Qt::LeftButton);
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(BarcodeScannerDialogTest, CheckMarkCompletesTheFieldText) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // Sets the text without key events, so the check mark alone is what submits it.
    field(dialog)->setText(u" 123 "_s);
    dialog->findChild<QAction*>(u"useCodeAction"_s)->trigger();
    EXPECT_EQ(waitForTask(std::move(task)), u"123"_s);
}

TEST_F(BarcodeScannerDialogTest, FirstUsableCaptureWinsOverLaterOnes) {
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // An empty capture must not complete the dialog. The next one gives "SACK-1", and neither the
    // later capture nor the typed text may replace it.
    emit scanner_->captured({});
    emit scanner_->captured({"", " SACK-1 "});
    emit scanner_->captured({"SACK-2"});
    QTest::keyClicks(field(dialog), u"TYPED"_s);
    QTest::keyClick(field(dialog), Qt::Key_Return);
    EXPECT_EQ(waitForTask(std::move(task)), u"SACK-1"_s);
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
    // 1000 is the fixture's window width; the two have to change together.
    const QSize box = TarvoBarcodeScannerDialog::cameraBoxFor(1000);
    EXPECT_EQ(dialog->findChild<QWidget*>(u"cameraBox"_s)->size(), box);
    QTest::mouseClick(dialog->findChild<GlyphButton*>(u"torchButton"_s), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<GlyphButton*>(u"switchCameraButton"_s), Qt::LeftButton);
    EXPECT_EQ(log_->torchToggles, 1);
    EXPECT_EQ(log_->switches, 1);
    // The error view is created on failure, so before that there is none to find.
    EXPECT_EQ(dialog->findChild<CameraErrorView*>(), nullptr);
    emit scanner_->failed();
    auto* error = dialog->findChild<CameraErrorView*>();
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(dialog->findChild<QWidget*>(u"fakePreview"_s)->isVisible());
    // Typing the code must remain possible when the camera has failed.
    EXPECT_TRUE(field(dialog)->isEnabled());
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(BarcodeScannerDialogTest, BothIllustrationsLoadAndStandTheirGapAwayFromTheirTexts) {
    // Without a camera the error view is there from the start, so both illustrations can be
    // checked in one dialog.
    auto task = open(false);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* scanner = dialog->findChild<PlaceholderArtwork*>(u"scannerIllustration"_s);
    auto* camera = dialog->findChild<PlaceholderArtwork*>(u"cameraErrorIllustration"_s);
    auto* instructions = dialog->findChild<QLabel*>(u"scannerInstructions"_s);
    auto* cameraText = dialog->findChild<QLabel*>(u"cameraErrorText"_s);
    ASSERT_TRUE(scanner && camera && instructions && cameraText);
    EXPECT_TRUE(scanner->showsIllustration());
    EXPECT_TRUE(camera->showsIllustration());
    EXPECT_EQ(scanner->size(), QSize(56, 56));
    EXPECT_EQ(camera->size(), QSize(150, 150));

    // The instructions follow the picture in reading order, 10 pixels on.
    const QRect picture(scanner->mapTo(dialog, QPoint(0, 0)), scanner->size());
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A picture from 0
    // with width 56 ends at 55; the gap takes 56 to 65 and the text starts at 66, and 66 - 1 - 10
    // is 55. Right to left, the same sum is mirrored.
    const QRect text(instructions->mapTo(dialog, QPoint(0, 0)), instructions->size());
    if (dialog->layoutDirection() == Qt::RightToLeft) {
        EXPECT_EQ(picture.left() - 1 - 10, text.right());
    } else {
        EXPECT_EQ(text.left() - 1 - 10, picture.right());
    }
    // bottom() is also the last pixel inside, so 1 is added before the gap of 10.
    EXPECT_EQ(cameraText->y(), camera->geometry().bottom() + 1 + 10);
    EXPECT_EQ(cameraText->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    auto* error = dialog->findChild<CameraErrorView*>();
    const ColorScheme& scheme = themeInForce().scheme;
    // A zero container colour counts as not set, and the plain surface colour is expected in its
    // place.
    const quint32 fill = scheme.surfaceContainerHighest ? scheme.surfaceContainerHighest : scheme.surface;
    // Samples near the corner, clear of the picture and the text.
    EXPECT_EQ(error->grab().toImage().pixel(4, 4), fill);
    EXPECT_GE(camera->x(), 18);
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

// These names stay Arabic although English is in force, unlike the print preview's controls, which
// follow the language.
TEST_F(BarcodeScannerDialogTest, ControlsAreNamedInArabicInEveryLanguage) {
    ScopedLanguage english(u"en"_s);
    auto task = open();
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* key;
        QString name;
    } cases[] = {
        {"manualCodeField", u"اكتب الكود بإيدك"_s},
        {"torchButton", u"تشغيل أو إيقاف الفلاش"_s},
        {"switchCameraButton", u"تبديل الكاميرا"_s},
        {"scannerCancelButton", u"إلغاء"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto* control = dialog->findChild<QWidget*>(QString::fromLatin1(c.key));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->accessibleName(), c.name);
    }
    EXPECT_EQ(dialog->findChild<QAction*>(u"useCodeAction"_s)->toolTip(), u"استخدام الكود"_s);
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(BarcodeScannerDialogTest, WithoutACameraTheErrorViewShowsAndTheCodeIsTyped) {
    auto task = open(false);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->findChild<CameraErrorView*>(), nullptr);
    EXPECT_TRUE(dialog->findChild<CameraErrorView*>()->isVisible());
    // With no scanner there is nothing for the torch button to act on.
    EXPECT_FALSE(dialog->findChild<GlyphButton*>(u"torchButton"_s)->isEnabled());
    QTest::keyClicks(field(dialog), u"DESK-5"_s);
    // Key_Enter is the keypad key; the other tests submit with Key_Return, and both have to work.
    QTest::keyClick(field(dialog), Qt::Key_Enter);
    EXPECT_EQ(waitForTask(std::move(task)), u"DESK-5"_s);
}

}  // namespace
