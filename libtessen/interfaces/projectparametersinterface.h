#pragma once
// The printing parameters of a project, and the ids of invalid parameters and load errors.

#include "tessenexport.h"

#include <QIntValidator>
#include <QList>

#include <memory>

class TESSEN_EXPORT ProjectParametersInterface
{
public:
    // Ids 0 to 4 come from the validation, 5 and up from loading a project; 7 is unassigned.
    enum class projectParameters : int {
        PrintDistance = 0,
        TextRepetitions = 1,
        RepetitionDistance = 2,
        RowMultiply = 3,
        DotSize = 4,
        InvalidWidth = 5,
        InvalidHeight = 6,
        InvalidPrinterType = 8,
        InvalidVersion = 9,
        InvalidDropsCount = 10,
        InvalidUID = 11,
        NoProjectParameters = 12,
        InvalidObjects = 13,
        InvalidProjectParameters = 14,
        // A warning: objects of the file shared a uid, or held one outside 1 to 2147483646, and
        // were given new ones (of a shared uid, the later objects).
        RepeatedObjectUID = 15,
        // "Objects" held more than maximumProjectObjects elements: none of them was loaded.
        TooManyObjects = 16
    };

    virtual int printDistance() = 0;
    virtual void setPrintDistance(int distance) = 0;
    virtual std::unique_ptr<QIntValidator> printDistanceValidator() = 0;
    virtual int textRepetitions() = 0;
    virtual void setTextRepetitions(int repetitions) = 0;
    virtual std::unique_ptr<QIntValidator> textRepetitionsValidator() = 0;
    virtual int repetitionDistance() = 0;
    virtual void setRepetitionDistance(int distance) = 0;
    virtual std::unique_ptr<QIntValidator> repetitionDistanceValidator() = 0;
    virtual int rowMultiply() = 0;
    virtual void setRowMultiply(int multiply) = 0;
    virtual std::unique_ptr<QIntValidator> rowMultiplyValidator() = 0;
    virtual bool upsideDownPrint() = 0;
    virtual void setUpsideDownPrint(bool upsideDown) = 0;
    virtual bool reversePrint() = 0;
    virtual void setReversePrint(bool reverse) = 0;
    virtual QList<projectParameters> validateParameters() = 0;

protected:
    ~ProjectParametersInterface() = default;
};
