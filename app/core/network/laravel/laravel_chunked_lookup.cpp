#include "core/network/laravel/laravel_chunked_lookup.h"

#include "core/utils/distinct_texts.h"

namespace tarvo {

QList<QStringList> chunkedIds(const QStringList& values) {
    const QStringList unique = distinctTrimmedTexts(values);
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
