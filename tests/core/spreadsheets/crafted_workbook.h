#pragma once

#include "core/spreadsheets/zip_archive.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace tarvo {

// A workbook written part by part, the way another program might: each test states the XML that
// matters to it and leaves the rest to these defaults.
struct CraftedSheet {
    QString name;
    QByteArray xml;  // the whole worksheet part
};

struct CraftedWorkbook {
    QList<CraftedSheet> sheets;
    std::optional<QByteArray> sharedStrings;  // the whole part; absent: no shared-strings part
    std::optional<QByteArray> styles;         // the whole part; absent: no styles part
    QByteArray workbookProperties;            // e.g. <workbookPr date1904="1"/>
    QString targetPrefix;                     // prefixed to the relationship targets ("/xl/" for absolute)

    QList<ZipEntry> entries() const;
    QByteArray bytes() const;
};

// A worksheet part around the given sheetData content.
QByteArray worksheetXml(const QByteArray& sheetData);

// One part of an archive, read back; empty when it is missing.
QByteArray archivePart(const QByteArray& xlsx, const QString& name);
// The names of an archive's entries in order.
QList<QString> archiveNames(const QByteArray& xlsx);
// The archive with one entry's text replaced (or added at the end).
QByteArray withArchivePart(const QByteArray& xlsx, const QString& name, const QByteArray& text);

// The archive with the uncompressed size its headers declare for one entry changed (a zip bomb lies so).
QByteArray withDeclaredSize(QByteArray xlsx, const QString& name, quint32 size);

}  // namespace tarvo
