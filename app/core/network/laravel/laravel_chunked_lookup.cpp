/*
 * Splits long lists of values into requests, either by a fixed number of ids or by the encoded
 * length of the address, and runs the count-based chunks one after another.
 */
#include "core/network/laravel/laravel_chunked_lookup.h"

#include "core/network/laravel/laravel_request_address.h"
#include "core/utils/distinct_texts.h"

#include <QtCore/QUrl>

namespace tarvo {

QList<QStringList> chunkedIds(const QStringList& values) {
    const QStringList unique = distinctTrimmedTexts(values);
    QList<QStringList> chunks;
    for (qsizetype start = 0; start < unique.size(); start += kIdsPerRequest)
        chunks.append(unique.mid(start, kIdsPerRequest));
    return chunks;
}

// Fills each list greedily: with 80 fixed bytes, values of 8, a separator of 3 and a limit of 100,
// two values make 99 and a third would make 110, so it opens a new list.
QList<QStringList> chunksWithinAddress(const QString& baseUrl, const QString& path, const QString& key,
                                       const QStringList& values, qsizetype maxAddressBytes) {
    const std::optional<QUrl> bare = laravelRequestAddress(baseUrl, path, QueryParams{{key, QString()}});
    // An address that cannot be built fails its one request anyway.
    if (!bare) return {values};
    const qsizetype fixed = bare->toEncoded().size();
    const qsizetype separator = formEncodedLength(u","_s);
    QList<QStringList> chunks{QStringList()};
    qsizetype length = fixed;
    for (const QString& value : values) {
        const qsizetype added = formEncodedLength(value);
        // An empty list takes the value whatever its length; otherwise an overlong first value
        // would leave an empty list in front of it.
        if (!chunks.last().isEmpty() && length + separator + added >= maxAddressBytes) {
            chunks.append(QStringList());
            length = fixed;
        }
        length += (chunks.last().isEmpty() ? 0 : separator) + added;
        chunks.last().append(value);
    }
    return chunks;
}

QCoro::Task<void> readInChunks(QStringList values, ChunkFetcher fetchChunk, ChunkMerger mergeAnswer) {
    auto chunks = chunkedIds(values);
    for (auto& chunk : chunks) mergeAnswer(co_await fetchChunk(std::move(chunk)));
}

}  // namespace tarvo
