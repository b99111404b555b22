/*
 * Installs a process-wide Qt message handler for an object's lifetime and stores warning texts in
 * one static list, which outlives the object; constructing another capture empties that same list.
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace tarvo::test {

// Collects the warnings logged while it lives.
class WarningCapture {
public:
    WarningCapture() : previous_(qInstallMessageHandler(&WarningCapture::record)) { warnings().clear(); }
    ~WarningCapture() { qInstallMessageHandler(previous_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    static QStringList& warnings() {
        static QStringList list;
        return list;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Other message types are dropped, not forwarded to the previous handler.
        if (type == QtWarningMsg) warnings().append(message);
    }

    QtMessageHandler previous_;
};

}  // namespace tarvo::test
