// A font file as users bring them: its family name rewritten, then the file registered and drawn as a
// text's font is. The first byte chooses the file's suffix, which decides whether it is a bitmap font.
#include "fuzzsupport.h"

#include "objects/fontdatabase.h"
#include "objects/fontfilerenamer.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>

#include <cstdlib>

namespace {

QString fontFolder;

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    fontFolder = fuzz::makeFolder(QStringLiteral("fontfile"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char* const suffixes[] = {"pcf", "bdf", "ttf", "otf"};
    const QString suffix = QString::fromLatin1(suffixes[data[0] % 4]);
    const QByteArray content = fuzz::bytes(data + 1, size - 1);

    // A rewritten file keeps its format.
    const QByteArray renamed = FontFileRenamer::renamed(content, "Tessen Fuzz");
    if (!renamed.isEmpty() && renamed.left(4) != content.left(4))
        std::abort();

    // Each input its own file: a registration answers for a path while the file is unchanged.
    static int count = 0;
    const QString path = QDir(fontFolder).filePath(QStringLiteral("font%1.%2").arg(++count).arg(suffix));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(content);
    }
    FontDataBase* fonts = FontDataBase::instance();
    const int id = fonts->useFont(path, -1);
    if (id >= 0) {
        QFont font = fonts->getFont(id);
        font.setPointSize(12);
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Hg4&"));
    }
    // Let go again, so the next registration releases it.
    fonts->release(id);
    QFile::remove(path);
    return 0;
}
