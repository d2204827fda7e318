// The open project's objects as a list for QML: top layer first, with selection and alerts.
#pragma once

#include "interfaces/objectinterface.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <list>

class ObjectsListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    enum class LayerChangeDirection { Up = 0, Down = 1 };
    Q_ENUM(LayerChangeDirection)
    // Spelt as the QML layer names it.
    enum class AllertType { None = 0, Warning = 1, Error = 2, ValidationError = 3 };
    Q_ENUM(AllertType)
    enum class ObjectStatus {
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
        NoContent = 3
    };
    Q_ENUM(ObjectStatus)
    enum class ObjectParameters {
        Name,
        X,
        Y,
        Width,
        Height,
        Content,
        FontFile,
        FontSize,
        LineSpacing,
        LetterSpacing,
        RowMultiply,
        BorderSize,
        Min,
        Max,
        Step,
        LineWidth,
        FontStretch,
        Locale,
        DateOffset,
        TimeOffset,
        FormattingString,
        Script,
        StartValue,
        LastLine,
        LineStep,
        Filename,
        StartLine,
        NumberOfLinesPerPrintout,
        ImageFile,
        BarcodeHeight,
        Scale,
        DaysOffset,
        MonthsOffset,
        YearsOffset,
        ChangeDateOffset,
        PortNumber,
        BufferSize,
        CommunicationPortScript,
        DataReceiveEndAfterLength,
        DataReceiveEndAfterString,
        DataReceiveEndAfterHex,
        CallbackDataOnPrintStart,
        CallbackDataOnPrintStop,
        CallbackDataOnDataReceive,
        CallbackDataOnDataReadyToPrint,
        CallbackDataOnPrintoutTrigger,
        CallbackDataOnPrintoutFinish,
        CallbackDataOnBufferOverflow,
        CallbackDataOnProjectClose,
        GlobalObject,
        DataCorruption
    };
    Q_ENUM(ObjectParameters)

    enum Role {
        nameRole = Qt::UserRole,
        idRole,
        isSelectedRole,
        alertTypeRole,
        alertMessagesRole,
        isAlertSelectedRole,
        objectTypeRole,
        variableTypeRole,
        shapeTypeRole
    };

    ObjectsListModel() = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The facade keeps the rows and the selection in step with the project; none of this is QML's.
    // Takes the project's objects as a scratch list that is reversed in place; the rows show them top layer first.
    void resetObjects(std::list<ObjectInterface*>& objects);
    void prependObject(ObjectInterface* object);
    void setSelectedUids(QList<int> uids);
    void refreshAlerts();
    void refreshName(int uid);

public slots:
    void updateSelection(int index, bool appendingMode);
    void onItemMoved(int movedItemIndex, int newPositionIndex);
    void changeSelectedItemLayer(ObjectsListModel::LayerChangeDirection layerChangeDirection);

signals:
    void itemMoved();
    void selectedObjectsChanged(QList<int> selectedUids);

private:
    ObjectInterface* objectAt(int row) const;
    // Top layer first.
    void sortByLayer();
    void emitForAllRows(const QList<int>& roles);
    static QVariantList alertMessages(ObjectInterface* object);

    QList<int> m_selectedUids;
    std::list<ObjectInterface*> m_objects;
};
