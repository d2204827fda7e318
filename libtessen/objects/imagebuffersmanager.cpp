#include "imagebuffersmanager.h"

ImageBuffersManager& ImageBuffersManager::instance()
{
    static ImageBuffersManager manager;
    return manager;
}

void ImageBuffersManager::setCurrentBuffer(int index)
{
    if (isCorrectNumber(index))
        m_currentBuffer = index;
}
