// A package file checked and imported into a fresh temporary library, under small size limits.
#include "fuzzsupport.h"

#include "coreconstants.h"
#include "corefilehelpers.h"
#include "packagetransfer.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

QString workFolder;

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    workFolder = fuzz::makeFolder(QStringLiteral("package"));
    // The program fills this from the image formats Qt reads; images must be importable here too.
    CoreConstants::imageSuffixes = {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("jpg")};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QDir work(workFolder);
    const QString package = work.filePath(QStringLiteral("input.zip"));
    const QString library = work.filePath(QStringLiteral("library"));
    {
        QFile file(package);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QDir(library).removeRecursively();
    QDir().mkpath(library);
    createStandardFolders(library);

    const PackageTransfer transfer(PackageTransfer::Limits{64 * 1024, 256 * 1024});
    transfer.importPackage(QUrl::fromLocalFile(package), QUrl::fromLocalFile(library),
                           PackageTransfer::ImportOptions::Replace);

    QDir(library).removeRecursively();
    return 0;
}
