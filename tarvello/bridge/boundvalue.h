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

    void setGetter(Getter getter)
    {
        m_getter = std::move(getter);
        if (m_getter)
            m_value = m_getter();
    }
    void setSetter(Setter setter) { m_setter = std::move(setter); }
    // Keeps the value shown; reads and writes reach the library no more.
    void unbind()
    {
        m_getter = {};
        m_setter = {};
    }

    // Shows what the library holds now, writing nothing; true when the shown value changed.
    bool reload()
    {
        if (!m_getter)
            return false;
        T stored = m_getter();
        if (stored == m_value)
            return false;
        m_value = std::move(stored);
        return true;
    }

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
        return reload();
    }

private:
    T m_value{};
    Getter m_getter;
    Setter m_setter;
};
