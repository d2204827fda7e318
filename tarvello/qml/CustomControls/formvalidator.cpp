/*
 * Joins two validators: the rule answers first, and the form is asked only where the rule refuses.
 */
#include "formvalidator.h"

void FormValidator::setRule(QValidator* rule)
{
    if (rule == m_rule)
        return;
    m_rule = rule;
    follow(rule);
    emit ruleChanged();
    emit changed();
}

void FormValidator::setForm(QValidator* form)
{
    if (form == m_form)
        return;
    m_form = form;
    follow(form);
    emit formChanged();
    emit changed();
}

// A changed rule or form changes what the field's text is: the field reads it again.
void FormValidator::follow(QValidator* validator)
{
    // A validator set again later, or serving as both rule and form, is still connected only once.
    if (validator)
        connect(validator, &QValidator::changed, this, &QValidator::changed, Qt::UniqueConnection);
}

QValidator::State FormValidator::validate(QString& input, int& position) const
{
    if (!m_rule)
        return Acceptable;
    const State byRule = m_rule->validate(input, position);
    if (byRule != Invalid || !m_form)
        return byRule;
    // Even text the form accepts stays Intermediate, since the rule refused it.
    return m_form->validate(input, position) == Invalid ? Invalid : Intermediate;
}
