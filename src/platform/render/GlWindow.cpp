/*
 * Opens an SDL window with an OpenGL context and wraps its size, full-screen, clear, swap and
 * screenshot calls. Create sets the framebuffer attributes, opens the window, tries an ES context
 * and then a desktop core one, and last asks the driver for the facts it stores in SystemInfo. The
 * GL helpers in the anonymous namespace need a current context, so they run after that step. Clear
 * and SaveScreenshot act on whatever context and framebuffer are bound, since neither binds its
 * own.
 */
#include "platform/render/GlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SystemInfo.h"

namespace {
// SDL keeps these attributes globally and reads them when the context is created, so each try sets
// all three again. A failed try leaves *context null, ready for the next.
bool TryContext(SDL_Window* window, bool es, void** context) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    *context = SDL_GL_CreateContext(window);
    return *context != nullptr;
}

int QueryGraphicsMemoryMb() {
    // Vendor extensions where they exist; otherwise (software and unified-memory
    // drivers) a quarter of system memory, capped, as a stand-in figure.
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kb = 0;
        // The value is in kilobytes: 8388608 gives 8192 MB. If nothing is written, kb stays 0 and
        // the next source is tried.
        glGetIntegerv(0x9047 /* GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX */, &kb);
        if (kb > 0) return kb / 1024;
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        GLint info[4] = {};
        // The query writes four integers, so a single GLint would be overrun; only the first is
        // used.
        glGetIntegerv(0x87FC /* TEXTURE_FREE_MEMORY_ATI */, info);
        if (info[0] > 0) return info[0] / 1024;
    }
    // 4096 MB of system memory gives 1024; from 8192 MB up the result stays at 2048.
    return std::min(2048, SystemInfo::systemMemorySize() / 4);
}

std::string GlString(GLenum name) {
    const GLubyte* s = glGetString(name);
    // glGetString returns null on error, and a std::string must not be built from null.
    return s ? reinterpret_cast<const char*>(s) : "";
}
}  // namespace

std::unique_ptr<GlWindow> GlWindow::Create(const WindowOptions& options, std::string* error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    // These must precede SDL_CreateWindow, which picks the window's pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // From here on an early return destroys w, and its destructor releases whatever has been made
    // so far.
    std::unique_ptr<GlWindow> w(new GlWindow());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!options.iconPath.empty()) {
        // A missing icon is cosmetic: the window opens without it.
        if (SDL_Surface* icon = IMG_Load(options.iconPath.c_str())) {
            SDL_SetWindowIcon(w->window_, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("Render", "no window icon from " + options.iconPath + ": " + IMG_GetError());
        }
    }
    w->es_ = true;
    if (!TryContext(w->window_, true, &w->context_)) {
        Log::Warning("Render", std::string("no OpenGL ES 3.0 context (") + SDL_GetError() +
                                   "); trying desktop OpenGL 3.3 core");
        w->es_ = false;
        if (!TryContext(w->window_, false, &w->context_)) {
            if (error) *error = std::string("cannot create a GL context: ") + SDL_GetError();
            return nullptr;
        }
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // The swap interval applies to the current context, so this follows SDL_GL_MakeCurrent.
    if (options.vsync) SDL_GL_SetSwapInterval(1);

    SystemInfo::Graphics g;
    g.graphicsDeviceVersion = GlString(GL_VERSION);
    g.graphicsDeviceName = GlString(GL_RENDERER);
    g.graphicsDeviceVendor = GlString(GL_VENDOR);
    g.graphicsDeviceType = w->es_ ? GraphicsDeviceType::OpenGLES3 : GraphicsDeviceType::OpenGLCore;
    g.graphicsMemorySize = QueryGraphicsMemoryMb();
    SystemInfo::SetGraphics(g);
    Log::Info("Render", "GL context: " + g.graphicsDeviceVersion + " on " + g.graphicsDeviceName);
    return w;
}

GlWindow::~GlWindow() {
    // The context goes before its window; the null checks cover a Create that stopped halfway.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

void GlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Render", std::string("cannot switch full screen: ") + SDL_GetError());
}

bool GlWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

int GlWindow::width() const {
    int w = 0, h = 0;
    // Drawable size is in pixels: a 1280-wide window on a 2x high-DPI display can report 2560.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlWindow::Clear(float r, float g, float b) {
    glViewport(0, 0, width(), height());
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

bool GlWindow::SaveScreenshot(const std::string& path, std::string* error) const {
    const int w = width(), h = height();
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Call this before Present, because the back buffer's contents are undefined after a swap.
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom-up; PNG rows top-down.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // With h = 720, output row 0 is read from row 719.
    for (int y = 0; y < h; ++y)
        std::copy_n(&pixels[static_cast<size_t>(h - 1 - y) * row], row,
                    &flipped[static_cast<size_t>(y) * row]);
    // The surface borrows flipped's memory without copying, so the vector must outlive it. On
    // little-endian machines ABGR8888 lies in memory as R, G, B, A, matching glReadPixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), w, h, 32, static_cast<int>(row),
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        if (error) *error = std::string("cannot write ") + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}
