// A library value as a property shows it: read through a getter, written through a setter, and
// shown as the library kept it.
#pragma once

#include <functional>
#include <utility>

template <typename T>
class BoundValue
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    const T& value() const { return m_value; }
    bool isBound() const { return bool(m_getter); }
    T read() const { return m_getter(); }

    void setGetter(Getter getter)
    {
        m_getter = std::move(getter);
        if (m_getter)
            m_value = m_getter();
    }
    void setSetter(Setter setter) { m_setter = std::move(setter); }

    // Hands a different value to the library, calling beforeWrite first; true when the shown value changed.
    template <typename BeforeWrite>
    bool write(const T& value, BeforeWrite beforeWrite)
    {
        if (value == m_value || !m_getter)
            return false;
        beforeWrite();
        if (m_setter)
            m_setter(value);
        // The library may refuse or change the value; show what it kept.
        T stored = m_getter();
        if (stored == m_value)
            return false;
        m_value = std::move(stored);
        return true;
    }

private:
    T m_value{};
    Getter m_getter;
    Setter m_setter;
};
