// One message the printer sends back to the port client at a fixed event, as QML edits it.
#pragma once

#include "intobjectproperty.h"
#include "stringobjectproperty.h"

#include "interfaces/communicationportinterface.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Ties a callback's mode and data to one port engine. The hex and string properties are two views
// of the same stored text, enabled in Hex and Text mode respectively, so in Off or Received
// neither is. After construction, bindProperties must run before the properties reach the engine;
// the owner then listens to propertyChanged and propertyAboutToBeModified.
class CallbackData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(IntObjectProperty* mode READ mode CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* hex READ hex CONSTANT FINAL)
    Q_PROPERTY(StringObjectProperty* string READ string CONSTANT FINAL)
    Q_PROPERTY(bool useExtendedModel READ useExtendedModel CONSTANT FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged FINAL)
    Q_PROPERTY(CommunicationPortInterface::CommunicationPortCallbacks callbackType READ callbackType CONSTANT FINAL)

public:
    // The engine is not owned and must outlive the callback.
    CallbackData(CommunicationPortInterface::CommunicationPortCallbacks callbackType, bool useExtendedModel,
                 CommunicationPortInterface* port);
    ~CallbackData() override = default;

    IntObjectProperty* mode() { return &m_mode; }
    StringObjectProperty* hex() { return &m_hex; }
    StringObjectProperty* string() { return &m_string; }
    bool useExtendedModel() const { return m_useExtendedModel; }
    bool isEnabled() const { return m_isEnabled; }
    CommunicationPortInterface::CommunicationPortCallbacks callbackType() const { return m_callbackType; }

    // To be called once: a second call would connect the properties' signals again and send each
    // notice twice.
    void bindProperties();
    // Changes only this flag and signals a real change; the engine is not told.
    void setIsEnabled(bool isEnabled);
    void reloadProperties();

signals:
    void propertyChanged();
    void isEnabledChanged();
    void propertyAboutToBeModified();

private:
    bool m_isEnabled = true;
    bool m_useExtendedModel;
    IntObjectProperty m_mode;
    StringObjectProperty m_string;
    StringObjectProperty m_hex;
    // Copied into the lambdas when they are bound, so a later change here would not reach them.
    CommunicationPortInterface* m_port;
    CommunicationPortInterface::CommunicationPortCallbacks m_callbackType;
};
