/*
 * Hands out one fixed version text, compiled in as a literal.
 */
#include "rendererlibraryversion.h"

QString rendererLibraryVersion()
{
    return QStringLiteral("V:Renderer_1.10.01.0.A.U00.254997ee.20241212.104538");
}
