/*
 * Checks the sheet on which a courier reports why a parcel was not delivered, along with the texts
 * it writes. A test opens the sheet over a window, taps widgets by key, and waits for the task to
 * return how the sheet was closed. The sheet reaches the outside through hooks, which the fixture
 * answers from its own fields: whether a call was logged, what day it is, and what a save returns.
 * Submissions are collected in a list, so a test can compare what was sent with what was tapped.
 */
#include "core/localization/app_locale_registry.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/courier/presentation/outcomes/courier_problem_sheet.h"
#include "features/courier/presentation/outcomes/courier_problem_texts.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/async/wait_for_task.h"
#include "support/dialog_helpers.h"
#include "support/fake_file_selection.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// A parcel out for delivery. The shipping cost is the amount a refusal can offer to collect.
Shipment parcel(double shippingCost) {
    Json row = shipmentRow(u"s1"_s, R"({"status":"out_for_delivery"})");
    row["shipping_cost"] = shippingCost;
    return Shipment::fromJson(row);
}

// Saturday 31 January 2026.
const QDate saturday(2026, 1, 31);

// Owns the window and the state behind the hooks. The hooks point back to this object, so a test
// has to finish its task before it ends.
class CourierProblemSheetTest : public ::testing::Test {
protected:
    CourierProblemSheetTest() {
        AppLocaleRegistry::update(u"en"_s);
        window.resize(700, 1200);
        window.show();
    }
    ~CourierProblemSheetTest() override { AppLocaleRegistry::update(u"ar"_s); }

    QCoro::Task<std::optional<CourierProblemSheetResult>> open(double shippingCost) {
        CourierProblemSheet::Hooks hooks;
        // The call hook sets the flag that this one reads, so tapping the call button is enough to
        // turn the sheet's notice into the logged state.
        hooks.hasLoggedContact = [this] { return logged; };
        hooks.onCallCustomer = [this] { logged = true; };
        // A fixed day keeps the expected dates stable. Being the last of January, it also makes
        // tomorrow fall in the next month.
        hooks.today = [] { return saturday; };
        // Stores the submission and hands back the prepared answer. No value means the save worked
        // and the sheet closes; a text is the error to show, and the sheet stays open.
        hooks.onSubmit = [this](CourierProblemSubmission submission) -> QCoro::Task<std::optional<QString>> {
            submissions << submission;
            co_return answer;
        };
        return showCourierProblemSheetOver(&window, parcel(shippingCost), courierProblemOptions(), hooks);
    }
    CourierProblemSheet* sheet(AppDialog* dialog) { return dialog->findChild<CourierProblemSheet*>(); }
    // Clicks the middle of the widget and then runs the pending events, so that the sheet has
    // caught up before the next line looks at it. The ASSERT inside ends this helper, not the
    // calling test.
    void tap(AppDialog* dialog, const QString& key) {
        QWidget* widget = dialog->findChild<QWidget*>(key);
        ASSERT_NE(widget, nullptr) << key.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QApplication::processEvents();
    }
    // False for a missing widget as well as for one hidden by itself or by a parent inside the
    // dialog.
    bool shows(AppDialog* dialog, const QString& key) {
        QWidget* widget = dialog->findChild<QWidget*>(key);
        return widget && widget->isVisibleTo(dialog);
    }

    QWidget window;
    bool logged = false;
    // Empty by default, so a save succeeds unless the test sets a text beforehand.
    std::optional<QString> answer;
    QList<CourierProblemSubmission> submissions;
};

}  // namespace

TEST(CourierProblemTexts, RequestedDaysAndNotesAreWrittenAsTheConsigneeAskedInEitherLanguage) {
    ScopedLanguage english(u"en"_s);
    // 31 January plus one day is Sunday 1 February. Passing false in the next check leaves the
    // year out.
    EXPECT_EQ(courierRequestedDateLabel(saturday.addDays(1)), u"Sun 1 Feb 2026"_s);
    EXPECT_EQ(courierRequestedDateLabel(saturday.addDays(1), false), u"Sun 1 Feb"_s);
    // Without a requested day the notes pass through untouched, spaces included. With one, the
    // date line comes first and the notes are trimmed below it; blank notes leave the date line
    // alone, without a line break.
    EXPECT_EQ(composeCourierProblemNotes(std::nullopt, u"  as typed "_s), u"  as typed "_s);
    EXPECT_EQ(composeCourierProblemNotes(saturday.addDays(2), u"  ring twice "_s),
              u"Consignee requested delivery on: Mon 2 Feb 2026\nring twice"_s);
    EXPECT_EQ(composeCourierProblemNotes(saturday.addDays(2), u"   "_s), u"Consignee requested delivery on: Mon 2 Feb 2026"_s);
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(courierRequestedDateLabel(QDate(2026, 2, 1)), u"الأحد 1 فبراير 2026"_s);
    EXPECT_EQ(courierRequestedDateNote(QDate(2026, 2, 1)), u"موعد التسليم الذي طلبه العميل: الأحد 1 فبراير 2026"_s);
    // The fee is rounded to two decimals, 37.456 becoming 37.46.
    EXPECT_DOUBLE_EQ(courierShippingFeeCollected(37.456), 37.46);
    // Fetched while Arabic is active, so the reason compared below is the Arabic one, while the
    // key stays the same in either language.
    const QList<CourierProblemOption> options = courierProblemOptions();
    ASSERT_EQ(options.size(), 7);
    EXPECT_EQ(options[3].key, u"postponed"_s);
    EXPECT_TRUE(options[3].asksRequestedDay);
    EXPECT_EQ(options[0].reason, u"العميل لم يرد"_s);
}

