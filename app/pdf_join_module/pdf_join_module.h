#pragma once

// The PDF joining module's C entry: the app opens the module, and qpdf with it, when the first document
// built in parts is joined, so the start-up does not load them.

#include <cstddef>

#if defined(_WIN32)
#define TARVO_PDF_JOIN_EXPORT __declspec(dllexport)
#else
#define TARVO_PDF_JOIN_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// What the joined document, or the reason it could not be joined, is handed to; valid only during the call.
using TarvoPdfJoinSink = void (*)(void* context, const char* data, std::size_t size);

// Joins `count` PDFs (`parts[i]` of `sizes[i]` bytes), their pages in order, into one whose document
// information is the first part's. True and the joined bytes handed to `sink`; false and the reason
// handed to `sink` when a part cannot be read or the result cannot be written.
TARVO_PDF_JOIN_EXPORT bool tarvo_pdf_join(const char* const* parts, const std::size_t* sizes, int count,
                                          TarvoPdfJoinSink sink, void* context);
}
