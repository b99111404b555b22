/*
 * Finds the documentation tests' files through directories fixed at build time, reads or renews
 * golden texts, and runs outside tools with their output collected in a ToolRun.
 */
#include "docs_test_files.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>

namespace tarvo {

QString docsTestFile(const QString& relative) { return QStringLiteral(TARVO_DOCS_TEST_DIR "/") + relative; }

QString nodeToolsDir() { return QStringLiteral(TARVO_NODE_TOOLS_DIR); }

QByteArray goldenText(const QString& name, const QByteArray& actual) {
    QFile file(docsTestFile(u"golden/"_s + name));
    // The file is closed after writing so that it can be opened again for reading; a missing file
    // gives empty bytes.
    if (qEnvironmentVariable("TARVO_UPDATE_GOLDEN") == u"1" && file.open(QIODevice::WriteOnly)) {
        file.write(actual);
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForStarted(20000)) {
        run.output = u"could not start "_s + program;
        return run;
    }
    process.waitForFinished(120000);
    run.output = QString::fromUtf8(process.readAll());
    // A crashed program reports -1, like one that never started.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

}  // namespace tarvo
