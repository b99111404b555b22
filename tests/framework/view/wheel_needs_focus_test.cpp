/*
 * Turns a synthetic mouse wheel over a combo box, a spin box and a slider on a scrolling form
 * while a WheelNeedsFocus filter sits on the application. The fixture shows the form and gives the
 * focus to a line edit, so the three controls start without it. The tests compare the controls'
 * values and the vertical scroll bar before and after a turn, which tells whether the control or
 * the form took it.
 */
#include "framework/view/wheel_needs_focus.h"

#include <gtest/gtest.h>

#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace tarvo;

namespace {

// A form taller than its scroll area, with a value control of each kind on it.
class WheelNeedsFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        qApp->installEventFilter(&guard_);
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        auto* name = new QLineEdit;  // where the focus is, as on a form being filled in
        column->addWidget(name);
        combo_ = new QComboBox;
        combo_->addItems({u"Giza"_s, u"Cairo"_s, u"Assiut"_s});
        spin_ = new QSpinBox;
        // The turn sent below goes downwards, so the start values leave room for it: 5 and 50 lie
        // above the minimum of 0, and the combo box at index 0 has a next entry.
        spin_->setValue(5);
        slider_ = new QSlider(Qt::Horizontal);
        slider_->setValue(50);
        for (QWidget* w : {static_cast<QWidget*>(combo_), static_cast<QWidget*>(spin_), static_cast<QWidget*>(slider_)})
            column->addWidget(w);
        column->addSpacing(3000);
        // The scroll area takes ownership of the form and so of its controls, which is why the raw
        // pointers are not deleted.
        area_.setWidget(form);
        area_.resize(300, 300);
        area_.show();
        QApplication::setActiveWindow(&area_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area_));
        name->setFocus();
        // A widget has the focus only in the active window, hence the wait before this.
        ASSERT_TRUE(name->hasFocus());
    }
    void TearDown() override { qApp->removeEventFilter(&guard_); }

    static void turnWheelOver(QWidget* w) {
        const QPointF at = QRectF(w->rect()).center();
        QWheelEvent wheel(at, w->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &wheel);
    }
    // The order is what `changed` indexes further down: 0 combo box, 1 spin box, 2 slider.
    QList<int> values() const { return {combo_->currentIndex(), spin_->value(), slider_->value()}; }

    WheelNeedsFocus guard_;
    QScrollArea area_;
    QComboBox* combo_ = nullptr;
    QSpinBox* spin_ = nullptr;
    QSlider* slider_ = nullptr;
};

}  // namespace

TEST_F(WheelNeedsFocusTest, UnfocusedControlsKeepTheirValueAndTheFormScrollsInstead) {
    const QList<int> before = values();
    int scrolled = area_.verticalScrollBar()->value();
    for (QWidget* w : {static_cast<QWidget*>(combo_), static_cast<QWidget*>(spin_), static_cast<QWidget*>(slider_)}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);  // the wheel gives no focus either
        turnWheelOver(w);
        EXPECT_EQ(values(), before);
        EXPECT_GT(area_.verticalScrollBar()->value(), scrolled);
        // The mark moves on after a turn, so the next control has to scroll the form further by
        // itself.
        scrolled = area_.verticalScrollBar()->value();
    }
}

TEST_F(WheelNeedsFocusTest, AFocusedControlTakesTheWheel) {
    const struct {
        QWidget* control;
        int changed;
    } cases[] = {{combo_, 0}, {spin_, 1}, {slider_, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->metaObject()->className());
        c.control->setFocus();
        ASSERT_TRUE(c.control->hasFocus());
        const QList<int> before = values();
        // Read after setFocus(), so that a scroll caused by the focus change would not count as
        // the wheel's.
        const int scrolled = area_.verticalScrollBar()->value();
        turnWheelOver(c.control);
        EXPECT_NE(values().at(c.changed), before.at(c.changed));
        EXPECT_EQ(area_.verticalScrollBar()->value(), scrolled);
    }
}

TEST_F(WheelNeedsFocusTest, TheFormsOwnScrollBarStillScrolls) {
    turnWheelOver(area_.verticalScrollBar());
    EXPECT_GT(area_.verticalScrollBar()->value(), 0);
}
