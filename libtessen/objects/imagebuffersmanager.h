#pragma once
// How many image buffers one printer manager prints through, and which one its rendering works on.

#include "interfaces/tessenexport.h"

class TESSEN_EXPORT ImageBuffersManager
{
public:
    // The count is stored as given: the printer factory fixes it before the manager holds any object.
    explicit ImageBuffersManager(int numberOfBuffers = 1)
        : m_numberOfBuffers(numberOfBuffers)
    {
    }

    int numberOfBuffers() const { return m_numberOfBuffers; }
    int currentBuffer() const { return m_currentBuffer; }
    // An index outside the buffers leaves the current buffer unchanged.
    void setCurrentBuffer(int index);
    bool isCorrectNumber(int index) const { return index >= 0 && index < m_numberOfBuffers; }

private:
    int m_numberOfBuffers;
    int m_currentBuffer = 0;
};
