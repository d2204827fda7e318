#pragma once
// The base of every printable object: name, geometry, layer, flags, status, common JSON and preview.

#include "interfaces/objectinterface.h"
#include "interfaces/objecttype.h"
#include "interfaces/tessenexport.h"
#include "interfaces/variablecontenttoobjectinterface.h"
#include "jsonstamp.h"
#include "objectautosize.h"

#include <QImage>
#include <QJsonObject>
#include <QRect>
#include <QString>

#include <atomic>
#include <optional>
#include <utility>

class ObjectToProjectInterface;
class ProjectDrawingStore;

class TESSEN_EXPORT Object : public virtual ObjectInterface, public VariableContentToObjectInterface
{
public:
    using Autosize = ObjectAutosize;

    void setStatus(ObjectStatus status) override;
    ObjectStatus status() override;
    ObjectToProjectInterface* project() override;
    // The same project, for const members.
    ObjectToProjectInterface* owningProject() const { return m_project; }
    // What the project keeps for its objects' drawings, null where it keeps none: found once, as
    // each drawing would otherwise ask the project for it again.
    ProjectDrawingStore* drawingStore() const { return m_drawingStore; }
    QString name() override;
    void reportStatus(ObjectStatus status) override;
    // A change of the variable's settings is settled at the project's next picture or status list:
    // the engine reports it before it has changed.
    void engineSettingsChanged() override
    {
        propertiesChanged();
        m_settlePending = true;
    }
    // Takes over the status reported since the last call, if any; called by the thread that renders.
    void applyReportedStatus();

    virtual ~Object();

    // Applies the common keys; false, and the status DataCorruption, when any was missing or mistyped.
    virtual bool setProperties(QJsonObject json);
    // The object's JSON, kept between calls until something it holds changes: a snapshot of a
    // large project then costs in proportion to what changed since the last one.
    QJsonObject toJson();
    // The same as compact text, as the project's lists of JSON keep it.
    QByteArray toJsonText();
    // Stamps no other JSON kept by any object has had, so lists of the JSON can tell what changed
    // without reading it; none while no JSON is kept.
    JsonStamp keptJsonStamp() const;
    // The JSON written anew from the object's values.
    virtual QJsonObject writeJson();
    // Every change of a value the JSON holds passes here: the kept JSON and drawing are dropped.
    void propertiesChanged();
    // What the object draws changed while its JSON did not (refreshed content).
    void drawingChanged()
    {
        m_drawingChanged = true;
        noteDrawingChange();
    }
    // Whether the object changed what it draws since the ink count last drew it. Of the status
    // only errors count (a barcode in error draws nothing): warnings come and go with every
    // render and never change a pixel.
    bool hasDrawingChanged() const
    {
        return m_drawingChanged || (m_status != m_drawnStatus && (int(m_status) < 0 || int(m_drawnStatus) < 0));
    }
    void clearDrawingChanged()
    {
        m_drawingChanged = false;
        m_drawnStatus = m_status;
    }
    // Whether what the object draws may change with something outside it, such as a file.
    virtual bool drawsOutsideState() const { return false; }
    // Where something outside the object that it draws has changed since its last drawing, notes
    // that as a change of what it shows, so that the editor draws it again.
    virtual void followOutsideState() {}
    // In the editor, the files and registry the object reads, named so that objects reading the
    // same share the name; empty for none.
    virtual QString followedFiles() { return {}; }
    // What those are now: it changes whenever following them would read one again.
    virtual QByteArray followedStamp() { return {}; }

    PrintoutsObject type() override;
    // Renames only when the project reports the name unique.
    bool setName(QString name) override;
    std::unique_ptr<QRegularExpressionValidator> nameValidator() override;
    // Also refuses the names of the project's other objects.
    std::unique_ptr<QRegularExpressionValidator> extendedNameValidator() override;
    int uid() override;
    int x() override;
    void setX(int x) override;
    std::unique_ptr<QIntValidator> xValidator() override;
    int y() override;
    void setY(int y) override;
    std::unique_ptr<QIntValidator> yValidator() override;
    int layer() override;
    // Asks the project to move this object to the layer.
    void setLayer(int layer) override;
    void setPosition(int x, int y) override;
    void setPosition(int x, int y, int layer) override;
    int width() override;
    void setWidth(int width) override;
    std::unique_ptr<QIntValidator> widthValidator() override;
    int height() override;
    void setHeight(int height) override;
    std::unique_ptr<QIntValidator> heightValidator() override;
    AutosizeOption autosizeOption() override;
    void setAutosizeOption(AutosizeOption option) override;
    bool transparency() override;
    void setTransparency(bool transparent) override;
    int rotationAngle() override;
    void setRotationAngle(int degrees) override;
    bool isEditableByAll() override;
    void setEditableByAll(bool editable) override;
    bool editBeforeStartPrinting() override;
    void setEditBeforeStartPrinting(bool edit) override;
    QJsonObject editableProperties() override;
    void setEditableProperties(QJsonObject properties) override;
    bool isVisible() override;
    void setVisibility(bool visible) override;

    // Draws the object at its position into a picture whose (0, 0) is the print area's corner.
    virtual void render(QImage& target) = 0;
    // render, then reachIntoArea: the frame every drawing leaves is the one the next drawing
    // leaves, so writing the file after a picture saves that frame.
    void draw(QImage& target);
    // In the editor, stretches a frame lying wholly outside the area, before its left or top
    // edge, back into it by the default size; nothing else changes. Whatever fits a frame to its
    // content ends with it.
    void reachIntoArea();
    virtual bool needsToBeRendered();
    virtual void resetStatus();
    virtual QRect commonArea(QRect area);
    virtual QRect area();
    QImage preview() override;
    // The unacceptable properties, with the status settled.
    QList<ObjectParameters> validate() override;

