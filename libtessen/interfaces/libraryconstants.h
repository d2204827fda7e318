#pragma once
// Limits and patterns that the library's classes and the program share.

#include "barcodeobjectinterface.h"
#include "calendarinterface.h"
#include "communicationportinterface.h"
#include "objectinterface.h"
#include "printertype.h"

#include <QString>

#include <map>
#include <utility>

// 1 to objectNameLongest characters (a surrogate pair is one), no line break.
inline constexpr int objectNameLongest = 100;
inline const QString objectNameRegex = QStringLiteral(".{1,%1}").arg(objectNameLongest);

// (smallest, largest) font size; a printer type missing here uses (4, 48).
inline const std::map<PrinterTypes, std::pair<int, int>> fontSizeRanges{
    {PrinterTypes::Halvar, {4, 48}},
    {PrinterTypes::Merrin, {4, 192}},
};

inline const std::map<BarcodeObjectInterface::BarcodeType, QString> barcodeContentRegex{
    {BarcodeObjectInterface::BarcodeType::GS1DataBar14, QStringLiteral("^([0-9]{13,13})$")},
    {BarcodeObjectInterface::BarcodeType::GS1DataBarLimited, QStringLiteral("^([0-1][0-9]{12,12})$")},
    {BarcodeObjectInterface::BarcodeType::GS1DataBarExpanded,
     QStringLiteral(R"(^([\[\]0-9A-Za-z!\x22%'()*+,\-.\/:;<>?_^ ]{1,74})$)")},
    {BarcodeObjectInterface::BarcodeType::QRCode, QStringLiteral("^([ -~]{1,})$")},
    {BarcodeObjectInterface::BarcodeType::DataMatrixECC200, QStringLiteral("^([ -~]{1,})$")},
};

inline const QString formattingStringRegex = QStringLiteral(".{1,100}");

// (lowest, highest) change-date offset per change frequency.
inline const std::map<CalendarInterface::DateChangeFrequency, std::pair<int, int>> changeDateOffsetRanges{
    {CalendarInterface::DateChangeFrequency::Day, {0, 0}},
    {CalendarInterface::DateChangeFrequency::Week, {1, 7}},
    {CalendarInterface::DateChangeFrequency::Month, {1, 31}},
    {CalendarInterface::DateChangeFrequency::Year, {1, 12}},
};

inline const QString shortDataRegex = QStringLiteral(R"([\s\S]{1,100})");
inline const QString longDataRegex = QStringLiteral(R"([\s\S]{1,300})");
// Hexadecimal digits, which stand for the bytes sent, and blanks, which only separate them.
inline const QString hexDataRegex = QStringLiteral(R"([0-9A-Fa-f\s]{1,300})");

inline const std::map<CommunicationPortInterface::CommunicationPortCallbacks, ObjectInterface::ObjectParameters>
    callbackDataParameters{
        {CommunicationPortInterface::CommunicationPortCallbacks::OnPrintStart,
         ObjectInterface::ObjectParameters::CallbackDataOnPrintStart},
        {CommunicationPortInterface::CommunicationPortCallbacks::OnPrintStop,
         ObjectInterface::ObjectParameters::CallbackDataOnPrintStop},
        {CommunicationPortInterface::CommunicationPortCallbacks::OnDataReceive,
         ObjectInterface::ObjectParameters::CallbackDataOnDataReceive},
        {CommunicationPortInterface::CommunicationPortCallbacks::OnDataReadyToPrint,
         ObjectInterface::ObjectParameters::CallbackDataOnDataReadyToPrint},
        {CommunicationPortInterface::CommunicationPortCallbacks::OnPrintoutTrigger,
         ObjectInterface::ObjectParameters::CallbackDataOnPrintoutTrigger},
        {CommunicationPortInterface::CommunicationPortCallbacks::OnPrintoutFinish,
         ObjectInterface::ObjectParameters::CallbackDataOnPrintoutFinish},
        {CommunicationPortInterface::CommunicationPortCallbacks::OnBufferOverflow,
         ObjectInterface::ObjectParameters::CallbackDataOnBufferOverflow},
        {CommunicationPortInterface::CommunicationPortCallbacks::OnProjectClose,
         ObjectInterface::ObjectParameters::CallbackDataOnProjectClose},
    };

// (smallest, largest) project width in pixels per printer model.
inline const std::map<PrinterTypes, std::pair<int, int>> projectWidthRanges{
    {PrinterTypes::Halvar, {30, 30000}},
    {PrinterTypes::Merrin, {30, 30000}},
};

// Pictures of the whole print area are made only up to this many pixels, so no project file
// can make the library allocate without bound.
inline constexpr qint64 maximumPrintAreaPixels = qint64(1) << 24;

inline constexpr bool isDrawablePrintArea(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width * height <= maximumPrintAreaPixels;
}

// The most elements a project's "Objects" may hold; a load refuses a project with more before it makes
// any object. At this count each object still has 32 pixels of its own on the largest print area, about
// one character of the smallest built-in fonts (5 x 5 and 7 x 5 dots), so no print area shows more
// distinct objects. And every object the library writes takes more than 200 bytes of JSON, compact, so
// a project file within the program's 64 MiB holds at most some 300,000: no saved project is refused.
inline constexpr qsizetype maximumProjectObjects = qsizetype(maximumPrintAreaPixels / 32);
