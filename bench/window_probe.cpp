// Watches a program's window on an X server from outside, as a user would: the time from the
// start of the program to its first picture, the processor time and resident memory while
// the pointer moves over the window, and the time from a pointer move to the frame that
// answers it (a highlight appearing in a rectangle).
//
// Usage: window_probe TITLE MOVE_S SAMPLES HX1 HY1 HX2 HY2 RX RY RW RH RRGGBB -- PROGRAM [ARGS]
//   The program starts in the current directory and shows a window titled TITLE. The pointer
//   moves for MOVE_S seconds, then
//   SAMPLES times from frame pixel (HX1, HY1) to (HX2, HY2) and back, each time after a pause;
//   the answer is a pixel of colour RRGGBB in frame rectangle RX RY RW RH. Prints one
//   "name value" line per figure.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Sleep(double s) {
  std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

// Processor time of all the process's threads, in seconds.
double CpuSeconds(pid_t pid) {
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  std::string cmd = "cat " + dir + "/*/schedstat 2>/dev/null";
  double ns = 0;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    unsigned long long run = 0, wait = 0, slices = 0;
    while (std::fscanf(p, "%llu %llu %llu", &run, &wait, &slices) == 3) ns += run;
    pclose(p);
  }
  return ns / 1e9;
}

double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return 0;
}

struct View {
  Window window = 0;
  int x = 0, y = 0, scale = 1;  // the frame's place in the window
};

View Fit(Display* d, Window w) {
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  View v;
  v.window = w;
  v.scale = std::max(1, std::min(a.width / 640, a.height / 480));
  v.x = (a.width - 640 * v.scale) / 2;
  v.y = (a.height - 480 * v.scale) / 2;
  return v;
}

// Whether a pixel of the frame rectangle shows `rgb` (a rectangle off the window: no).
bool Shows(Display* d, const View& v, int fx, int fy, int fw, int fh, unsigned long rgb) {
  XImage* image = XGetImage(d, v.window, v.x + fx * v.scale, v.y + fy * v.scale, fw * v.scale,
                            fh * v.scale, AllPlanes, ZPixmap);
  if (!image) return false;
  bool found = false;
  for (int y = 0; y < image->height && !found; ++y)
    for (int x = 0; x < image->width && !found; ++x)
      found = (XGetPixel(image, x, y) & 0xFFFFFF) == rgb;
  XDestroyImage(image);
  return found;
}

bool NotBlack(Display* d, const View& v) {
  XImage* image =
      XGetImage(d, v.window, v.x + 320 * v.scale, v.y + 240 * v.scale, 1, 1, AllPlanes, ZPixmap);
  if (!image) return false;
  bool lit = (XGetPixel(image, 0, 0) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return lit;
}

void MoveTo(Display* d, const View& v, int fx, int fy) {
  XWarpPointer(d, None, v.window, 0, 0, 0, 0, v.x + fx * v.scale + v.scale / 2,
               v.y + fy * v.scale + v.scale / 2);
  XSync(d, False);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 15 || std::string(argv[13]) != "--") {
    std::fprintf(stderr,
                 "usage: %s TITLE MOVE_S SAMPLES HX1 HY1 HX2 HY2 RX RY RW RH RRGGBB -- PROGRAM\n",
                 argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  ++argv;
  const double move_s = std::atof(argv[1]);
  const int samples = std::atoi(argv[2]);
  const int hx1 = std::atoi(argv[3]), hy1 = std::atoi(argv[4]), hx2 = std::atoi(argv[5]),
            hy2 = std::atoi(argv[6]);
  const int rx = std::atoi(argv[7]), ry = std::atoi(argv[8]), rw = std::atoi(argv[9]),
            rh = std::atoi(argv[10]);
  const unsigned long rgb = std::strtoul(argv[11], nullptr, 16);

  // A window that goes while it is looked at (the program may make its window afresh) is
  // no error of the probe.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "window_probe: no X display\n");
    return 1;
  }
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);

  const double start = Now();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[13], argv + 13);
    _exit(127);
  }
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "window_probe: %s\n", what);
    kill(pid, SIGKILL);
    return 1;
  };

  // The program's window: a top-level window of that title, mapped after the start (SDL may
  // make its window afresh, so the last one).
  Window window = 0;
  for (;;) {
    if (Now() - start > 10) return fail("no picture within 10 s");
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      char* name = nullptr;
      if (e.type == MapNotify && XFetchName(d, e.xmap.window, &name) && name) {
        if (title == name) window = e.xmap.window;
        XFree(name);
      }
      if (e.type == DestroyNotify && e.xdestroywindow.window == window) window = 0;
    }
    if (window && NotBlack(d, Fit(d, window))) break;
    Sleep(0.0005);
  }
  View view = Fit(d, window);
  std::printf("first_frame_ms %.1f\n", (Now() - start) * 1000);
  Sleep(1.0);
  view = Fit(d, window);

  // The pointer sweeps to and fro over the window at 125 moves a second, as a mouse does.
  const double cpu_before = CpuSeconds(pid), moving_from = Now();
  for (int i = 0; Now() - moving_from < move_s; ++i) {
    int phase = i % 200, t = phase < 100 ? phase : 200 - phase;
    MoveTo(d, view, 60 + 5 * t, 60 + 3 * t);
    Sleep(0.008);
  }
  const double moving_s = Now() - moving_from;
  std::printf("moving_cpu_percent %.2f\n", 100 * (CpuSeconds(pid) - cpu_before) / moving_s);
  std::printf("resident_mib %.1f\n", ResidentMiB(pid));

  // From a pointer move after a quiet spell to the frame that shows its answer.
  std::vector<double> ms;
  MoveTo(d, view, hx1, hy1);
  for (int i = 0; i < samples; ++i) {
    Sleep(0.15 + 0.01 * (i % 7));
    MoveTo(d, view, hx2, hy2);
    const double moved = Now();
    while (!Shows(d, view, rx, ry, rw, rh, rgb)) {
      if (Now() - moved > 2) return fail("the answer to a pointer move never showed");
    }
    ms.push_back((Now() - moved) * 1000);
    Sleep(0.15);
    MoveTo(d, view, hx1, hy1);
  }
  if (!ms.empty()) {
    std::sort(ms.begin(), ms.end());
    std::printf("input_to_frame_ms %.1f %.1f %.1f\n", ms.front(), ms[ms.size() / 2], ms.back());
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(d);
  return 0;
}
