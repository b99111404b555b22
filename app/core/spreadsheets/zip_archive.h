#pragma once

#include "core/spreadsheets/workbook_limits.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

struct zip;

namespace tarvo {

struct ZipEntry {
    QString name;
    QByteArray data;
    bool isDirectory = false;
};

// A ZIP archive read in memory. Opening checks the entry count and the declared sizes against the
// limits and refuses encrypted entries; reading an entry never inflates more than its header declares.
// Every failure throws WorkbookReadError.
class ZipReader {
public:
    ZipReader(const QByteArray& bytes, const WorkbookLimits& limits);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    int entryCount() const { return int(names_.size()); }
    const QString& nameAt(int index) const { return names_[index]; }
    bool isDirectoryAt(int index) const { return names_[index].endsWith(u'/'); }
    QByteArray readAt(int index);
    // The entry of that part name (letter case and "\" for "/" forgiven); nothing when there is none.
    std::optional<QByteArray> read(const QString& name);
    bool contains(const QString& name) const;
    // Every entry in archive order.
    QList<ZipEntry> readAll();

private:
    QByteArray bytes_;  // libzip reads from this buffer while the archive is open
    zip* archive_ = nullptr;
    QList<QString> names_;
    QList<qint64> sizes_;
    QHash<QString, int> indexByPartName_;
};

// Packs the entries, in order, with UTF-8 names; nothing when libzip fails.
std::optional<QByteArray> writeZipArchive(const QList<ZipEntry>& entries);

}  // namespace tarvo
