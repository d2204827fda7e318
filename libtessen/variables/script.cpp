#include "script.h"

#include <QFileInfo>

bool Script::scriptValidation(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).completeSuffix() == QLatin1String("php");
}
