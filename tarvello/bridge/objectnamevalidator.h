// The field's check of an object's name: what the library's pattern for its name accepts, told
// without building and compiling that pattern, which excludes every other object's name.
#pragma once

#include <QValidator>

#include <functional>

class ObjectInterface;

class ObjectNameValidator : public QValidator
{
    Q_OBJECT

public:
    // Whether a name is held by an object of the project (the object itself included).
    using NameInUse = std::function<bool(const QString&)>;

    ObjectNameValidator(ObjectInterface* object, NameInUse nameInUse, QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

private:
    ObjectInterface* m_object;
    NameInUse m_nameInUse;
};
