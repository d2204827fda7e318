// The object's picture as the canvas shows it over the project picture: where a transparent object
// draws nothing, what lies under it shows through, tinted faintly by its status.
#pragma once

#include "interfaces/objectinterface.h"

#include <QImage>

QImage canvasPicture(ObjectInterface* object);
