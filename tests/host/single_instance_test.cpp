#include "single_instance.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using tarvo::host::SingleInstance;
using namespace std::chrono_literals;

namespace {

// The lock a program leaves when it is killed after creating the file and before writing its id in it.
void leaveOwnerlessLock(const QString& folder, const QDateTime& madeAt) {
    QFile lock(QDir(folder).filePath("instance.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(madeAt, QFileDevice::FileModificationTime));
}

}  // namespace

TEST(SingleInstance, AnOwnerlessLockIsTakenOverOnlyOnceItIsOldEnoughThatNobodyIsStillWritingIt) {
    QTemporaryDir folder;
    leaveOwnerlessLock(folder.path(), QDateTime::currentDateTime());
    {
        SingleInstance fresh(folder.path());
        EXPECT_EQ(fresh.claim(300ms), SingleInstance::Role::unanswered) << "a program may be writing its id";
    }
    leaveOwnerlessLock(folder.path(), QDateTime::currentDateTime().addSecs(-60));
    SingleInstance later(folder.path());
    EXPECT_EQ(later.claim(2s), SingleInstance::Role::primary);
    SingleInstance another(folder.path());
    // The lock now names a live owner (this process, which answers no one while the test holds its thread).
    EXPECT_EQ(another.claim(300ms), SingleInstance::Role::unanswered) << "the taken-over lock holds again";
}
