#include "limitations.h"

#include "objects/imageobject.h"
#include "variables/script.h"
#include "variables/textfile.h"

int Limitations::maximumTextFileSize()
{
    return 0x100000;
}

int Limitations::maximumImageWidth()
{
    return 30000;
}

int Limitations::maximumImageHeight()
{
    return 30000;
}

int Limitations::maximumImageSize()
{
    return 1000000;
}

bool Limitations::imageFileValidation(QString path)
{
    return ImageObject::imageFileValidation(path);
}

bool Limitations::textFileValidation(QString path)
{
    return TextFile::filenameValidation(path);
}

bool Limitations::scriptValidation(QString path)
{
    return Script::scriptValidation(path);
}
