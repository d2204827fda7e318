/*
 * Gives printable objects of different kinds one set of calls for identity, position, size, layer,
 * rotation, visibility and editing, so that a project can handle them without knowing their class.
 * type tells the kind, and a dynamic cast leads to a typed face such as BarcodeObjectInterface.
 * status gives a single code, while validate returns a list of property ids. Several variable
 * interfaces report through the same ids, which is why the enums here reach beyond the calls
 * below.
 */
#pragma once
// The face of a printable object, as the project manager and the program see it.

#include "tessenexport.h"

#include <QImage>
#include <QIntValidator>
#include <QJsonObject>
#include <QList>
#include <QRegularExpressionValidator>
#include <QString>

#include <memory>

class TESSEN_EXPORT ObjectInterface
{
public:
    // None is -1, outside the range of the real kinds, so test for it before using the number as
    // an index.
    enum class PrintoutsObject : int { None = -1, Text = 0, Barcode = 1, Shape = 2, Image = 3, Special = 4 };

    // Here None is 0, unlike in PrintoutsObject, so a zero-initialised value means no variable.
    enum class PrintoutsObjectVariableType : int {
        None = 0,
        Counter = 1,
        DateTime = 2,
        CommunicationPort = 3,
        TextFile = 4,
        ShiftCode = 5,
        Calendar = 6
    };

    enum class AutosizeOption : int { WithoutScaling = 0, FitFrameToContent = 1, FitContentToFrame = 2 };

    // Negative values are errors, positive values warnings.
    enum class ObjectStatus : int {
        // Errors run from -100 to -80, so comparing a status with Ok tells an error from a
        // warning: NoFont (-87) lies below it, NoContent (3) above. A new code must keep to the
        // side of zero that fits its meaning.
        InternalError = -100,
        CommunicationPortDataNotReceived = -99,
        BarcodeDataTooLong = -98,
        BarcodeDataInvalid = -97,
        BarcodeDataInvalidCheck = -96,
        BarcodeInvalidOption = -95,
        DamagedFont = -94,
        NoExternalShiftCode = -93,
        NoExternalCounter = -92,
        NoExternalCalendar = -91,
        NoTextFile = -90,
        CannotOpenFile = -89,
        TooBigTextFile = -88,
        NoFont = -87,
        NoImage = -86,
        TooBigImage = -85,
        NoScript = -84,
        InvalidScript = -83,
        ScriptExecutionError = -82,
        DataCorruption = -81,
        ValidationError = -80,
        Ok = 0,
        OutsidePrintingArea = 1,
        TextDataTooLong = 2,
        NoContent = 3,
        // The content holds characters the font has no glyph for: they print as its replacement box.
        MissingGlyphs = 4
    };

    // Ids of the properties a validation finds unacceptable; also the objects' load errors.
    enum class ObjectParameters : int {
        Name = 0,
        X = 1,
        Y = 2,
        Width = 3,
        Height = 4,
        Content = 5,
        FontFile = 6,
        FontSize = 7,
        LineSpacing = 8,
        LetterSpacing = 9,
        RowMultiply = 10,
        BorderSize = 11,
        Min = 12,
        Max = 13,
        Step = 14,
        LineWidth = 15,
        FontStretch = 16,
        Locale = 17,
        DateOffset = 18,
        TimeOffset = 19,
        FormattingString = 20,
        Script = 21,
        StartValue = 22,
        LastLine = 23,
        LineStep = 24,
        Filename = 25,
        StartLine = 26,
        NumberOfLinesPerPrintout = 27,
        ImageFile = 28,
        BarcodeHeight = 29,
        Scale = 30,
        DaysOffset = 31,
        MonthsOffset = 32,
        YearsOffset = 33,
        ChangeDateOffset = 34,
        PortNumber = 35,
        BufferSize = 36,
        CommunicationPortScript = 37,
        DataReceiveEndAfterLength = 38,
        DataReceiveEndAfterString = 39,
        DataReceiveEndAfterHex = 40,
        // These eight ids follow the order of CommunicationPortCallbacks, 0 to 7 there and 41 to
        // 48 here. The pairing is written out in callbackDataParameters, so a new callback needs
        // an id here and an entry there.
        CallbackDataOnPrintStart = 41,
        CallbackDataOnPrintStop = 42,
        CallbackDataOnDataReceive = 43,
        CallbackDataOnDataReadyToPrint = 44,
        CallbackDataOnPrintoutTrigger = 45,
        CallbackDataOnPrintoutFinish = 46,
        CallbackDataOnBufferOverflow = 47,
        CallbackDataOnProjectClose = 48,
        GlobalObject = 49,
        // The same name is -81 in ObjectStatus; the two enums are separate types and do not
        // convert into each other without a cast.
        DataCorruption = 50
    };

    virtual PrintoutsObject type() = 0;
    virtual QString name() = 0;
    // The only setter here that returns a result, so check it before taking the name as changed.
    virtual bool setName(QString name) = 0;
    // The caller owns the validator. A QObject parent destroyed before the unique_ptr would delete
    // it a second time, so call release() when handing it over to a parent.
    virtual std::unique_ptr<QRegularExpressionValidator> nameValidator() = 0;
    virtual std::unique_ptr<QRegularExpressionValidator> extendedNameValidator() = 0;
    virtual int uid() = 0;
    virtual int x() = 0;
    virtual void setX(int x) = 0;
    virtual std::unique_ptr<QIntValidator> xValidator() = 0;
    virtual int y() = 0;
    virtual void setY(int y) = 0;
    virtual std::unique_ptr<QIntValidator> yValidator() = 0;
    virtual int layer() = 0;
    virtual void setLayer(int layer) = 0;
    virtual void setPosition(int x, int y) = 0;
    virtual void setPosition(int x, int y, int layer) = 0;
    virtual int width() = 0;
    virtual void setWidth(int width) = 0;
    virtual std::unique_ptr<QIntValidator> widthValidator() = 0;
    virtual int height() = 0;
    virtual void setHeight(int height) = 0;
    virtual std::unique_ptr<QIntValidator> heightValidator() = 0;
    virtual AutosizeOption autosizeOption() = 0;
    virtual void setAutosizeOption(AutosizeOption option) = 0;
    virtual bool transparency() = 0;
    virtual void setTransparency(bool transparent) = 0;
    virtual int rotationAngle() = 0;
    virtual void setRotationAngle(int degrees) = 0;
    virtual bool isEditableByAll() = 0;
    virtual void setEditableByAll(bool editable) = 0;
    virtual bool editBeforeStartPrinting() = 0;
    virtual void setEditBeforeStartPrinting(bool edit) = 0;
    virtual bool isVisible() = 0;
    virtual void setVisibility(bool visible) = 0;
    // The JSON comes back by value, so editing the returned object changes nothing here until it
    // is passed to setEditableProperties.
    virtual QJsonObject editableProperties() = 0;
    virtual void setEditableProperties(QJsonObject properties) = 0;
    virtual QImage preview() = 0;
    virtual ObjectStatus status() = 0;
    virtual QList<ObjectParameters> validate() = 0;

protected:
    // Objects are deleted through their own class, never through this face.
    ~ObjectInterface() = default;
};
