/*
 * Reads ZIP archives held in memory and packs lists of entries into new ones, with libzip called
 * through a table of functions bound at run time. Opening a reader walks the directory once,
 * checks each entry against the limits and records names, sizes and a lookup key; contents are
 * inflated only when asked for. The reader owns the open archive and the bytes under it until it
 * is destroyed. Reading reports failure by throwing, while packing returns nothing.
 */
#include "core/spreadsheets/zip_archive.h"

#include "core/spreadsheets/workbook_read_error.h"
#include "core/utils/late_bound_library.h"

#include <zip.h>

#include <memory>

namespace tarvo {

namespace {

using Reason = WorkbookReadError::Reason;

// libzip brings OpenSSL with it: bound at the first archive, so the start-up does not load them.
struct ZipLibrary {
    LateBoundLibrary library{TARVO_LIBZIP_FILE};
    TARVO_LATE_BOUND(zip_close);
    TARVO_LATE_BOUND(zip_dir_add);
    TARVO_LATE_BOUND(zip_discard);
    TARVO_LATE_BOUND(zip_error_code_zip);
    TARVO_LATE_BOUND(zip_error_fini);
    TARVO_LATE_BOUND(zip_error_init);
    TARVO_LATE_BOUND(zip_error_strerror);
    TARVO_LATE_BOUND(zip_fclose);
    TARVO_LATE_BOUND(zip_file_add);
    TARVO_LATE_BOUND(zip_fopen_index);
    TARVO_LATE_BOUND(zip_fread);
    TARVO_LATE_BOUND(zip_get_num_entries);
    TARVO_LATE_BOUND(zip_open_from_source);
    TARVO_LATE_BOUND(zip_set_file_compression);
    TARVO_LATE_BOUND(zip_source_buffer);
    TARVO_LATE_BOUND(zip_source_buffer_create);
    TARVO_LATE_BOUND(zip_source_close);
    TARVO_LATE_BOUND(zip_source_free);
    TARVO_LATE_BOUND(zip_source_keep);
    TARVO_LATE_BOUND(zip_source_open);
    TARVO_LATE_BOUND(zip_source_read);
    TARVO_LATE_BOUND(zip_source_stat);
    TARVO_LATE_BOUND(zip_stat_index);
    TARVO_LATE_BOUND(zip_stat_init);
};

const ZipLibrary& zipLibrary() {
    // Built by the first call and shared by all later ones; the language makes this initialisation
    // happen once even with several threads.
    static const ZipLibrary library;
    return library;
}

// Entries below this many bytes are stored uncompressed: 63 bytes are stored, 64 keep libzip's
// default method.
constexpr qsizetype kStoredEntrySize = 64;

// Makes the key for both filling and searching the index, so the two must keep using it:
// "XL\Workbook.xml" and "xl/workbook.xml" meet in one key. The names handed out keep their written
// form.
QString zipPartKey(QString name) { return name.replace(u'\\', u'/').toLower(); }

QString zipErrorText(zip_error_t* error) { return QString::fromUtf8(zipLibrary().zip_error_strerror(error)); }

zip* openZipArchive(const QByteArray& bytes) {
    const ZipLibrary& libzip = zipLibrary();
    zip_error_t error;
    libzip.zip_error_init(&error);
    // The 0 tells libzip not to take over the buffer. It reads from `bytes` without copying them,
    // so they must outlive the returned archive, which the caller has to discard.
    zip_source_t* source = libzip.zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        libzip.zip_error_fini(&error);
        throw WorkbookReadError(Reason::damaged, {});
    }
    zip* archive = libzip.zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // Only a successful open takes over the source; after a failed one it is still ours to
        // free.
        libzip.zip_source_free(source);
        // Code and text are taken before the error is finished, because finishing it releases the
        // string it may own.
        const int code = libzip.zip_error_code_zip(&error);
        const QString text = zipErrorText(&error);
        libzip.zip_error_fini(&error);
        if (code == ZIP_ER_NOZIP) throw WorkbookReadError(Reason::notAWorkbook, {});
        throw WorkbookReadError(Reason::damaged, text);
    }
    libzip.zip_error_fini(&error);
    return archive;
}

}  // namespace

