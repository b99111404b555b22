/*
 * Checks the widget helpers on a small form: finding by object name, clicking, typing, waiting and
 * saving a picture. The fixture builds the form anew for each test and counts clicks in saves_;
 * expected failures are turned into text by failureOf() so that their messages can be compared.
 */
#include "support/view_helpers.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <gmock/gmock.h>

namespace tarvo {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// Exceptions not derived from std::runtime_error pass through and fail the test. The fallback text
// makes a missing failure visible in the match output.
std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no failure";
}

class ViewHelpers : public ::testing::Test {
protected:
    ViewHelpers() {
        root_.setObjectName("form");
        auto* layout = new QVBoxLayout(&root_);
        // The layout makes each widget a child of root_, which then deletes it, so the plain
        // pointers below own nothing.
        layout->addWidget(name_ = new QLineEdit("old"));
        layout->addWidget(save_ = new QPushButton("Save"));
        layout->addWidget(secret_ = new QPushButton("Secret"));
        name_->setObjectName("name");
        save_->setObjectName("save");
        secret_->setObjectName("secret");
        secret_->hide();
        QObject::connect(save_, &QPushButton::clicked, [this] { ++saves_; });
        // Counts into the same saves_, so a click that got through to the hidden button would
        // show.
        QObject::connect(secret_, &QPushButton::clicked, [this] { ++saves_; });
        root_.resize(240, 120);
    }

    QWidget root_;
    QLineEdit* name_;
    QPushButton* save_;
    QPushButton* secret_;
    int saves_ = 0;
};

TEST_F(ViewHelpers, FindsByKeyOrSaysWhatIsThere) {
    EXPECT_EQ(findByKey<QLineEdit>(&root_, "name"), name_);
    EXPECT_EQ(findByKey(&root_, "form"), &root_);
    EXPECT_THAT(failureOf([&] { findByKey<QPushButton>(&root_, "name"); }),
                HasSubstr("no QPushButton with key 'name' under QWidget 'form'; that key is a QLineEdit"));
    EXPECT_THAT(failureOf([&] { findByKey(&root_, "missing"); }), HasSubstr("keys there: name, save, secret"));
}

TEST_F(ViewHelpers, ClicksAndTypesLikeAUser) {
    // Replace drops "old"; the default mode then adds to the end.
    typeText(name_, "علي 7", Typing::replace);
    typeText(name_, "!");
    EXPECT_EQ(name_->text(), "علي 7!");

    click(&root_, "save");
    save_->setEnabled(false);
    click(save_);  // a disabled button ignores the click
    EXPECT_EQ(saves_, 1);
    EXPECT_THAT(failureOf([&] { click(secret_); }), HasSubstr("hidden widget 'secret'"));
    EXPECT_EQ(saves_, 1);
}

TEST_F(ViewHelpers, WaitsForAConditionWithinALimit) {
    bool ready = false;
    QTimer::singleShot(10ms, [&] { ready = true; });
    EXPECT_TRUE(waitUntil([&] { return ready; }));
    EXPECT_FALSE(waitUntil([] { return false; }, 20ms));
}

TEST_F(ViewHelpers, GrabsToAPngInNewFolders) {
    QTemporaryDir folder;
    // Neither screens nor form exists yet, so the helper has to create both.
    const QString path = folder.filePath("screens/form/grab.png");
    ASSERT_TRUE(grabToPng(&root_, path));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    // The picture is in device pixels: at a ratio of 2, the 240 by 120 form gives 480 by 240.
    EXPECT_EQ(image.size(), root_.size() * root_.devicePixelRatio());
}

}  // namespace
}  // namespace tarvo
