#pragma once

#include "core/widgets/dialogs/app_dialog.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

namespace tarvo {

// The dialog shown over the window (a closed one may still wait for its deletion); null when none opens.
inline AppDialog* waitForOpenDialog(QWidget& window) {
    AppDialog* open = nullptr;
    EXPECT_TRUE(waitUntil([&] {
        for (AppDialog* dialog : window.findChildren<AppDialog*>())
            if (dialog->isVisible()) open = dialog;
        return open != nullptr;
    }));
    return open;
}

// A press on the dimmed room beside the card.
inline void pressOutsideCard(AppDialog* dialog) { QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(4, 4)); }

}  // namespace tarvo
