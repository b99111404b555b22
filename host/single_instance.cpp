#include "single_instance.h"

#include "hand_over_channel.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <iostream>

namespace tarvo::host {

namespace {

// A program writes its process id into the lock the moment it creates it; a lock still without one after
// this long was left by a program killed in between.
constexpr qint64 ownerlessLockAgeMs = 5000;

}  // namespace

SingleInstance::SingleInstance(QString dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(std::move(dataFolder)), lock_(QDir(dataFolder_).filePath("instance.lock")) {
    // Stale only when the process that wrote it is gone, never for its age: a program may run for weeks.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& dataFolder) {
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(dataFolder).toUtf8(), QCryptographicHash::Sha256).toHex();
    return "tarvo-zazudiz-" + QString::fromLatin1(digest.left(24));
}

SingleInstance::Role SingleInstance::claim(std::chrono::milliseconds limit) {
    const Role role = takeLock(limit);
    listen();
    return role;
}

SingleInstance::Role SingleInstance::takeLock(std::chrono::milliseconds limit) {
    QDir().mkpath(dataFolder_);
    const QDeadlineTimer deadline(limit);
    while (true) {
        if (lock_.tryLock(0)) return Role::primary;
        if (lock_.error() != QLockFile::LockFailedError) {
            // The folder takes no lock file (permissions, a full disk): running beats not starting.
            std::cerr << "Cannot hold the single-start lock; starting anyway\n";
            return Role::primary;
        }
        if (askToComeForward(serverName(dataFolder_))) return Role::handedOver;
        if (lockHasNoOwner()) {
            lock_.removeStaleLockFile();
            continue;
        }
        if (deadline.hasExpired()) return Role::unanswered;
        // The running program may still be starting up, or may have just ended.
        QThread::msleep(100);
    }
}

void SingleInstance::listen() {
    // Started anyway without the lock, it must not take the name from the program that holds it.
    if (!lock_.isLocked() || listener_) return;
    listener_ = new HandOverListener(this);
    connect(listener_, &HandOverListener::handOverArrived, this, &SingleInstance::handOverArrived);
    if (!listener_->listen(serverName(dataFolder_)))
        std::cerr << "Cannot listen for later starts: " << listener_->errorString().toStdString() << '\n';
}

bool SingleInstance::lockHasNoOwner() const {
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock_.getLockInfo(&pid, &host, &app) && pid > 0) return false;
    const QFileInfo file(QDir(dataFolder_).filePath("instance.lock"));
    return file.exists() && qAbs(file.lastModified().msecsTo(QDateTime::currentDateTime())) > ownerlessLockAgeMs;
}

}  // namespace tarvo::host
