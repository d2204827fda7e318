#pragma once
// The process-wide registry of font files: loads each file once into Qt's font database and names it by a small id.

#include "interfaces/tessenexport.h"
#include "project/filelookup.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <map>
#include <mutex>

class TESSEN_EXPORT FontDataBase
{
public:
    struct FontDefinition
    {
        QString path;
        QString styleName;
        int applicationFontId = -1;
        // A family name of this registration alone, so no other file with the same family draws
        // in its place; the file's own name where its format cannot be renamed.
        QString family;
        int spaceWidth = -1;
        bool matrix = false;
        // Size and time of change of the file when it was registered; empty for built-in fonts.
        QByteArray stamp;
        // What the file held, so that a file that only got another name or time shares the registration.
        QByteArray contentKey;
    };

    static FontDataBase* instance();

    // The id of the file (1 or more), registering it on first use and again once the file was
    // replaced; -1 when Qt cannot load it. Needs a QGuiApplication.
    int setupFont(QString path);
    // setupFont for a text that draws with the file from now on, in place of `released` (-1: none):
    // a registration that texts held and no text holds any more is let go when the next file is
    // registered.
    int useFont(QString path, int released);
    // The id of the file's registration while it is the file registered; -1, registering nothing,
    // when it is not registered.
    int registeredFont(QString path) const;
    // The end of one hold on the registration of the id.
    void release(int fontId);
    // What the file a text draws with is now: its path and stamp; a text whose file's source changed
    // looks its font up again.
    static QByteArray fileSource(const QString& path);
    // A font of its own for each call: a QFont shared between threads lets one thread drop the
    // font engine another still reads.
    QFont getFont(int fontId) const;
    int spaceWidth(int fontId) const;
    bool isMatrix(int fontId) const;

    // The file a project's font name stands for: below the fonts folder first, then below the
    // built-in resources; "" when neither has it.
    static QString findFontFile(const QString& fontsFolder, const QString& name);
    // The built-in bitmap font a new text object gets in a project of that height in pixels.
    static QString defaultFontFile(int projectHeight);

private:
    FontDataBase() = default;

    int setupFontLocked(QString path);
    // The path a link stands for, and the newest record of the path while the file is the one it
    // registered (-1 for none), with the file's stamp now.
    static QString resolvedPath(QString path);
    int recordOfLocked(const QString& path, const QByteArray& stamp) const;
    // Qt's registrations that no text holds, with their records.
    void releaseUnheldLocked();

    // Any thread may register or ask, the printer face's client threads included.
    mutable std::mutex m_mutex;
    int m_lastFontId = 0;
    CachedFileLookup m_fontFiles;
    std::map<int, FontDefinition> m_fonts;
    // How many texts draw with each of Qt's registrations that texts ever held.
    std::map<int, int> m_holders;
};
