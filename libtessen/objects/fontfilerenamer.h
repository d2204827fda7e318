#pragma once
// Gives the bytes of a font file a family name of their own, so that no other file can stand in for it.

#include "interfaces/tessenexport.h"

#include <QByteArray>

class TESSEN_EXPORT FontFileRenamer
{
public:
    // The font with every family name it states replaced by `family` (plain ASCII), in the same
    // format: PCF, BDF, TrueType or OpenType. Empty for any other content, or a file too damaged
    // to rewrite.
    static QByteArray renamed(const QByteArray& font, const QByteArray& family);

private:
    static QByteArray renamedPcf(const QByteArray& font, const QByteArray& family);
    static QByteArray renamedBdf(const QByteArray& font, const QByteArray& family);
    static QByteArray renamedSfnt(const QByteArray& font, const QByteArray& family);
};
