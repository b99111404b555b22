#pragma once

#include <QtCore/QString>

namespace tarvo {

// The paths the script that applies a portable zip update works with (native Windows paths).
struct ZipUpdatePaths {
    QString archive;
    QString unpackFolder;
    QString installFolder;       // the folder of the running program
    QString runningExecutable;
};

// A path as a PowerShell literal: in single quotes, each single quote inside doubled, so no path can end
// the literal and run as code.
QString powerShellLiteral(const QString& path);

// The PowerShell script that unpacks the archive after a pause, starts the first "*Setup*.exe" in it when
// there is one, and otherwise copies the unpacked program over the installation and starts it again.
QString zipUpdateScript(const ZipUpdatePaths& paths);

}  // namespace tarvo
