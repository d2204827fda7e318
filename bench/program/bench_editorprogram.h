#pragma once
// Registers the program's benchmark rows; each runs its measurements in new processes of this program.
// False when the minimal window, measured first, cannot be drawn.
bool registerProgramBenchmarks();
