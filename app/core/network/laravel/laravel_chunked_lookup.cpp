#include "core/network/laravel/laravel_chunked_lookup.h"

#include <QtCore/QSet>

namespace tarvo {

QList<QStringList> chunkedIds(const QStringList& values) {
    QStringList unique;
    QSet<QString> seen;
    for (const auto& value : values) {
        auto id = value.trimmed();
        if (id.isEmpty() || seen.contains(id)) continue;
        seen.insert(id);
        unique.append(std::move(id));
    }
    QList<QStringList> chunks;
    for (qsizetype start = 0; start < unique.size(); start += kIdsPerRequest)
        chunks.append(unique.mid(start, kIdsPerRequest));
    return chunks;
}

QCoro::Task<void> readInChunks(QStringList values, ChunkFetcher fetchChunk, ChunkMerger mergeAnswer) {
    auto chunks = chunkedIds(values);
    for (auto& chunk : chunks) mergeAnswer(co_await fetchChunk(std::move(chunk)));
}

}  // namespace tarvo
