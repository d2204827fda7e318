import QtQuick

// Compares a kept item with a new one by what each shows.
QtObject {
    // What a user sees or can reach of an item, walked from its tree, one list of parts per item: every property of
    // every shown item, whatever its kind (texts, choices, marks, scroll positions, focus, hover, press, tool tips,
    // made choosers), and every popup, open or not. Objects are told by their kind, not by where they lie;
    // hidden items only by being hidden (each tab is shown in turn).
    function of(root) {
        const lines = []
        const shown = value => {
            if (typeof value === "number")
                return String(Math.round(value * 100) / 100)
            return String(value).replace(/\(0x[0-9a-f]+\)|0x[0-9a-f]+|_QMLTYPE_[0-9]+|_QML_[0-9]+/g, "")
        }
        // Every readable property but the lists of children, which are walked, and what no one sees: where
        // the last press fell, the bounds of children a column leaves hidden at their last places, and
        // the implicit content size of a scroll view, which the style does not use and Qt stops
        // following once the view is given a content size.
        const unseen = ["pressX", "pressY", "childrenRect", "implicitContentWidth", "implicitContentHeight"]
        const properties = object => {
            const parts = []
            // A stack layout claims the size of the largest page it ever held; its pages' own sizes are used.
            const stack = String(object).startsWith("QQuickStackLayout")
            for (const name in object) {
                if (unseen.indexOf(name) >= 0 || (stack && name.startsWith("implicit")))
                    continue
                let value
                try {
                    value = object[name]
                } catch (error) {
                    continue
                }
                // Times are read from the clock when an item is made.
                if (typeof value !== "function" && value !== undefined && !Array.isArray(value)
                        && !(value instanceof Date)
                        && String(value).indexOf("QQmlListProperty") < 0)
                    parts.push(name + "=" + shown(value))
            }
            return parts
        }
        const walk = (item, path) => {
            if (item.visible === false) {
                lines.push([path, shown(item), "hidden"])
                return
            }
            lines.push([path, shown(item)].concat(properties(item)))
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                walk(children[i], path + "/" + i)
            // What an item holds besides its children: its own state objects, timers and popups.
            const resources = item.resources || []
            for (let i = 0; i < resources.length; ++i) {
                const held = resources[i]
                if (!held)
                    continue
                lines.push([path + "/held" + i, shown(held)].concat(properties(held)))
                if (held.opened === true && held.contentItem)
                    walk(held.contentItem, path + "/held" + i)
            }
            if (item.popup && item.popup.opened !== undefined)
                lines.push([path + "/popup", shown(item.popup), "opened=" + item.popup.opened])
        }
        walk(root, "")
        return lines
    }

    // Where two states differ: each item's place and kind with what it shows in each that the other does not.
    function differences(kept, made) {
        const found = []
        for (let i = 0; i < Math.max(kept.length, made.length); ++i) {
            const one = kept[i] || []
            const other = made[i] || []
            const onlyKept = one.filter(part => other.indexOf(part) < 0)
            const onlyMade = other.filter(part => one.indexOf(part) < 0)
            if (onlyKept.length > 0 || onlyMade.length > 0 || one.length !== other.length)
                found.push(one.slice(0, 2).join(" ") + ": kept " + onlyKept.join(" ") + "; new " + onlyMade.join(" "))
        }
        return found
    }
}
