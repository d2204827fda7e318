#pragma once
// Whom a project manager works for: the editor, whose objects keep what editing asks of them, or a
// printer, whose renders may run on several threads.

enum class ProjectMode { Editor, Printer };