    // The one place that decides the status from the object's properties, the files it uses and
    // its project: a fault of a file, the variable or the script first, then any unacceptable
    // property (ValidationError); without either, a status of that kind becomes Ok, while what
    // drawing found (outside the area, no content, a code zint refuses), which the next drawing
    // finds anew, and what reading the JSON refused, until the object changes, stay. The load,
    // every setter, a paste, a restore, undo and redo and the files changing all end here, so one
    // state has one status.
    // Returns the unacceptable properties.
    QList<ObjectParameters> settle();
    // Whether settle decides the status: a fault or ValidationError.
    static bool isSettledStatus(ObjectStatus status);
    // Settles a change of the variable's settings that is still waiting.
    void settleIfPending()
    {
        if (m_settlePending)
            settle();
    }

    // A number no other object of the process has had or will have: unlike an address, a later
    // object never takes it over, so kept lists can tell whether they still show these objects.
    quint64 identity() const { return m_identity; }
    // Counts every change noted of what the object shows, its status included.
    quint64 drawingChanges() const { return m_drawingChanges; }
    // Gives the frame the default size, as drawing an object without content does; the status stays.
    void setDefaultSize();
    int defaultSize() const { return m_defaultSize; }
    // Frame changes that drawing and showing make: plain geometry, the status untouched.
    void resizeFrame(int width, int height);
    void moveFrame(int x, int y);
    void setUID(int uid) { assign(m_uid, uid); }
    // Stores the layer; the project calls it when it reorders its objects. A new number alone
    // changes no pixel: the project notes a new order itself. The kept JSON changes in its layer
    // alone: the rest stays shared with the snapshots that hold it.
    void changeLayer(int layer);
    // Takes the layer of JSON that differs from the object's own in the layer alone, and keeps that
    // JSON (given as the value and its text), with its stamp, as its own: a step back that
    // renumbers layers writes no JSON anew.
    void takeLayerFrom(const QJsonObject& json, const QByteArray& text, JsonStamp stamp = {});
    void setNeedsToBeRenderedFlag() { m_needsToBeRendered = true; }
    void clearNeedsToBeRenderedFlag() { m_needsToBeRendered = false; }
    void clearOutsidePrintingAreaStatus();
    void renderPreview(QImage& target);
    // The object drawn alone at its size; unless plain, the background tells its status.
    QImage preview(bool plain);
    // Keeps the object's left part at least partly inside the print area after a width change.
    void adjustPosition();
    void setValidationDependingStatus(bool valid);
    // Puts a remembered flag back without what an override of setTransparency does besides,
    // so drawing an object never changes it.
    void restoreTransparency(bool transparent) { assign(m_transparency, transparent); }
    // Switches the flag for one drawing and back, leaving the kept JSON alone: the caller puts
    // the value back before anything reads the JSON.
    void setTransparencyForDrawing(bool transparent) { m_transparency = transparent; }

protected:
    Object(ObjectToProjectInterface* project, PrintoutsObject type);

    // Whether the JSON may be kept: an object whose JSON holds more than its own values says no.
    virtual bool keepsJson() const { return true; }
    // The properties whose values the object's limits refuse.
    virtual QList<ObjectParameters> invalidProperties();
    // The error that the files the object uses, its variable or its script give now; Ok for none.
    virtual ObjectStatus standingFault() { return ObjectStatus::Ok; }
    // Stores a value the JSON holds; true when it differed.
    template<typename T>
    bool assign(T& member, T value)
    {
        if (member == value)
            return false;
        member = std::move(value);
        propertiesChanged();
        return true;
    }

private:
    // Tells the project that what the object shows in the editor may have changed.
    void noteDrawingChange();
    // The kept JSON and every mark of the last drawing go.
    void forgetKeptState();
    void keepJson(QByteArray text, JsonStamp stamp);
    // Whether this object, in this project, keeps its JSON.
    bool keepingJson() const;

    const quint64 m_identity;
    quint64 m_drawingChanges = 0;
    QString m_name = QStringLiteral("Object");
    ObjectType m_type;
    int m_uid = -1;
    int m_defaultSize = 0;
    // Left edge, top edge and size in printout pixels; moving keeps the size, resizing the corner.
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_layer = 1;
    bool m_transparency = true;
    int m_rotationAngle = 0;
    bool m_editableByAll = false;
    bool m_editBeforeStartPrinting = false;
    bool m_locked = false;
    Autosize m_autosize{AutosizeOption::FitFrameToContent};
    bool m_visible = true;
    ObjectStatus m_status = ObjectStatus::Ok;
    // Ok while nothing waits to be taken over.
    std::atomic<ObjectStatus> m_reportedStatus{ObjectStatus::Ok};
    bool m_needsToBeRendered = true;
    // The variable's settings changed since the status was last settled.
    bool m_settlePending = false;
    // A value the JSON holds, or a file the object uses, changed since reading its JSON was refused.
    bool m_changedSinceRefusal = false;
    ObjectToProjectInterface* m_project;
    ProjectDrawingStore* const m_drawingStore;
    std::optional<QByteArray> m_keptJson;
    JsonStamp m_keptJsonStamp;
    bool m_drawingChanged = true;
    // The status when the ink count last drew the object.
    ObjectStatus m_drawnStatus = ObjectStatus::Ok;
    // The pattern refusing the other objects' names (empty when none is refused), with the names
    // and the own name it was made for: the panel asks for it at every reload.
    QStringList m_patternNames;
    QString m_patternOwnName;
    std::optional<QString> m_othersPattern;
};
