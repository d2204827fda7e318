// The program's windows draw their texts in the system's fonts; the fonts the library registers for
// a project's texts go by family names of their own, which no text of the windows asks for.
#pragma once

class QQuickWindow;

// Leaves the texts of the window, and of the windows it holds, as they are when a font is registered
// or let go: Qt would otherwise lay out and draw every one of them again after each project font, as
// the first drawing of every project brings some.
void keepTextsThroughFontRegistrations(QQuickWindow& window);
