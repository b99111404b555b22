// Runs a harness over files instead of under libFuzzer, as an ordinary test: the harness named first on
// the command line, its set-up first when it has one, then every file of the folders named after it, in
// name order. A folder that does not exist holds nothing, so a harness needs no folder of inputs that once
// broke it; a run that finds no input at all fails, so a misspelt seed folder is noticed.
#include "corpus_harnesses.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cstdio>
#include <cstring>

namespace {

const tarvo::fuzz::CorpusHarness* harnessNamed(const char* name) {
    for (const tarvo::fuzz::CorpusHarness* harness = tarvo::fuzz::corpusHarnesses; harness->name; ++harness) {
        if (std::strcmp(harness->name, name) == 0) return harness;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const tarvo::fuzz::CorpusHarness* harness = argc > 1 ? harnessNamed(argv[1]) : nullptr;
    if (!harness) {
        std::fprintf(stderr, "usage: %s HARNESS FOLDER...: no such harness\n", argv[0]);
        return 1;
    }
    // The harness sees the folders as its arguments, as under libFuzzer.
    argv[1] = argv[0];
    ++argv;
    --argc;
    if (harness->setUp) harness->setUp(&argc, &argv);
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QDir folder(QString::fromLocal8Bit(argv[i]));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            // Named first, so a crash shows which input it came from.
            std::fprintf(stderr, "%s\n", qPrintable(file.fileName()));
            harness->run(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs\n", inputs);
    return inputs > 0 ? 0 : 1;
}
