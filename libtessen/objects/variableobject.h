#pragma once
// The base of text and barcode objects: their variable engine, script, tags, refreshed content and
// the sizes they were last drawn at in each image buffer.

#include "interfaces/tessenexport.h"
#include "object.h"
#include "variables/script.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class VariableContent;

class TESSEN_EXPORT VariableObject : public Object
{
public:
    // What the object looked like when last drawn into one image buffer.
    struct variableValues
    {
        int width = 1;
        int height = 1;
        bool contentChanged = true;
    };

    ~VariableObject() override;

    // Puts a status that depends on the content back to Ok.
    virtual void clearContentDependentStatus() = 0;

    // Types 1 to 6 replace the engine by a new one of that type; other values change nothing.
    void createVariableEngine(PrintoutsObjectVariableType type);
    PrintoutsObjectVariableType variableType();
    VariableContent* variableEngine();
    QString variableTypeToString();

    void setScript(QString name);
    QString script();
    bool scriptValidation(QString name) const;

    bool addTag(QString tag);
    bool removeTag(QString tag);
    const QList<QString>& tags() const { return m_tags; }

    // Produces the content anew from the engine or the own content, through the script; true when it changed.
    bool refreshContent();
    void setContentChanged();
    // The content of the last refresh that changed it; drawn instead of the own content when
    // the object has an engine or a valid script.
    const QString& refreshedContent() const { return m_refreshedContent; }
    bool drawsRefreshedContent();
    // Whether a refresh may find other content though the object did not change: its engine's
    // content changes on its own, or a script makes it.
    bool changesOnItsOwn() const;

    // Asked by the content refresh and the editor's render, for hidden objects too: in the editor, a
    // file the object uses (its font, its variable's text file, its script) removed, replaced or
    // rewritten since it was read is read again, as a load of the object reads it now, and the
    // status settled. The printer keeps the files its project was loaded with.
    void followFiles();
    QString followedFiles() override;
    QByteArray followedStamp() override;
    // The object as a text or code, or null; its kind is asked first, which costs far less than a
    // cast across the virtual bases for every other object.
    static VariableObject* of(Object* object)
    {
        const PrintoutsObject kind = object->type();
        return kind == PrintoutsObject::Text || kind == PrintoutsObject::Barcode ? static_cast<VariableObject*>(object)
                                                                                 : nullptr;
    }

    void initializeObjectSize(std::pair<int, int> size);
    void setObjectSize(std::pair<int, int> size);
    std::pair<int, int> objectSize();
    bool isContentChanged();
    void renderedContent();

protected:
    VariableObject(ObjectToProjectInterface* project, PrintoutsObject type);

    // Reads "Script", "Tags", "VariableType" and the engine's sub-object of a type sub-object;
    // false when any of them was refused. A text object must have a "Script" string, a barcode
    // object reads it only when it is one.
    bool setVariableProperties(const QJsonObject& typeObject, bool scriptRequired);
    void writeVariableProperties(QJsonObject& typeObject);
    bool keepsJson() const override;
    // The variable's fault (a text file or global variable missing), else the script's.
    ObjectStatus standingFault() override;
    // The object's own files followed as followFiles does; true when one was read again.
    virtual bool followOwnFiles() { return false; }
    // The object's own files as followedFiles and followedStamp tell them.
    virtual QString ownFollowedFiles() const { return {}; }
    virtual QByteArray ownFollowedStamp() const { return {}; }

private:
    variableValues* currentRecord();

    std::unique_ptr<VariableContent> m_engine;
    QString m_refreshedContent;
    std::vector<variableValues> m_records;
    Script m_script;
    QList<QString> m_tags;
    // The look-up batch in which the files were last followed.
    quint64 m_followedInBatch = 0;
};
