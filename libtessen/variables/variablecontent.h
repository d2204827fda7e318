#pragma once
// The base of every variable engine: its owner, its global-variable link, its type and the print hooks.

#include "interfaces/objectinterface.h"
#include "interfaces/tessenexport.h"
#include "interfaces/variablecontentinterface.h"
#include "interfaces/variabletype.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class VariableContentToObjectInterface;

class TESSEN_EXPORT VariableContent : public VariableContentInterface
{
public:
    // The owner may be null: engines of the global-variable registry have none.
    explicit VariableContent(VariableContentToObjectInterface* owner);
    virtual ~VariableContent();

    VariableContent(const VariableContent&) = delete;
    VariableContent& operator=(const VariableContent&) = delete;

    ObjectInterface::PrintoutsObjectVariableType variableType() override;
    bool isGlobal() override;
    QString globalObjectName() override;
    // Any name the registry holds passes, whatever the type of its variable.
    bool globalObjectNameValidation(QString name) override;
    bool isGlobalObjectDefinition() override;
    QList<ObjectInterface::ObjectParameters> validate() override;

    virtual void setIsGlobalObjectDefinition(bool definition);
    virtual bool setProperties(QJsonObject json) = 0;
    virtual QJsonObject toJson() = 0;
    virtual void onPrintStart();
    virtual void onNextPrintout();
    virtual void onPrintoutFinish();
    virtual void onPrintStop();
    virtual void setState(QJsonObject state);
    virtual QJsonObject getState();
    virtual QString refreshContent() = 0;
    // The error the engine's file or global variable gives now, for its owner's status; Ok for none.
    virtual ObjectInterface::ObjectStatus fault() { return ObjectInterface::ObjectStatus::Ok; }
    // In the editor: reads the engine's file again when it was removed, replaced or rewritten since it
    // was read, as a load of the engine reads it now; true when it did. A linked engine's file is its
    // global variable's, as the registry holds it.
    virtual bool followFile() { return followGlobalVariable(); }
    // What followFile reads, named so that engines reading the same share the name (empty for
    // nothing), and what it is now: the stamp changes whenever followFile would read it again.
    virtual QString followedFile();
    virtual QByteArray followedStamp();

    // Every change of a setting that toJson writes passes here, so the owner drops its kept JSON.
    void settingsChanged();
    // Whether every such change passes through settingsChanged, so the owner may keep its JSON.
    virtual bool reportsEverySettingsChange() const { return false; }
    // Whether the content may change while no setting does (the clock, received data): the editor
    // refreshes such an engine every time, the others only after their owner changed.
    virtual bool changesOnItsOwn() const { return true; }

protected:
    VariableContentToObjectInterface* owner() const { return m_owner; }
    void setVariableType(ObjectInterface::PrintoutsObjectVariableType type);
    void setGlobalName(QString name);

    // Engines keep their own settings only while they are edited: in printer mode they follow the global.
    bool ownerIsInEditorMode() const;
    // Both do nothing for an engine without owner; the second sets Ok only over the given status.
    void setOwnerStatus(ObjectInterface::ObjectStatus status);
    void clearOwnerStatus(ObjectInterface::ObjectStatus status);
    // The engine's own settings, kept when it links to a global so that unlinking restores them.
    QJsonObject jsonWithoutGlobalName();
    // The settings of the registry's variable of that name; none when the registry does not hold it.
    static std::optional<QJsonObject> globalVariableJson(const QString& name);

private:
    // Links again, as a load of the engine links, when the registry no longer holds what was taken.
    bool followGlobalVariable();

    VariableContentToObjectInterface* m_owner;
    QString m_globalName;
    // The registry's generation and its variable's settings (none when it held none) at the last link.
    quint64 m_linkedGeneration = 0;
    std::optional<QJsonObject> m_linkedGlobal;
    bool m_isGlobalObjectDefinition = false;
    VariableType m_variableType;
};
