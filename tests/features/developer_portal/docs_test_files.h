#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "features/developer_portal/services/docs_clipboard.h"

namespace tarvo {

// Where the golden texts and the tool scripts of these tests live, and the node tools scripts/setup
// fetched; a base address the documents are made with in the tests.
QString docsTestFile(const QString& relative);
QString nodeToolsDir();
inline QString goldenBaseUrl() { return u"https://api.tarvo.example/api/v1/partner"_s; }

// The golden text's bytes; with TARVO_UPDATE_GOLDEN=1 in the environment it is written from `actual` first.
QByteArray goldenText(const QString& name, const QByteArray& actual);

// Every text the documentation copies while it lives, in order, instead of the clipboard.
struct CopiedTexts {
    CopiedTexts() {
        DocsClipboard::replaceWriter([this](const QString& text) { texts.append(text); });
    }
    ~CopiedTexts() { DocsClipboard::replaceWriter({}); }
    CopiedTexts(const CopiedTexts&) = delete;
    CopiedTexts& operator=(const CopiedTexts&) = delete;
    QStringList texts;
};

struct ToolRun {
    int exitCode = -1;
    QString output;  // standard output and error together
};
// Runs a program to its end (at most two minutes).
ToolRun runTool(const QString& program, const QStringList& arguments);

}  // namespace tarvo
