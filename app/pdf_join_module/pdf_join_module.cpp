/*
 * Copies the pages of several in-memory PDFs into a new document with qpdf and hands the written
 * bytes to the caller's sink. A failure's reason goes to the same sink as text, so the returned
 * bool is what tells a document from an error message.
 */
#include "pdf_join_module.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>
#include <vector>

bool tarvo_pdf_join(const char* const* parts, const std::size_t* sizes, int count, TarvoPdfJoinSink sink,
                    void* context) {
    try {
        if (count < 1) throw std::invalid_argument("no document to join");
        // The inputs read their bytes in place and lend their objects to the output until it is written.
        std::vector<std::unique_ptr<QPDF>> inputs;
        // Declared after the inputs, so it is destroyed before the documents it borrows objects
        // from.
        QPDF joined;
        joined.emptyPDF();
        joined.setSuppressWarnings(true);
        QPDFPageDocumentHelper joinedPages(joined);
        for (int i = 0; i < count; ++i) {
            auto input = std::make_unique<QPDF>();
            input->setSuppressWarnings(true);
            // qpdf puts this name into its error messages, so the reason tells which input failed,
            // counted from one: parts[1] is "part 2".
            const std::string name = "part " + std::to_string(i + 1);
            input->processMemoryFile(name.c_str(), parts[i], sizes[i]);
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(*input).getAllPages())
                joinedPages.addPage(page, false);
            if (i == 0) {
                QPDFObjectHandle info = input->getTrailer().getKey("/Info");
                // An object belongs to the document it was read from, so the dictionary is copied
                // into the joined document before the trailer may refer to it. A first part
                // without one adds nothing.
                if (info.isDictionary()) joined.getTrailer().replaceKey("/Info", joined.copyForeignObject(info));
            }
            inputs.push_back(std::move(input));
        }
        QPDFWriter writer(joined);
        writer.setOutputMemory();
        // The parts' streams are already compressed: copied as they are, never decoded and packed again.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(true);
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        sink(context, reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
        return true;
    } catch (const std::exception& error) {
        const std::string reason = error.what();
        sink(context, reason.data(), reason.size());
    } catch (...) {
        const std::string reason = "the documents could not be joined";
        sink(context, reason.data(), reason.size());
    }
    return false;
}
