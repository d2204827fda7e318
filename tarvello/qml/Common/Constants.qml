pragma Singleton
import QtQuick

// Palette, name rule and the named colours and values every screen shares.
QtObject {
    readonly property Palette applicationPalette: AppSettings.isDarkTheme ? dark : light

    // Prefixed with "^" by its users. Forbids characters that break file names,
    // URLs or scripts, and the dot, so a name never carries an extension.
    readonly property string newEntityRegex: "[^#<>$+%!`'~&*|{}?\"=/:\\@,.\\\\]{1,100}$"

    readonly property real disabledItemOpacity: 0.45
    // The main window's least size: both side bars, a usable canvas and the tool bar.
    // The editor's side bars and a canvas with the issues panel's messages beside their names.
    readonly property int minimumWindowWidth: 960
    readonly property int minimumWindowHeight: 500
    readonly property color bottomBarColor: "#BF8600"
    readonly property color invalidValue: "#E63329"
    readonly property color yellow: "#E9C200"
    readonly property color blueButton: "#76BEFF"
    // Strong enough to be seen on every background of both themes, the highlight included.
    readonly property color focusFrame: "#1565C0"

    // The three colour groups are equal: a disabled control keeps its colours.
    // Qt 6.4's palette has no accent role; the light accent would equal highlight.
    readonly property Palette light: Palette {
        active {
            alternateBase: "#F7F5F5"
            base: "#EFECEA"
            brightText: "black"
            button: "#B9B6B4"
            buttonText: "white"
            dark: "#3C3838"
            highlight: "#B1E0FF"
            highlightedText: "black"
            light: "#EFECEA"
            link: "black"
            linkVisited: "black"
            mid: "#707070"
            midlight: "#D9D9D9"
            placeholderText: "black"
            shadow: "#3C3838"
            text: "black"
            toolTipBase: "#EFECEA"
            toolTipText: "black"
            window: "#EFECEA"
            windowText: "black"
        }
        disabled {
            alternateBase: "#F7F5F5"
            base: "#EFECEA"
            brightText: "black"
            button: "#B9B6B4"
            buttonText: "white"
            dark: "#3C3838"
            highlight: "#B1E0FF"
            highlightedText: "black"
            light: "#EFECEA"
            link: "black"
            linkVisited: "black"
            mid: "#707070"
            midlight: "#D9D9D9"
            placeholderText: "black"
            shadow: "#3C3838"
            text: "black"
            toolTipBase: "#EFECEA"
            toolTipText: "black"
            window: "#EFECEA"
            windowText: "black"
        }
        inactive {
            alternateBase: "#F7F5F5"
            base: "#EFECEA"
            brightText: "black"
            button: "#B9B6B4"
            buttonText: "white"
            dark: "#3C3838"
            highlight: "#B1E0FF"
            highlightedText: "black"
            light: "#EFECEA"
            link: "black"
            linkVisited: "black"
            mid: "#707070"
            midlight: "#D9D9D9"
            placeholderText: "black"
            shadow: "#3C3838"
            text: "black"
            toolTipBase: "#EFECEA"
            toolTipText: "black"
            window: "#EFECEA"
            windowText: "black"
        }
    }

    // Roles left out here come from the palette this one is applied over.
    readonly property Palette dark: Palette {
        active {
            alternateBase: "#000"
            base: "#000"
            button: "#111"
            buttonText: "#fff"
            dark: "#666"
            highlight: "#d73"
            highlightedText: "#000"
            light: "#000"
            mid: "#444"
            midlight: "#333"
            placeholderText: "#80000000"
            shadow: "#888"
            text: "#fff"
            window: "#222"
            windowText: "#fff"
        }
        disabled {
            alternateBase: "#000"
            base: "#000"
            button: "#111"
            buttonText: "#fff"
            dark: "#666"
            highlight: "#d73"
            highlightedText: "#000"
            light: "#000"
            mid: "#444"
            midlight: "#333"
            placeholderText: "#80000000"
            shadow: "#888"
            text: "#fff"
            window: "#222"
            windowText: "#fff"
        }
        inactive {
            alternateBase: "#000"
            base: "#000"
            button: "#111"
            buttonText: "#fff"
            dark: "#666"
            highlight: "#d73"
            highlightedText: "#000"
            light: "#000"
            mid: "#444"
            midlight: "#333"
            placeholderText: "#80000000"
            shadow: "#888"
            text: "#fff"
            window: "#222"
            windowText: "#fff"
        }
    }
}
