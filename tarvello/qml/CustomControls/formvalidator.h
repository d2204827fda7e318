// A validator that refuses only what cannot be finished: text of the right form that its rule does
// not accept yet (a number beyond the range, a time past 23:59) stays in the field, unacceptable,
// so the field keeps what was typed and marks it instead of dropping the keystroke.
#pragma once

#include <QPointer>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

class FormValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    // What the field hands on.
    Q_PROPERTY(QValidator* rule READ rule WRITE setRule NOTIFY ruleChanged FINAL)
    // What may stand in the field meanwhile.
    Q_PROPERTY(QValidator* form READ form WRITE setForm NOTIFY formChanged FINAL)

public:
    using QValidator::QValidator;

    QValidator* rule() const { return m_rule; }
    void setRule(QValidator* rule);
    QValidator* form() const { return m_form; }
    void setForm(QValidator* form);

    State validate(QString& input, int& position) const override;

signals:
    void ruleChanged();
    void formChanged();

private:
    void follow(QValidator* validator);

    QPointer<QValidator> m_rule;
    QPointer<QValidator> m_form;
};
