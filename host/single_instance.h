#pragma once

#include <QtCore/QLockFile>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <chrono>

namespace tarvo::host {

class HandOverListener;

// One running program per user. The first start holds a lock file in the user's data folder and listens
// under a name made from that folder, open to the same user only; a later start asks the running program
// to come to the front and ends. A lock left by a program that died is taken over, and the listening name
// it left behind cleaned up; so is a lock that names no owner a few seconds after it was made (the
// program was killed between creating it and writing its process id).
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        primary,     // this start runs the program
        handedOver,  // the running program was asked to come forward; this start ends
        unanswered,  // a running program holds the lock but did not answer in time
    };

    explicit SingleInstance(QString dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to the program that holds it, trying until the limit; listens for
    // later starts once it holds the lock.
    Role claim(std::chrono::milliseconds limit = std::chrono::seconds(10));

    // The two halves of claim(), for a start that takes the lock on a worker while it builds its window:
    // taking the lock touches no object of an event loop, so any thread may do it (one at a time);
    // listening belongs to this object's thread and does nothing without the lock. A later start that
    // comes in between waits and asks again, as it does for a program still starting.
    Role takeLock(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void listen();

    // The listening name for a data folder: the same for one user's starts, another for each user.
    static QString serverName(const QString& dataFolder);

signals:
    // A later start asked this one to come to the front.
    void handOverArrived();

private:
    bool lockHasNoOwner() const;

    QString dataFolder_;
    QLockFile lock_;
    HandOverListener* listener_ = nullptr;
};

}  // namespace tarvo::host
