#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

// Ids per look-up request, so every look-up address stays bounded.
inline constexpr qsizetype kIdsPerRequest = 200;

// The values trimmed, blanks dropped and repeats removed (first occurrence kept, in order), split into
// consecutive chunks of kIdsPerRequest; no chunk at all when nothing is left.
QList<QStringList> chunkedIds(const QStringList& values);

// The values, in order and as they are, split into consecutive lists whose texts joined by "," as the
// query `key` keep the address of `path` shorter than `maxAddressBytes`; a value too long for any such
// address stands alone. Always at least one list, an empty one for no values.
QList<QStringList> chunksWithinAddress(const QString& baseUrl, const QString& path, const QString& key,
                                       const QStringList& values, qsizetype maxAddressBytes);

// Sends one look-up for a chunk and answers the decoded result.
using ChunkFetcher = std::function<QCoro::Task<Json>(QStringList chunk)>;
// Takes what it needs from one chunk's answer; an answer of the wrong shape should contribute nothing.
using ChunkMerger = std::function<void(const Json& answer)>;

// Looks the values up chunk by chunk, each request after the previous answer, handing every answer to
// `mergeAnswer`. Sends nothing when no value is left; a failing chunk ends the look-up with that failure.
QCoro::Task<void> readInChunks(QStringList values, ChunkFetcher fetchChunk, ChunkMerger mergeAnswer);

}  // namespace tarvo
