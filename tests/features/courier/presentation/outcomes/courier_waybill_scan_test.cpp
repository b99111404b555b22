/*
 * Tests the way from a scanned or typed waybill code to the actions a courier is offered. Plain
 * tests first check how a code finds its shipment in a list and which outcomes a status allows.
 * The fixture then opens the real scanner dialog and the scanned shipment sheet over a window,
 * reads the answer from the task each returns, and uses a camera whose codes are emitted by the
 * test. Typed codes and camera codes are treated differently: typed digits become ASCII, camera
 * digits stay as they were read.
 */
#include "core/localization/app_locale_registry.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/scanner/barcode_camera_scanner.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "features/courier/presentation/outcomes/courier_waybill_scan.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/async/wait_for_task.h"
#include "support/dialog_helpers.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// The tracking number is stored exactly as given, outer spaces included, so the tests can show
// that the match ignores them.
Shipment tracked(const QString& id, const QString& tracking, const char* extra = "{}") {
    Json row = shipmentRow(id, extra);
    row["tracking_number"] = tracking.toStdString();
    return Shipment::fromJson(row);
}

// Opens no device. Its controls do nothing, and a code arrives when a test emits captured, which
// puts the moment and order of readings in the test's hands.
class CameraThatReads : public BarcodeCameraScanner {
public:
    // The preview is an empty widget owned by the parent it is given, so it needs no deleting
    // here.
    QWidget* createPreview(QWidget* parent) override { return new QWidget(parent); }
    void start() override {}
    void stop() override {}
    void toggleTorch() override {}
    void switchCamera() override {}
};

class CourierScannerTest : public ::testing::Test {
protected:
    // The window is shown because isVisible on a child is false while its window is hidden.
    CourierScannerTest() {
        window.resize(420, 800);
        window.show();
    }
    QWidget window;
};

}  // namespace

