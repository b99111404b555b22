#include "core/spreadsheets/zip_archive.h"

#include "core/spreadsheets/workbook_read_error.h"

#include <zip.h>

#include <memory>

namespace tarvo {

namespace {

using Reason = WorkbookReadError::Reason;

constexpr qsizetype kStoredEntrySize = 64;

QString zipPartKey(QString name) { return name.replace(u'\\', u'/').toLower(); }

QString zipErrorText(zip_error_t* error) { return QString::fromUtf8(zip_error_strerror(error)); }

zip* openZipArchive(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw WorkbookReadError(Reason::damaged, {});
    }
    zip* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_source_free(source);
        const int code = zip_error_code_zip(&error);
        const QString text = zipErrorText(&error);
        zip_error_fini(&error);
        if (code == ZIP_ER_NOZIP) throw WorkbookReadError(Reason::notAWorkbook, {});
        throw WorkbookReadError(Reason::damaged, text);
    }
    zip_error_fini(&error);
    return archive;
}

}  // namespace

ZipReader::ZipReader(const QByteArray& bytes, const WorkbookLimits& limits) : bytes_(bytes) {
    archive_ = openZipArchive(bytes_);
    try {
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        if (count < 0) throw WorkbookReadError(Reason::damaged, {});
        if (count > limits.maxEntries) throw WorkbookReadError(Reason::tooLarge, u"too many entries"_s);
        qint64 declared = 0;
        for (zip_int64_t index = 0; index < count; ++index) {
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(archive_, zip_uint64_t(index), ZIP_FL_ENC_GUESS, &stat) != 0 ||
                !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
                throw WorkbookReadError(Reason::damaged, {});
            if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
                throw WorkbookReadError(Reason::encrypted, {});
            // Compared one by one first, so the sum cannot overflow.
            if (stat.size > zip_uint64_t(limits.maxUncompressedBytes) ||
                (declared += qint64(stat.size)) > limits.maxUncompressedBytes)
                throw WorkbookReadError(Reason::tooLarge, u"its contents exceed the size limit"_s);
            names_.append(QString::fromUtf8(stat.name));
            sizes_.append(qint64(stat.size));
            indexByPartName_.insert(zipPartKey(names_.last()), int(index));
        }
    } catch (...) {
        zip_discard(archive_);
        throw;
    }
}

ZipReader::~ZipReader() { zip_discard(archive_); }

QByteArray ZipReader::readAt(int index) {
    const auto closeFile = [](zip_file_t* file) { zip_fclose(file); };
    std::unique_ptr<zip_file_t, decltype(closeFile)> file(zip_fopen_index(archive_, zip_uint64_t(index), 0), closeFile);
    if (!file) throw WorkbookReadError(Reason::damaged, names_[index]);
    const qint64 declared = sizes_[index];
    QByteArray data(declared, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < declared) {
        const zip_int64_t got = zip_fread(file.get(), data.data() + filled, zip_uint64_t(declared - filled));
        if (got <= 0) break;
        filled += got;
    }
    // One byte more than declared tells a header that lies about its size (a bomb) from an honest one.
    char extra = 0;
    if (filled != declared || zip_fread(file.get(), &extra, 1) != 0)
        throw WorkbookReadError(Reason::damaged, names_[index]);
    return data;
}

std::optional<QByteArray> ZipReader::read(const QString& name) {
    const auto found = indexByPartName_.constFind(zipPartKey(name));
    if (found == indexByPartName_.cend()) return std::nullopt;
    return readAt(*found);
}

bool ZipReader::contains(const QString& name) const { return indexByPartName_.contains(zipPartKey(name)); }

QList<ZipEntry> ZipReader::readAll() {
    QList<ZipEntry> entries;
    for (int index = 0; index < names_.size(); ++index) {
        if (isDirectoryAt(index))
            entries.append({names_[index], {}, true});
        else
            entries.append({names_[index], readAt(index), false});
    }
    return entries;
}

std::optional<QByteArray> writeZipArchive(const QList<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    // The buffer outlives the archive that writes into it.
    zip_source_keep(target);
    const auto freeTarget = [](zip_source_t* source) { zip_source_free(source); };
    std::unique_ptr<zip_source_t, decltype(freeTarget)> held(target, freeTarget);
    zip* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(target);  // an archive that did not open took no reference
        return std::nullopt;
    }
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (entry.isDirectory) {
            QByteArray bare = name;
            if (bare.endsWith('/')) bare.chop(1);
            if (zip_dir_add(archive, bare.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(archive);
                return std::nullopt;
            }
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            return std::nullopt;
        }
        // Deflate only makes tiny entries larger.
        if (entry.data.size() < kStoredEntrySize)
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    if (got != zip_int64_t(stat.size) || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

}  // namespace tarvo
