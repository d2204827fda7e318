#pragma once
// What changed in the editor's project since its last picture, and where that picture holds each object.

#include "interfaces/renderdamage.h"
#include "objectcolumns.h"
#include "partialredraw.h"

#include <QRect>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class EditorDamage
{
public:
    // While one lives, changes are the render's own: the picture it makes shows them.
    class Rendering
    {
    public:
        explicit Rendering(EditorDamage& damage);
        ~Rendering();
        Rendering(const Rendering&) = delete;
        Rendering& operator=(const Rendering&) = delete;

    private:
        EditorDamage& m_damage;
    };

    // What the object with the identity shows may have changed.
    void noteChange(quint64 identity);
    // Objects came, went or changed their order.
    void noteOrderChange() { m_orderChanged = true; }
    // Nothing of the kept picture may be trusted.
    void noteWhole();
    bool isWhole() const { return m_whole || !m_columns; }
    bool isEmpty() const { return !m_orderChanged && m_notes.empty(); }

    // After a whole picture: the identity of each object in drawing order and where it was composed.
    void keep(std::vector<quint64> identities, std::vector<QRect> rectangles, int width);
    // The indexes, in drawing order, of the objects to draw again, and the rectangles objects gone
    // left; the notes are taken. identities gives the objects' identities in drawing order now.
    void collect(const std::function<std::vector<quint64>()>& identities, std::vector<int>& changed,
                 std::vector<QRect>& vacated);

    ObjectColumns& columns() { return *m_columns; }
    PartialRedraw::Workspace& workspace() { return m_workspace; }

    // What the last render changed, numbered anew.
    const RenderDamage& last() const { return m_last; }
    void setLast(bool whole, const std::vector<QRect>& rectangles, std::vector<int> drawnUids = {});
    // Objects whose files were followed for the coming render: by the content refresh before it, or by
    // the render itself.
    void addFollowed(std::size_t followed) { m_followed += followed; }

private:
    void refile(const std::vector<quint64>& now, std::vector<int>& changed, std::vector<QRect>& vacated);

    bool m_whole = true;
    bool m_orderChanged = false;
    bool m_rendering = false;
    std::vector<quint64> m_notes;
    std::vector<quint64> m_identities;
    std::unordered_map<quint64, int> m_indexOf;
    std::optional<ObjectColumns> m_columns;
    int m_width = 0;
    PartialRedraw::Workspace m_workspace;
    RenderDamage m_last;
    std::size_t m_followed = 0;
};