TEST_F(CourierProblemSheetTest, APostponementWithADayAndNotesIsSubmittedAsARescheduleWithTheDateInTheNotes) {
    auto task = open(0);
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    tap(dialog, CourierProblemSheet::optionKey(u"postponed"_s));
    EXPECT_TRUE(shows(dialog, u"courier-problem-call"_s));
    tap(dialog, u"courier-problem-call"_s);
    EXPECT_FALSE(shows(dialog, u"courier-problem-call"_s));  // the notice now reads the logged call
    EXPECT_TRUE(shows(dialog, u"courier-problem-contact-logged"_s));
    tap(dialog, CourierProblemSheet::dayKey(CourierRequestedDay::tomorrow));
    tap(dialog, CourierProblemSheet::dayKey(CourierRequestedDay::tomorrow));  // a second tap clears the day
    // The day buttons work as toggles, so the postponement is back to having no date.
    EXPECT_EQ(sheet(dialog)->requestedDate(), std::nullopt);
    tap(dialog, CourierProblemSheet::dayKey(CourierRequestedDay::afterTomorrow));
    // 31 January plus two days is Monday 2 February, the date that must turn up in the notes.
    EXPECT_EQ(sheet(dialog)->requestedDate(), saturday.addDays(2));
    EXPECT_FALSE(shows(dialog, u"courier-problem-collect-shipping"_s));
    // The spaces around the words are deliberate: the submitted notes must come out trimmed.
    QTest::keyClicks(dialog->findChild<QPlainTextEdit*>(u"courier-problem-notes"_s), u"  after 5 pm "_s);
    tap(dialog, u"courier-problem-confirm"_s);
    const std::optional<CourierProblemSheetResult> result = waitForTask(std::move(task));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->action, CourierProblemSheetAction::saved);
    ASSERT_EQ(submissions.size(), 1);
    // The postponed reason has no status of its own and is sent as a reschedule, with nothing
    // collected.
    EXPECT_EQ(submissions[0].status, ShipmentStatus::rescheduled);
    EXPECT_EQ(submissions[0].failureReason, u"Consignee requested rescheduling"_s);
    EXPECT_EQ(submissions[0].collectedAmount, 0);
    EXPECT_EQ(submissions[0].notes, u"Consignee requested delivery on: Mon 2 Feb 2026\nafter 5 pm"_s);
}

TEST_F(CourierProblemSheetTest, ARefusalOffersTheShippingFeeAndAFailedSaveKeepsTheSheetWithItsMessage) {
    // Set before the sheet opens, so that the first save fails.
    answer = u"Shipment already closed"_s;
    auto task = open(37.456);
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    // A day chosen for the postponement never goes with another reason.
    tap(dialog, CourierProblemSheet::optionKey(u"postponed"_s));
    tap(dialog, CourierProblemSheet::dayKey(CourierRequestedDay::tomorrow));
    tap(dialog, u"courier-problem-back"_s);
    tap(dialog, CourierProblemSheet::optionKey(u"refused"_s));
    // Going back and choosing another reason drops the day, so a refusal cannot carry a delivery
    // date in its notes.
    EXPECT_EQ(sheet(dialog)->requestedDate(), std::nullopt);
    EXPECT_TRUE(shows(dialog, u"courier-problem-collect-shipping"_s));
    tap(dialog, u"courier-problem-collect-shipping"_s);
    // The sheet already holds the rounded amount, 37.46 for a cost of 37.456, and the submission
    // must carry the same figure.
    EXPECT_DOUBLE_EQ(sheet(dialog)->collectedAmount(), 37.46);
    tap(dialog, u"courier-problem-confirm"_s);
    // The error appears after the save has answered, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return shows(dialog, u"courier-problem-error"_s); }));
    EXPECT_EQ(dialog->findChild<ThemedText*>(u"courier-problem-error-text"_s)->text(), u"Shipment already closed"_s);
    ASSERT_EQ(submissions.size(), 1);
    EXPECT_EQ(submissions[0].status, ShipmentStatus::returned);
    EXPECT_DOUBLE_EQ(submissions[0].collectedAmount, 37.46);
    // Once the failure is shown the sheet must be usable again, or the courier could neither retry
    // nor leave for the full form.
    EXPECT_FALSE(sheet(dialog)->isBusy());
    // Open Full Form closes with the reason chosen.
    tap(dialog, u"courier-problem-full-form"_s);
    const std::optional<CourierProblemSheetResult> result = waitForTask(std::move(task));
    ASSERT_TRUE(result && result->option);
    EXPECT_EQ(result->action, CourierProblemSheetAction::openFullForm);
    EXPECT_EQ(result->option->key, u"refused"_s);
}

