#pragma once

#include "core/services/update_launcher.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// Records what an update would start and the exit it asks for; starts nothing.
class FakeUpdateLauncher : public UpdateLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    void startDetached(const QString& program, const QStringList& arguments) override {
        starts.append({program, arguments});
    }
    void exitApplication(int code) override { exitCode = code; }

    QList<Start> starts;
    std::optional<int> exitCode;
};

}  // namespace tarvo
