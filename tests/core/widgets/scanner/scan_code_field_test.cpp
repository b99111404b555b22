/*
 * Drives a scan field through typed keys and direct submits, and checks that its codes are handled
 * one at a time in the order they came. The handler given to the field is a coroutine; in the
 * first two tests it suspends at a gate, which lets the test inspect the waiting codes before it
 * opens the gate and waits for isBusy() to turn false. The last test uses a handler that never
 * suspends and looks at which texts reach it at all.
 */
#include "core/widgets/scanner/scan_code_field.h"

#include "core/widgets/icons/app_glyph.h"
#include "support/gate.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtGui/QIcon>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {

// Every code handled, in order; the first one waits at the gate, and "bad" throws.
struct ScanLog {
    QStringList handled;
    test::Gate first;
    bool waited = false;

    QCoro::Task<> handle(QString code) {
        if (!waited) {
            // Set before suspending, so a second call made while the first is held would run
            // straight on and show up in handled.
            waited = true;
            co_await first;
        }
        if (code == u"bad"_s) throw std::runtime_error("unreadable");
        handled << code;
    }
};

}  // namespace

TEST(ScanCodeField, CodesThatComeWhileOneIsHandledWaitTheirTurnAndTheFieldStaysUsable) {
    ScanLog log;
    QList<bool> busy;
    ScanCodeField field(u"scan"_s, glyphIcon(AppGlyph::search), [&log](QString code) { return log.handle(std::move(code)); });
    QObject::connect(&field, &ScanCodeField::busyChanged, [&busy](bool on) { busy << on; });
    field.show();
    for (const char* code : {"A1", "bad", "B2"}) {
        QTest::keyClicks(field.edit(), QString::fromLatin1(code));
        QTest::keyClick(field.edit(), Qt::Key_Return);
    }
    field.submit(u"C3"_s);
    EXPECT_TRUE(field.isBusy());
    // A1 is held in the handler and is not counted; bad, B2 and C3 are the three.
    EXPECT_EQ(field.waiting(), 3);
    EXPECT_TRUE(field.edit()->isEnabled());
    EXPECT_TRUE(field.edit()->text().isEmpty());
    EXPECT_TRUE(log.handled.isEmpty());
    log.first.open();
    ASSERT_TRUE(waitUntil([&] { return !field.isBusy(); }));
    // A code whose handling failed does not stop the ones behind it.
    EXPECT_EQ(log.handled, (QStringList{u"A1"_s, u"B2"_s, u"C3"_s}));
    // One change each way for four codes: busy must not drop between one code and the next.
    EXPECT_EQ(busy, (QList<bool>{true, false}));
    EXPECT_EQ(field.waiting(), 0);
}

TEST(ScanCodeField, ACodePutBackReturnsOnlyWhenNothingElseWaitsOrIsTyped) {
    const struct {
        const char* name;
        bool anotherWaits;
        QString typedMeanwhile;
        QString fieldAfter;
    } cases[] = {
        {"alone", false, {}, u"TRV-9"_s},
        {"another code waits", true, {}, {}},
        {"the next code is being typed", false, u"TR"_s, u"TR"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Gate held;
        // The handler is built before the field exists, so it reaches the field through this
        // pointer, filled in before the first key.
        ScanCodeField* self = nullptr;
        ScanCodeField field(u"scan"_s, glyphIcon(AppGlyph::search), [&](QString code) -> QCoro::Task<> {
            if (code != u"TRV-9"_s) co_return;
            co_await held;
            self->putBack(code);
        });
        self = &field;
        field.show();
        QTest::keyClicks(field.edit(), u"TRV-9"_s);
        QTest::keyClick(field.edit(), Qt::Key_Return);
        if (c.anotherWaits) field.submit(u"TRV-10"_s);
        // Return has already emptied the field, so in the last case "TR" is all it holds, and
        // putBack must not overwrite or extend it.
        QTest::keyClicks(field.edit(), c.typedMeanwhile);
        held.open();
        ASSERT_TRUE(waitUntil([&] { return !field.isBusy(); }));
        EXPECT_EQ(field.edit()->text(), c.fieldAfter);
    }
}

TEST(ScanCodeField, BlankCodesAreNeverHandledAndCodesAreTrimmed) {
    QStringList handled;
    ScanCodeField field(u"scan"_s, glyphIcon(AppGlyph::search), [&](QString code) -> QCoro::Task<> {
        handled << code;
        co_return;
    });
    field.show();
    QTest::keyClicks(field.edit(), u"   "_s);
    QTest::keyClick(field.edit(), Qt::Key_Return);
    field.submit(u" \t"_s);
    field.submitTyped();
    EXPECT_TRUE(handled.isEmpty());
    EXPECT_FALSE(field.isBusy());
    QTest::keyClicks(field.edit(), u"  TRV-5 "_s);
    field.submitTyped();
    field.submit(u" TRV-6\n"_s);
    ASSERT_TRUE(waitUntil([&] { return !field.isBusy(); }));
    EXPECT_EQ(handled, (QStringList{u"TRV-5"_s, u"TRV-6"_s}));
    EXPECT_TRUE(field.edit()->text().isEmpty());
}
