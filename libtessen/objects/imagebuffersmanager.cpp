/*
 * Range-checks each buffer switch: with one buffer, only index 0 passes.
 */
#include "imagebuffersmanager.h"

void ImageBuffersManager::setCurrentBuffer(int index)
{
    if (isCorrectNumber(index))
        m_currentBuffer = index;
}