TEST_F(CourierProblemSheetTest, TheReasonsFillRowsOfThreeOnAWideSheetAndOtherReasonAsksForTheFullForm) {
    auto task = open(0);
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    CourierProblemSheet* content = sheet(dialog);
    // Positions are taken relative to the sheet, because y() is relative to the direct parent and
    // could not be compared between tiles in different rows.
    const auto rowOf = [&](const QString& key) {
        return content->findChild<QWidget*>(CourierProblemSheet::optionKey(key))->mapTo(content, QPoint(0, 0)).y();
    };
    // The dialog decides how wide the sheet gets, so both layouts are covered. From 560 up, three
    // reasons share a row and the fourth, the postponement, starts the next. Below that there are
    // two to a row, and the third reason moves down.
    if (content->width() >= 560) {
        EXPECT_EQ(rowOf(u"noAnswer"_s), rowOf(u"customerNotHome"_s));
        EXPECT_NE(rowOf(u"noAnswer"_s), rowOf(u"postponed"_s));
    } else {
        EXPECT_EQ(rowOf(u"noAnswer"_s), rowOf(u"phoneClosed"_s));
        EXPECT_NE(rowOf(u"noAnswer"_s), rowOf(u"customerNotHome"_s));
    }
    // Each reason tile is a button a screen reader names by its reason.
    EXPECT_TRUE(unnamedControls(content).isEmpty()) << unnamedControls(content).join(u", "_s).toStdString();
    // Asks Qt's accessibility layer directly, the interface through which assistive tools see the
    // tile.
    QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(
        content->findChild<QWidget*>(CourierProblemSheet::optionKey(u"noAnswer"_s)));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->role(), QAccessible::Button);
    EXPECT_FALSE(tile->text(QAccessible::Name).isEmpty());
    tap(dialog, u"courier-problem-other-reason"_s);
    const std::optional<CourierProblemSheetResult> result = waitForTask(std::move(task));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->action, CourierProblemSheetAction::openFullForm);
    // No reason was picked on this path, so the result carries none; leaving through the full form
    // after choosing one would carry it along.
    EXPECT_FALSE(result->option);
}

TEST_F(CourierProblemSheetTest, AnAttachedPhotoShowsItsPictureGoesWithTheRecordAndCanBeRemoved) {
    ScopedFakePlatform platform;
    QTemporaryDir dir;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = dir.filePath(u"door.png"_s);
    ASSERT_TRUE(picture.save(path, "PNG"));
    // The fake file picker returns this path, so tapping the photo button opens no real dialog.
    platform.fileSelection().setOpenFile(path);
    auto task = open(0);
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_NE(dialog, nullptr);
    tap(dialog, CourierProblemSheet::optionKey(u"noAnswer"_s));
    tap(dialog, u"courier-problem-photo"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(dialog, u"courier-problem-photo-thumbnail"_s); }));
    // The cast gives null when the widget under this key is not a label, which tells a real
    // picture from a placeholder.
    auto* thumbnail = qobject_cast<QLabel*>(dialog->findChild<QWidget*>(u"courier-problem-photo-thumbnail"_s));
    ASSERT_NE(thumbnail, nullptr);  // the picture, not the stand-in
    EXPECT_FALSE(thumbnail->pixmap().isNull());
    EXPECT_TRUE(dialog->findChild<ThemedText*>(u"courier-problem-summary-text"_s)->text().endsWith(u" · with proof photo"_s));
    tap(dialog, u"courier-problem-remove-photo"_s);
    EXPECT_FALSE(shows(dialog, u"courier-problem-photo-thumbnail"_s));
    // Attached a second time, which shows that removing a photo does not block a new one and gives
    // the submission something to carry.
    tap(dialog, u"courier-problem-photo"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(dialog, u"courier-problem-photo-thumbnail"_s); }));
    tap(dialog, u"courier-problem-confirm"_s);
    ASSERT_TRUE(waitForTask(std::move(task)));
    ASSERT_EQ(submissions.size(), 1);
    ASSERT_TRUE(submissions[0].photoBytes);
    // The file chosen was a PNG, but the bytes sent must decode as JPEG; an image that cannot be
    // read in that format comes back null.
    EXPECT_FALSE(QImage::fromData(*submissions[0].photoBytes, "JPEG").isNull());
}
