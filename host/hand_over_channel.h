#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>

namespace tarvo::host {

// Where the running program listens for later starts of the same user, under a name both derive from
// the data folder. Only a peer of the same user that sends the hand-over request is answered; any other
// is dropped.
class HandOverListener : public QObject {
    Q_OBJECT
public:
    explicit HandOverListener(QObject* parent = nullptr);
    ~HandOverListener() override;

    // Listens under `name`, in place of whatever a program that died left there. False, with
    // errorString() set, when it cannot.
    bool listen(const QString& name);
    QString errorString() const;

signals:
    // A later start asked this program to come to the front; it has been answered.
    void handOverArrived();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Asks the program listening under `name` to come to the front; true once it answered that it does.
// Blocks a few seconds at most; a listener of another user is never asked.
bool askToComeForward(const QString& name);

}  // namespace tarvo::host
