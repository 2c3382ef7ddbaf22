// Times a program's start in the real window: from starting it to the first picture it
// puts on the screen, and to the title screen's outer frame. Run on an X server started
// with -retro, whose stippled root tells "nothing drawn yet" from a black picture.
//   first_frame PROGRAM   (prints "first frame N ms, title screen M ms")
// With --full-screen, for any program, the time to the first picture that reaches the
// screen's corner, where only a full-screen window draws, instead of the title screen.
//   first_frame --full-screen PROGRAM [ARGUMENT...]   (prints "first frame N ms, full screen M ms")
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The stipple puts a white pixel among every four of a row, the rest black; the
// program's pictures have no white next to black in the middle of the screen.
bool stippled(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, 8, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return true;
    bool black = false, white = false;
    for (int i = 0; i < 8; ++i) {
        black = black || XGetPixel(image, i, 0) == 0;
        white = white || XGetPixel(image, i, 0) == 0xFFFFFF;
    }
    XDestroyImage(image);
    return black && white;
}

// The outer frame of the title screen is the only light green where its top line
// crosses the middle column of the screen.
bool frame_shown(Display* display, Window root, int x, int height) {
    XImage* image = XGetImage(display, root, x, 0, 1, height / 2, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    bool found = false;
    for (int y = 0; y < height / 2 && !found; ++y)
        found = XGetPixel(image, 0, y) == 0x55FF55;
    XDestroyImage(image);
    return found;
}

long ms_since(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace

int main(int argc, char** argv) {
    const bool full_screen = argc > 1 && std::string_view(argv[1]) == "--full-screen";
    char** command = argv + (full_screen ? 2 : 1);
    if (*command == nullptr) {
        std::fprintf(stderr, "usage: first_frame [--full-screen] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    if (!stippled(display, root, width / 2, height / 2)) {
        std::fprintf(stderr, "first_frame: the root is not stippled (start Xvfb with -retro)\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        execv(command[0], command);
        _exit(127);
    }
    long first_frame = -1, reached = -1;  // the title screen, or the full screen
    while (ms_since(start) < 5000 && reached < 0) {
        if (first_frame < 0 && !stippled(display, root, width / 2, height / 2))
            first_frame = ms_since(start);
        if (first_frame >= 0 && (full_screen ? !stippled(display, root, 8, 8)
                                             : frame_shown(display, root, width / 2, height)))
            reached = ms_since(start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(-child, SIGTERM);
    for (int i = 0; i < 100 && waitpid(child, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    const char* what = full_screen ? "full screen" : "title screen";
    if (reached < 0) {
        std::fprintf(stderr, "first_frame: no %s within 5 s (first frame %ld ms)\n", what,
                     first_frame);
        return 1;
    }
    std::printf("first frame %ld ms, %s %ld ms\n", first_frame, what, reached);
    return 0;
}
