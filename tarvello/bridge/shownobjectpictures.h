// The selected objects' own pictures the scene shows, as the refreshes handed them, and which of a
// newer refresh's pictures differ from them.
#pragma once

#include <QImage>
#include <QList>

#include <map>

class ShownObjectPictures
{
public:
    // The uids whose new pictures the scene is to fetch: those it holds another picture of, or none.
    // From now on the scene shows these pictures, and none of the objects left out.
    QList<int> show(const std::map<int, QImage>& pictures);
    // The scene fetched pictures that were not handed over here.
    void forget() { m_shown.clear(); }

private:
    std::map<int, QImage> m_shown;
};
