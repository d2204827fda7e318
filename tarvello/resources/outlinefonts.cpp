#include <QCoreApplication>
#include <QResource>

namespace {

// The outline fonts are a resource file of their own, mapped rather than read: registering it
// costs no more than opening it, and a font's bytes are touched only when a text draws with it.
// The file sits beside the program; a build that was never installed keeps it in the build tree.
void registerOutlineFonts()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/tarvello_outline_fonts.rcc");
    if (!QResource::registerResource(beside))
        QResource::registerResource(QStringLiteral(TARVELLO_OUTLINE_FONTS_FILE));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerOutlineFonts)
