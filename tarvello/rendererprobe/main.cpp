// Prints the name of the OpenGL renderer that Qt would draw with (nothing where there is none), for
// the program to choose its scene graph backend. A process of its own, so that the OpenGL driver
// this loads goes away with it instead of staying in the program.
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QOpenGLContext context;
    if (!context.create())
        return 0;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return 0;
    if (const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)))
        std::puts(name);
    context.doneCurrent();
    return 0;
}
