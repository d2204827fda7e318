#pragma once
// When an action on a window is done: the window has drawn what the action asked for and then
// stays quiet. The benchmarks time actions up to that point.

class QQuickWindow;

// Runs the event loop until the window draws nothing more for `quietMilliseconds`, and what the
// frames let go of is deleted. The window draws what the action asked for and nothing more: no frame
// where nothing changed. What the action left for later turns of the event loop, and the frames that
// draws, belong to the action as much as its first frame does.
void settleWindow(QQuickWindow* window, int quietMilliseconds = 50);

// CPU time of the whole process, every thread included.
double processCpuSeconds();
// CPU time the settles have spent so far after the window's last frame, waiting to see it stay
// quiet: the benchmark's waiting, which a timed action leaves out.
double quietWaitCpuSeconds();
