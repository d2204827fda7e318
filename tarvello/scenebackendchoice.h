#pragma once
// Chooses the scene graph that draws the program's windows, before the first one is made: where
// OpenGL would draw through a software rasterizer, the software scene graph draws the same for a
// fraction of the processor time and memory. A backend the user asked for stands.

#include <QString>

class SceneBackendChoice
{
public:
    enum class Backend { Default, Software };

    // The decision alone: the OpenGL renderer's name (empty where there is no OpenGL) and whether
    // the user named a backend.
    static Backend decide(const QString& openGlRenderer, bool userNamedBackend);
    // Reads the environment, asks the renderer probe beside the program for the OpenGL renderer,
    // sets the backend of every window and logs the choice. Call once, after the application object
    // and before the first window.
    static Backend apply();
    // The same with the probe in the given folder, waited for at most timeLimitMs.
    static Backend apply(const QString& probeDirectory, int timeLimitMs);

    // Generous for a driver that starts slowly on a busy machine; a hung probe costs no more than this.
    static constexpr int probeTimeLimitMs = 5000;

private:
    static bool userNamedBackend();
};
