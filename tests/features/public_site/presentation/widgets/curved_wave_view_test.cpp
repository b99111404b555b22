/*
 * Paints the wave strip and measures its shape from the pixels, then checks that its colours
 * follow the theme. The shape test paints black over white, so `waveTops` can turn the picture
 * into one height per column, and `middleOf` finds where a given height lies. The theme test
 * changes the application's theme, which other tests share, and puts the old one back at the end.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "features/public_site/presentation/widgets/curved_wave_view.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>

using namespace tarvo;

namespace {

constexpr quint32 above = 0xFF000000;
constexpr quint32 below = 0xFFFFFFFF;

// For each column of the painted strip, the first row from the top that is mostly the wave colour.
QList<int> waveTops(CurvedWaveView& view) {
    // Grey levels leave one number per pixel, and 128 splits black from white, so a blended edge
    // pixel counts for the side it is nearer to. A column with no wave colour gives the image
    // height.
    const QImage image = view.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    QList<int> tops;
    for (int x = 0; x < image.width(); ++x) {
        int y = 0;
        while (y < image.height() && qGray(image.pixel(x, y)) < 128) ++y;
        tops.append(y);
    }
    return tops;
}

// The middle column of the run of columns where `tops` reaches `value`, from `from` on: a flat bottom of
// whole pixels spans several.
double middleOf(const QList<int>& tops, int value, int from = 0) {
    // The mean of the matching columns: 150 to 160 give 155. Without a match the answer is -1,
    // which no real column can give.
    double sum = 0;
    int count = 0;
    for (int x = from; x < tops.size(); ++x)
        if (tops.at(x) == value) {
            sum += x;
            ++count;
        }
    return count ? sum / count : -1;
}

// Counts the paints a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False lets the paint go on to the widget; true would swallow it.
        return false;
    }
};

}  // namespace

TEST(CurvedWave, TheTroughAndCrestKeepTheirPlaceAtEveryHeightAndWidth) {
    for (const int height : {46, 72}) {
        for (const int width : {420, 1200}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            CurvedWaveView view;
            view.setColours({above, below});
            view.resize(width, height);
            const QList<int> tops = waveTops(view);
            // Rows count downwards, so the trough is the largest value and the crest the smallest.
            // The crest is looked for from three quarters of the width on, column 900 of 1200, to
            // keep the left part out of it.
            const auto lowest = std::max_element(tops.begin(), tops.end());
            const auto highest = std::min_element(tops.begin() + int(0.75 * width), tops.end());
            EXPECT_NEAR(middleOf(tops, *lowest) / width, 0.37, 0.03);
            EXPECT_NEAR(double(*lowest) / height, 0.83, 0.05);
            EXPECT_NEAR(middleOf(tops, *highest, int(0.75 * width)) / width, 0.89, 0.03);
            EXPECT_NEAR(double(*highest) / height, 0.12, 0.05);
            EXPECT_NEAR(double(tops.first()) / height, 0.34, 0.05);
            EXPECT_NEAR(double(tops.last()) / height, 0.28, 0.05);
        }
    }
}

TEST(CurvedWave, EachThemeHasItsPairAndOnlyANewPairRepaints) {
    EXPECT_EQ(CurvedWaveView::coloursFor(true), (CurvedWaveView::Colours{0xFF082046, 0xFF0D1119}));
    EXPECT_EQ(CurvedWaveView::coloursFor(false), (CurvedWaveView::Colours{0xFFF4F8FD, 0xFFFFFFFF}));

    const AppThemeData before = themeInForce();
    CurvedWaveView view;
    view.resize(600, 72);
    view.show();
    settleLayouts();
    // Installed after the first showing, so the paints that belong to it are not counted. The next
    // check needs the light theme to be in force at the start.
    PaintCounter counter;
    view.installEventFilter(&counter);
    EXPECT_FALSE(view.setColours(CurvedWaveView::coloursFor(false))) << "the same theme";
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    applyThemeToApplication(AppTheme::darkTheme());
    QCoreApplication::processEvents();
    EXPECT_EQ(view.colours(), CurvedWaveView::coloursFor(true));
    EXPECT_GT(counter.paints, 0);
    counter.paints = 0;
    EXPECT_FALSE(view.setColours(CurvedWaveView::coloursFor(true)));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    // The checks above are EXPECTs, which don't leave the test when they fail, so this line is
    // still reached.
    applyThemeToApplication(before);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.colours(), CurvedWaveView::coloursFor(before.isDark()));
}
