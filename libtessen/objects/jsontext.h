#pragma once
// JSON kept as compact text: a QJsonObject of an object's values takes about four times the memory
// of its text, and kept JSON is read back only where a step changes the object.

#include "interfaces/tessenexport.h"

#include <QByteArray>
#include <QJsonObject>

TESSEN_EXPORT QByteArray jsonText(const QJsonObject& json);
TESSEN_EXPORT QJsonObject jsonFromText(const QByteArray& text);
