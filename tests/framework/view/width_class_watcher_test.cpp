/*
 * Resizes a shown widget across width thresholds and checks both the class the watcher holds and
 * the calls it makes.
 */
#include "framework/view/width_class_watcher.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>
#include <vector>

using namespace tarvo;

TEST(WidthClassWatcher, ReportsOnlyCrossingsOfTheThresholds) {
    struct Step {
        int width;
        int widthClass;
    };
    const Step steps[] = {{550, 0}, {600, 1}, {899, 1}, {900, 2}, {1200, 2}, {599, 0}, {950, 2}, {950, 2}};
    // From class 0 at width 500, only 600, 900, 599 and the first 950 change the class, so eight
    // resizes give four reports.
    const std::vector<int> expectedReports{1, 2, 0, 2};

    // The second list is unsorted and repeats 900, yet must give the same classes.
    for (const auto& thresholds : {std::vector<int>{600, 900}, std::vector<int>{900, 600, 900}}) {
        SCOPED_TRACE(testing::Message() << "thresholds given as " << thresholds.front() << ", ...");
        QWidget block;
        block.resize(500, 100);
        block.show();
        std::vector<int> reports;
        WidthClassWatcher watcher(&block, thresholds, [&](int widthClass) { reports.push_back(widthClass); });
        EXPECT_EQ(watcher.widthClass(), 0);
        for (const auto& step : steps) {
            block.resize(step.width, 100);
            EXPECT_EQ(watcher.widthClass(), step.widthClass) << "at width " << step.width;
        }
        EXPECT_EQ(reports, expectedReports);
    }
}
