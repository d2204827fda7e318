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
    };

    static FontDataBase* instance();

    // The id of the file (1 or more), registering it on first use and again once the file was
    // replaced; -1 when Qt cannot load it. Needs a QGuiApplication.
    int setupFont(QString path);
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

    // Any thread may register or ask, the printer face's client threads included.
    mutable std::mutex m_mutex;
    int m_lastFontId = 0;
    CachedFileLookup m_fontFiles;
    std::map<int, FontDefinition> m_fonts;
};
