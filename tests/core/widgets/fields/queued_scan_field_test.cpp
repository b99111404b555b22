/*
 * Tests a field for scanned codes that hands them to an asynchronous handler one at a time. Enter,
 * submit or enqueue adds a code, later codes wait in order while one is handled, and the next
 * starts when the handler ends, by returning or throwing. A handler that returns true asks for its
 * code back in the field. HeldScans stops each code at its own gate, so a test decides when it
 * finishes.
 */
#include "core/widgets/fields/queued_scan_field.h"

#include "support/gate.h"
#include "support/wait_until.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace tarvo;

namespace {

// A hand-held scanner: the code's keys, then Enter.
void scan(QueuedScanField& field, const QString& code) {
    QTest::keyClicks(&field, code);
    QTest::keyClick(&field, Qt::Key_Return);
}

// A field whose handler records each code and waits at a gate of its own per code until the test opens
// it; the handler's answer puts the code back when it is in `failing`.
struct HeldScans {
    QueuedScanField field;
    QStringList handled;
    QStringList failing;
    // Held by pointer so that a gate keeps its address when it is taken out of the queue while a
    // handler still waits at it.
    std::deque<std::unique_ptr<test::Gate>> gates;

    HeldScans() {
        // Captures this, so a HeldScans must stay where it was built.
        field.setHandler([this](QString code) -> QCoro::Task<bool> {
            handled << code;
            gates.push_back(std::make_unique<test::Gate>());
            co_await *gates.back();
            co_return failing.contains(code);
        });
        field.show();
        field.activateWindow();
        field.setFocus();
    }
    // Lets the oldest waiting code finish.
    void finishNext() {
        ASSERT_FALSE(gates.empty());
        auto gate = std::move(gates.front());
        // Removed before it is opened, because opening lets the handler finish and the next code
        // start, which adds a new gate. The local pointer keeps this gate alive meanwhile.
        gates.pop_front();
        gate->open();
    }
};

}  // namespace

TEST(QueuedScanField, CodesScannedWhileOneIsHandledWaitTheirTurnInOrder) {
    HeldScans scans;
    scan(scans.field, u"TRV-1"_s);
    EXPECT_EQ(scans.handled, QStringList{u"TRV-1"_s});
    EXPECT_TRUE(scans.field.text().isEmpty());
    // The scanner goes on while the first code is out: nothing mixes, nothing is lost.
    scan(scans.field, u"TRV-2"_s);
    QTest::keyClicks(&scans.field, u"TRV-"_s);
    // Only TRV-2 counts: TRV-1 is already with the handler, and the half-typed "TRV-" has not been
    // entered.
    EXPECT_EQ(scans.field.waitingCount(), 1);
    scans.finishNext();
    EXPECT_EQ(scans.handled, (QStringList{u"TRV-1"_s, u"TRV-2"_s}));
    EXPECT_EQ(scans.field.text(), u"TRV-"_s);
    QTest::keyClicks(&scans.field, u"3"_s);
    // The keypad's Enter has to work as well as the Return that scan sends.
    QTest::keyClick(&scans.field, Qt::Key_Enter);
    // The first call finishes TRV-2, which starts TRV-3 and its gate; the second finishes TRV-3.
    scans.finishNext();
    scans.finishNext();
    EXPECT_EQ(scans.handled, (QStringList{u"TRV-1"_s, u"TRV-2"_s, u"TRV-3"_s}));
    EXPECT_FALSE(scans.field.isHandling());
    EXPECT_TRUE(scans.field.isEnabled());
    EXPECT_TRUE(waitUntil([&] { return scans.field.hasFocus(); }));
}

TEST(QueuedScanField, AFailedCodeComesBackOnlyWhenNothingElseIsWaitingOrTyped) {
    const struct {
        const char* name;
        bool anotherWaits;
        QString typedMeanwhile;
        // Putting TRV-9 back must not mix it with other input, so it returns only to an empty
        // field with no code waiting. With "TR" already typed, the field keeps "TR".
        QString fieldAfter;
    } cases[] = {
        {"alone", false, {}, u"TRV-9"_s},
        {"another code waits", true, {}, {}},
        {"the next code is being typed", false, u"TR"_s, u"TR"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldScans scans;
        scans.failing = {u"TRV-9"_s};
        scan(scans.field, u"TRV-9"_s);
        if (c.anotherWaits) scan(scans.field, u"TRV-10"_s);
        QTest::keyClicks(&scans.field, c.typedMeanwhile);
        scans.finishNext();
        EXPECT_EQ(scans.field.text(), c.fieldAfter);
        // TRV-10 started when TRV-9 ended, so it is let through too and no handler is left waiting
        // at the end of the row.
        if (c.anotherWaits) scans.finishNext();
    }
}

TEST(QueuedScanField, BlankCodesAreNeverHandledAndCodesAreTrimmed) {
    QueuedScanField field;
    QStringList handled;
    field.setHandler([&](QString code) -> QCoro::Task<bool> {
        handled << code;
        co_return false;
    });
    field.show();
    scan(field, u"   "_s);
    // Blank codes are tried by all three ways in: scanned, enqueued and submitted.
    field.enqueue(u" \t"_s);
    field.submit();
    EXPECT_TRUE(handled.isEmpty());
    scan(field, u"  TRV-5 "_s);
    field.enqueue(u" TRV-6\n"_s);
    // This handler does not suspend, so each code is done before the next arrives and both are
    // recorded by now.
    EXPECT_EQ(handled, (QStringList{u"TRV-5"_s, u"TRV-6"_s}));
    EXPECT_EQ(field.layoutDirection(), Qt::LeftToRight);
}

TEST(QueuedScanField, AHandlerThatThrowsDoesNotStopTheCodesBehindIt) {
    QueuedScanField field;
    QStringList handled;
    test::Gate gate;
    field.setHandler([&](QString code) -> QCoro::Task<bool> {
        handled << code;
        if (code == u"BAD") {
            co_await gate;
            throw std::runtime_error("look-up failed");
        }
        co_return false;
    });
    field.show();
    scan(field, u"BAD"_s);
    scan(field, u"GOOD"_s);
    gate.open();
    // Opening the gate makes BAD throw, and GOOD, queued behind it, is handled all the same. The
    // field then counts as idle.
    EXPECT_EQ(handled, (QStringList{u"BAD"_s, u"GOOD"_s}));
    EXPECT_FALSE(field.isHandling());
}
