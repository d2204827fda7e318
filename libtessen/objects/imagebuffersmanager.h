#pragma once
// How many image buffers the print pipeline has, and which one rendering works on.

#include "interfaces/tessenexport.h"

class TESSEN_EXPORT ImageBuffersManager
{
public:
    static ImageBuffersManager& instance();

    int numberOfBuffers() const { return m_numberOfBuffers; }
    // Stored as given: the printer factory sets it before any object exists.
    void setNumberOfBuffers(int count) { m_numberOfBuffers = count; }
    int currentBuffer() const { return m_currentBuffer; }
    // An index outside the buffers leaves the current buffer unchanged.
    void setCurrentBuffer(int index);
    bool isCorrectNumber(int index) const { return index >= 0 && index < m_numberOfBuffers; }

private:
    int m_numberOfBuffers = 1;
    int m_currentBuffer = 0;
};
