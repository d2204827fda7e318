// Runs a fuzz target's entry function once over every file of the folders named on the command line,
// as libFuzzer runs a seed corpus, in a build without libFuzzer. Fails when it finds no file, so a
// missing corpus never passes unseen; a fault ends the process (the sanitizers' report, an abort).
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

QStringList corpusFiles(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QFile::decodeName(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    files.sort();
    return files;
}

}

int main(int argc, char** argv)
{
    const QStringList files = corpusFiles(argc, argv);
    if (files.isEmpty()) {
        fprintf(stderr, "no corpus file found\n");
        return 1;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray content = file.readAll();
        // A buffer of exactly the file's size, so that the sanitizers see a read past its end.
        const auto data = std::make_unique<uint8_t[]>(size_t(content.size()));
        memcpy(data.get(), content.constData(), size_t(content.size()));
        printf("%s\n", qPrintable(path));
        fflush(stdout);
        LLVMFuzzerTestOneInput(data.get(), size_t(content.size()));
    }
    printf("%lld corpus files run\n", static_cast<long long>(files.size()));
    return 0;
}
