#pragma once
// How an object's frame and content fit each other, with its JSON texts; Object::Autosize.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"

#include <QString>

class TESSEN_EXPORT ObjectAutosize
{
public:
    ObjectAutosize(ObjectInterface::AutosizeOption option);
    // Any text but the three option names gives FitFrameToContent.
    explicit ObjectAutosize(const QString& text);

    ObjectInterface::AutosizeOption option() const { return m_option; }
    // "" for a value outside the three options.
    QString toString() const;
    static bool isStringValid(const QString& text);

private:
    ObjectInterface::AutosizeOption m_option;
};