ZipReader::ZipReader(const QByteArray& bytes, const WorkbookLimits& limits) : bytes_(bytes) {
    const ZipLibrary& libzip = zipLibrary();
    archive_ = openZipArchive(bytes_);
    // The destructor does not run for an object whose constructor threw, so the archive is
    // discarded here by hand.
    try {
        const zip_int64_t count = libzip.zip_get_num_entries(archive_, 0);
        if (count < 0) throw WorkbookReadError(Reason::damaged, {});
        if (count > limits.maxEntries) throw WorkbookReadError(Reason::tooLarge, u"too many entries"_s);
        qint64 declared = 0;
        for (zip_int64_t index = 0; index < count; ++index) {
            zip_stat_t stat;
            libzip.zip_stat_init(&stat);
            // libzip marks in `valid` which fields it filled in; a name or size that is not marked
            // must not be used.
            if (libzip.zip_stat_index(archive_, zip_uint64_t(index), ZIP_FL_ENC_GUESS, &stat) != 0 ||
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
            // The three records share one index per entry. When two names give the same key the
            // later entry replaces the earlier, so a lookup by name finds the last one, while
            // readAll still returns both.
            indexByPartName_.insert(zipPartKey(names_.last()), int(index));
        }
    } catch (...) {
        libzip.zip_discard(archive_);
        throw;
    }
}

ZipReader::~ZipReader() { zipLibrary().zip_discard(archive_); }

// The index is not checked here; it must lie between 0 and entryCount() - 1.
QByteArray ZipReader::readAt(int index) {
    const ZipLibrary& libzip = zipLibrary();
    const auto closeFile = [](zip_file_t* file) { zipLibrary().zip_fclose(file); };
    std::unique_ptr<zip_file_t, decltype(closeFile)> file(libzip.zip_fopen_index(archive_, zip_uint64_t(index), 0), closeFile);
    if (!file) throw WorkbookReadError(Reason::damaged, names_[index]);
    const qint64 declared = sizes_[index];
    QByteArray data(declared, Qt::Uninitialized);
    qint64 filled = 0;
    // One read may deliver less than was asked for, so it repeats until the declared size is
    // reached. An end or an error stops the loop and shows up below as a short count.
    while (filled < declared) {
        const zip_int64_t got = libzip.zip_fread(file.get(), data.data() + filled, zip_uint64_t(declared - filled));
        if (got <= 0) break;
        filled += got;
    }
    // One byte more than declared tells a header that lies about its size (a bomb) from an honest one.
    char extra = 0;
    // With 10 bytes declared, 8 real ones leave `filled` at 8, and 12 make the extra read return
    // 1; both are refused. A read error is negative and fails the same test.
    if (filled != declared || libzip.zip_fread(file.get(), &extra, 1) != 0)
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
        // Directory entries have no contents to inflate; their names keep the ending slash that
        // marks them.
        if (isDirectoryAt(index))
            entries.append({names_[index], {}, true});
        else
            entries.append({names_[index], readAt(index), false});
    }
    return entries;
}

std::optional<QByteArray> writeZipArchive(const QList<ZipEntry>& entries) {
    const ZipLibrary& libzip = zipLibrary();
    zip_error_t error;
    libzip.zip_error_init(&error);
    zip_source_t* target = libzip.zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) {
        libzip.zip_error_fini(&error);
        return std::nullopt;
    }
    // The buffer outlives the archive that writes into it.
    libzip.zip_source_keep(target);
    const auto freeTarget = [](zip_source_t* source) { zipLibrary().zip_source_free(source); };
    // The source starts with one reference and the keep above adds a second. The archive uses up
    // one, and this holder gives back the other on every way out.
    std::unique_ptr<zip_source_t, decltype(freeTarget)> held(target, freeTarget);
    // Truncating starts a new archive in the empty buffer instead of trying to read one from it.
    zip* archive = libzip.zip_open_from_source(target, ZIP_TRUNCATE, &error);
    libzip.zip_error_fini(&error);
    if (!archive) {
        libzip.zip_source_free(target);  // an archive that did not open took no reference
        return std::nullopt;
    }
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        if (entry.isDirectory) {
            QByteArray bare = name;
            // libzip adds the ending slash itself, so "xl/" is passed as "xl".
            if (bare.endsWith('/')) bare.chop(1);
            if (libzip.zip_dir_add(archive, bare.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                libzip.zip_discard(archive);
                return std::nullopt;
            }
            continue;
        }
        // The data is not copied; libzip reads it when the archive is closed, so `entries` must
        // stay unchanged until then.
        zip_source_t* source = libzip.zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        // A successful add hands the source to the archive; otherwise it is freed below. Without
        // the overwrite flag a name that is already present makes the add fail, and with it the
        // whole packing.
        const zip_int64_t index = source ? libzip.zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) libzip.zip_source_free(source);
            libzip.zip_discard(archive);
            return std::nullopt;
        }
        // Deflate only makes tiny entries larger.
        if (entry.data.size() < kStoredEntrySize)
            libzip.zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // Compression and writing happen here. A successful close frees the archive, but a failed one
    // leaves it alive, so it still has to be discarded.
    if (libzip.zip_close(archive) != 0) {
        libzip.zip_discard(archive);
        return std::nullopt;
    }
    zip_stat_t stat;
    libzip.zip_stat_init(&stat);
    if (libzip.zip_source_stat(target, &stat) != 0 || libzip.zip_source_open(target) != 0) return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t got = libzip.zip_source_read(target, bytes.data(), stat.size);
    libzip.zip_source_close(target);
    if (got != zip_int64_t(stat.size) || bytes.isEmpty()) return std::nullopt;
    return bytes;
}

}  // namespace tarvo