TEST(CourierWaybillMatch, ACodeMatchesOnlyTheSameTrackingNumberWithoutItsOuterSpaces) {
    // The order matters: s1 and s3 carry the same number, and the first in the list has to win.
    const QList<Shipment> list{tracked(u"s1"_s, u"AWB-1"_s), tracked(u"s2"_s, u"  AWB-2 "_s), tracked(u"s3"_s, u"AWB-1"_s),
                               tracked(u"s4"_s, u"AWB 3"_s), tracked(u"s5"_s, u"1234"_s)};
    const struct {
        const char* code;
        const char* found;  // "" for no match
    } cases[] = {
        {"AWB-1", "s1"},   // the first of two with that number
        {"AWB-2", "s2"},   // the stored number's spaces do not count
        {"awb-1", ""},     // no case folding
        {"AWB", ""},       // no prefix
        {"WB-1", ""},      // no part of a number
        {"AWB 3", "s4"},   // inner spaces stay
        {"AWB3", ""},
        {"1234", "s5"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<Shipment> found = findScannedShipment(list, QString::fromUtf8(c.code));
        // No match becomes an empty id, which equals the empty string in the rows that expect
        // none.
        EXPECT_EQ(found ? found->id : QString(), QString::fromUtf8(c.found));
    }
    EXPECT_EQ(findScannedShipment({}, u"AWB-1"_s), std::nullopt);  // the list still loading
}

TEST(CourierWaybillMatch, TheScannedSheetOffersOutcomesOnlyWhileOutForDelivery) {
    const struct {
        const char* status;
        bool allowsPartial;
        // The middle flag is the partial outcome, the one that changes with allowsPartial. Empty
        // braces mean that nothing is offered, which the closed statuses and at_hub expect even
        // where a partial delivery is allowed.
        CourierScannedActions offered;
    } cases[] = {
        {"out_for_delivery", true, {true, true, true}},
        {"out_for_delivery", false, {true, false, true}},
        {"not_received_from_courier", true, {true, true, true}},
        {"rescheduled", false, {true, false, true}},
        {"delivered", true, {}},
        {"returned", true, {}},
        {"partial_delivered", true, {}},
        {"at_hub", true, {}},
    };
    for (const auto& c : cases) {
        // Two rows share the status out_for_delivery, so the partial permission is added to tell
        // them apart in a failure.
        SCOPED_TRACE(std::string(c.status) + (c.allowsPartial ? " partial" : ""));
        Json extra{{"status", c.status}, {"allow_partial_delivery", c.allowsPartial}};
        // The dumped text is a temporary that lives until the end of this statement, long enough
        // for tracked() to parse it.
        const Shipment shipment = tracked(u"s1"_s, u"AWB-1"_s, extra.dump().c_str());
        EXPECT_EQ(courierScannedActions(shipment), c.offered);
    }
}

TEST_F(CourierScannerTest, OnTheDesktopTheCameraBoxSaysSoAndATypedCodeIsAnsweredWithAsciiDigits) {
    ScopedLanguage english(u"en"_s);
    // No camera is passed, so the dialog falls back to the desktop case and shows a message in the
    // camera box.
    auto task = showCourierBarcodeScanner(&window);
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    auto* error = dialog->findChild<QLabel*>(u"courier-scan-camera-error"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text(), u"The camera is not supported on this device. Type the waybill number below."_s);
    QLineEdit* field = dialog->findChild<QLineEdit*>(u"courier-scan-manual"_s);
    // Lookup on a blank field does nothing.
    QTest::keyClicks(field, u"   "_s);
    // Spaces are no code, so the dialog stays open and the task unanswered.
    QTest::mouseClick(dialog->findChild<AppButton*>(u"courier-scan-lookup"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    field->clear();
    // Mixes two digit sets, three Arabic-Indic digits and a Persian 4, between outer spaces. The
    // answer is trimmed and reads 1234-AWB in ASCII.
    typeText(field, u" ١٢٣۴-AWB "_s);
    // Return in the field has to do the same as the Lookup button.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(waitForTask(std::move(task)), u"1234-AWB"_s);
}

TEST_F(CourierScannerTest, TheCameraBoxAndTheLookupStayInsideTheDialogAtEveryWindowWidth) {
    // The box followed the window alone: on a desktop it was 420 wide in a card that leaves its content
    // 386, so the box and the Lookup button beside the field were cut at the card's edge.
    for (const int width : {1280, 620, 420, 380}) {
        SCOPED_TRACE(width);
        // Resized before the dialog opens, so each width is laid out from the start and not by a
        // later resize.
        window.resize(width, 800);
        auto task = showCourierBarcodeScanner(&window, std::make_unique<CameraThatReads>());
        AppDialog* dialog = waitForOpenDialog(window);
        ASSERT_NE(dialog, nullptr);
        // Positions mean nothing until the layouts have run, so this has to come before the edges
        // are measured.
        ASSERT_TRUE(settleLayouts());
        // Collects the parts that reach beyond the card's sides, so a failure lists them instead
        // of giving a bare false.
        const QStringList past = partsPastTheSides(dialog->card());
        EXPECT_TRUE(past.isEmpty()) << past.join(u", "_s).toStdString();
        EXPECT_TRUE(dialog->findChild<AppButton*>(u"courier-scan-lookup"_s)->isVisible());
        // Closing ends this round's task, so the next width starts without an old dialog below the
        // window.
        QTest::mouseClick(dialog->findChild<AppButton*>(u"courier-scan-close"_s), Qt::LeftButton);
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
}

TEST_F(CourierScannerTest, TheFirstReadCodeCountsAsReadAndCloseAnswersNothing) {
    auto camera = std::make_unique<CameraThatReads>();
    // Taken before ownership moves to the dialog, since the unique_ptr is empty afterwards. It is
    // used while that dialog is still at work.
    CameraThatReads* reads = camera.get();
    auto task = showCourierBarcodeScanner(&window, std::move(camera));
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(u"courier-scan-camera-error"_s), nullptr);
    // The blank reading is passed over, so the first code with any content counts. It is trimmed,
    // but unlike a typed code it keeps its Arabic-Indic digits.
    emit reads->captured({u"  "_s, u" ١٢AWB "_s});  // camera codes keep their digits
    // Comes straight after the first answer, before the test waits, and must not replace it.
    emit reads->captured({u"AWB-2"_s});
    EXPECT_EQ(waitForTask(std::move(task)), u"١٢AWB"_s);

    auto closed = showCourierBarcodeScanner(&window, std::make_unique<CameraThatReads>());
    dialog = waitForOpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<AppButton*>(u"courier-scan-close"_s), Qt::LeftButton);
    // Closing without a reading gives no value, which a caller can tell apart from a code.
    EXPECT_EQ(waitForTask(std::move(closed)), std::nullopt);
}

TEST_F(CourierScannerTest, TheScannedSheetShowsTheOutcomesOfItsStatusAndAnOutcomeClosesItFirst) {
    const struct {
        const char* status;
        bool allowsPartial;
        QStringList shown;
    } cases[] = {
        {"out_for_delivery", true, {u"courier-scanned-delivered"_s, u"courier-scanned-partial"_s, u"courier-scanned-not-delivered"_s}},
        {"rescheduled", false, {u"courier-scanned-delivered"_s, u"courier-scanned-not-delivered"_s}},
        {"delivered", true, {u"courier-scanned-view-only"_s}},
    };
    // The full set of keys is tried for each status, so a button that should be missing is noticed
    // as well as one that should be there.
    const QStringList every{u"courier-scanned-delivered"_s, u"courier-scanned-partial"_s, u"courier-scanned-not-delivered"_s,
                            u"courier-scanned-view-only"_s};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Json extra{{"status", c.status}, {"allow_partial_delivery", c.allowsPartial}};
        // Records which actions ran and in what order. The lambdas hold it by reference, so the
        // sheet has to finish before this round of the loop ends.
        QStringList ran;
        CourierScannedSheetActions actions;
        actions.call = [&] { ran << u"call"_s; };
        actions.delivered = [&] { ran << u"delivered"_s; };
        auto task = showCourierScannedShipmentSheet(&window, tracked(u"s1"_s, u"AWB-1"_s, extra.dump().c_str()), actions);
        AppDialog* dialog = waitForOpenDialog(window);
        ASSERT_NE(dialog, nullptr);
        for (const QString& key : every) {
            SCOPED_TRACE(key.toStdString());
            QWidget* widget = dialog->findChild<QWidget*>(key);
            // A widget that was not created counts the same as a hidden one, so the sheet is free
            // to do either.
            EXPECT_EQ(widget != nullptr && widget->isVisibleTo(dialog), c.shown.contains(key));
        }
        // Call leaves the sheet open; an outcome closes it and then runs.
        QTest::mouseClick(dialog->findChild<PaintedButton*>(u"courier-scanned-call"_s), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        // For the delivered status this button does not exist, so the other branch dismisses the
        // sheet and expects the call alone.
        if (auto* delivered = dialog->findChild<PaintedButton*>(u"courier-scanned-delivered"_s)) {
            QTest::mouseClick(delivered, Qt::LeftButton);
            // Waits for the sheet to finish before the list is compared, as the outcome runs after
            // the closing.
            waitForTask(std::move(task));
            EXPECT_EQ(ran, (QStringList{u"call"_s, u"delivered"_s}));
        } else {
            dialog->dismiss();
            waitForTask(std::move(task));
            EXPECT_EQ(ran, QStringList{u"call"_s});
        }
    }
}
