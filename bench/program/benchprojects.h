#pragma once
// The generated projects of the program's benchmark, each in a library folder of its own as the
// program keeps projects: the file's folder is the library, with the library's subfolders.

#include <QJsonObject>
#include <QString>

#include <memory>

class EditorInterface;

enum class ProjectMix {
    // Plain and variable texts most, shapes, QR codes, a few images whose files are missing.
    Texts,
    // Shapes most (60 %), texts (30 %), Data Matrix codes (10 %).
    Shapes,
};

// Writes a project of the mix under root and returns the project file's path.
QString writeBenchmarkProject(const QString& root, ProjectMix mix, int objects);
QJsonObject readProjectFile(const QString& path);
// Moves the first object by one dot, back and forth, and writes the file again: a file that changed
// since the program last opened it.
void changeProjectFile(const QString& path);

std::unique_ptr<EditorInterface> newLibraryEditor();
// A library editor with the project of the file loaded and drawn once, its folders set as the core sets them.
std::unique_ptr<EditorInterface> libraryEditorFor(const QString& path);
void setLibraryFolders(EditorInterface& editor, const QString& projectPath);
