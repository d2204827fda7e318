// The open project's objects as a list for QML: top layer first, with selection and alerts.
#pragma once

#include "alertedobjectsmodel.h"

#include "interfaces/editorinterface.h"
#include "interfaces/objectinterface.h"
#include "interfaces/renderdamage.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <unordered_map>
#include <list>
#include <vector>

class ObjectsListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    // Objects, not messages: an object with several messages counts once.
    Q_PROPERTY(int alertedCount READ alertedCount NOTIFY alertedCountChanged FINAL)
    Q_PROPERTY(AlertedObjectsModel* alertedObjects READ alertedObjects CONSTANT FINAL)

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
        NoContent = 3,
        MissingGlyphs = 4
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
        shapeTypeRole,
        // Beside each message, the texts it names: for missing glyphs the characters and the font file,
        // for a file's fault the file's name.
        alertDetailsRole
    };

    ObjectsListModel();

    int alertedCount() const { return m_alertedCount; }
    AlertedObjectsModel* alertedObjects() { return &m_alertedObjects; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The facade keeps the rows and the selection in step with the project; none of this is QML's.
    // The rows show the project's objects top layer first. The same uids in the same order only swap
    // in the given objects (an undo or redo may hand back other objects for them), so views keep their rows.
    void resetObjects(const std::list<ObjectInterface*>& objects);
    // After an undo or redo: the rows of the objects the step took away, made, moved or restored
    // change, each announced on its own; no other row is read.
    void applyHistoryChanges(const EditorInterface::HistoryChanges& changes, EditorInterface& project);
    void prependObject(ObjectInterface* object);
    void setSelectedUids(QList<int> uids);
    // What a refresh reads anew: after an edit, all a row shows; after a change of the selection,
    // which changes what is drawn but no name, kind or shape, the alerts alone; after an edit of one
    // object's own properties, which changes no other object's row, the alerts and all its own row shows.
    enum class Reading { Everything, AlertsOnly, EditedObject };
    // After a render: the alerts, and what else of a row an edit may have changed. The edited object is
    // the one `Reading::EditedObject` reads in full.
    void refreshRows(Reading reading = Reading::Everything, int editedUid = -1);
    // The same after a render that tells what it drew: where it drew only some objects since the render
    // the rows were last read after, only their rows, the selected and edited ones and those showing a
    // validation error are read.
    void refreshRows(Reading reading, int editedUid, const RenderDamage& damage);
    void refreshName(int uid);

public slots:
    void updateSelection(int index, bool appendingMode);
    void onItemMoved(int movedItemIndex, int newPositionIndex);
    void changeSelectedItemLayer(ObjectsListModel::LayerChangeDirection layerChangeDirection);
    // A row dragged over others: the moves it makes between its start and its end are one change.
    void onItemDragStarted();
    void onItemDragFinished();

signals:
    // A row is about to be selected or moved to another layer.
    void aboutToChange();
    // An object is about to move to another layer: before each move, and before the first of a drag's.
    void layerMoveAboutToStart();
    void itemMoved();
    void selectedObjectsChanged(QList<int> selectedUids);
    void alertedCountChanged();

private:
    // What a row shows of its object besides the alert, as last announced.
    struct Shown
    {
        QString name;
        ObjectInterface::PrintoutsObject type;
        ObjectInterface::PrintoutsObjectVariableType variable;
        int shape;
        bool operator==(const Shown&) const = default;
    };
    // The uid is kept beside the object: rows are compared with the new ones when the library
    // may already have freed the objects they point at. The alert is kept as last refreshed, since a
    // status changes with every picture drawn (the canvas's leaves the selection out).
    struct Row
    {
        ObjectInterface* object;
        int uid;
        AllertType alert;
        QVariantList messages;
        Shown shown;
        // The status the alert and its messages were read for.
        ObjectInterface::ObjectStatus status = ObjectInterface::ObjectStatus::Ok;
        QVariantList details;
    };

    // Rows of the same uids in the same order keep what they show unless `reread` says otherwise.
    void takeObjects(const std::list<ObjectInterface*>& objects, const std::function<bool(const Row&)>& reread);
    static Row makeRow(ObjectInterface* object);
    static Shown readShown(ObjectInterface* object);
    // Whether the alert read differs from the one held.
    static bool readAlert(Row& row);
    // The roles whose values differ from those held, which are read anew.
    static QList<int> rereadShown(Row& row);
    // What a refresh reads of the row: its alert, and all it shows where the reading asks for it.
    static QList<int> reread(Row& row, Reading reading, int editedUid);
    // Tells the views of the given roles of each row, in runs of neighbouring rows with the same roles.
    void announce(const std::vector<QList<int>>& rolesByRow);
    // The selection roles of the rows whose selection differs between the two lists.
    void announceSelection(const QList<int>& before, const QList<int>& after);
    ObjectInterface* objectAt(int row) const;
    // Found through a kept index of the rows, taken anew when it names another row.
    int rowOf(int uid) const;
    void countAlerted();
    void setAlertedCount(int count);
    // Top layer first.
    static void sortByLayer(std::vector<Row>& rows);
    static QVariantList alertMessages(ObjectInterface* object, ObjectInterface::ObjectStatus status);
    static QVariantList alertDetails(ObjectInterface* object, ObjectInterface::ObjectStatus status);

    QList<int> m_selectedUids;
    std::vector<Row> m_rows;
    mutable std::unordered_map<int, int> m_rowOfUid;
    // The render whose statuses the rows hold; 0 when not known.
    quint64 m_readAfterRender = 0;
    bool m_dragging = false;
    bool m_dragMoved = false;
    int m_alertedCount = 0;
    AlertedObjectsModel m_alertedObjects;
    // Rows whose alert may change without a picture: an edit looks at these, not at every alerted row.
    AlertedObjectsModel m_validationErrorRows{nullptr, int(AllertType::ValidationError)};
};
