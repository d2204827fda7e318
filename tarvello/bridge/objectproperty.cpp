#include "objectproperty.h"

void ObjectProperty::setEnabledRule(EnabledRule rule)
{
    m_enabledRule = std::move(rule);
    // Binding is part of building the owner; nobody listens yet.
    if (m_enabledRule)
        m_isEnabled = m_enabledRule();
}

void ObjectProperty::detach()
{
    m_enabledRule = {};
}

void ObjectProperty::reload()
{
    if (!m_enabledRule)
        return;
    const bool enabled = m_enabledRule();
    if (enabled != m_isEnabled) {
        m_isEnabled = enabled;
        emit isEnabledChanged();
    }
}
