#pragma once
// The library files a saved project refers to, for packing projects with what they need.

#include "interfaces/tessenexport.h"

#include <QJsonObject>
#include <QString>

#include <list>

class TESSEN_EXPORT ProjectExport
{
public:
    struct filesStruct
    {
        std::list<QString> fonts;
        std::list<QString> scripts;
        std::list<QString> globalVariables;
        std::list<QString> textFiles;
        std::list<QString> images;
    };

    // Names as the project stores them, in object order, repeats kept.
    static filesStruct relatedFiles(QJsonObject project);
};
