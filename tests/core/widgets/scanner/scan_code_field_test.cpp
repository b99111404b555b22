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
    EXPECT_EQ(field.waiting(), 3);
    EXPECT_TRUE(field.edit()->isEnabled());
    EXPECT_TRUE(field.edit()->text().isEmpty());
    EXPECT_TRUE(log.handled.isEmpty());
    log.first.open();
    ASSERT_TRUE(waitUntil([&] { return !field.isBusy(); }));
    // A code whose handling failed does not stop the ones behind it.
    EXPECT_EQ(log.handled, (QStringList{u"A1"_s, u"B2"_s, u"C3"_s}));
    EXPECT_EQ(busy, (QList<bool>{true, false}));
    EXPECT_EQ(field.waiting(), 0);
}
