// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X server in DISPLAY and reports, in milliseconds from its start:
//   exit        when it exits (for command-line answers such as --version);
//   window      when its first window is first painted;
//   key-window  when a second window is first painted after a key was typed on the first one;
//   late-key    from a key typed one second after the first window's paint until a second
//               window is first painted;
//   settled     when its windows show all they will: the last paint of content (anything
//               larger than a blinking caret) once the program has gone quiet, with no such
//               paint and next to no CPU for half a second; for an open, when the text is in;
//   key-settled the same after a key typed on the first window at its first paint, counting
//               only the paints of the other windows;
//   paints      each paint of content until settled (key-paints: after the key), one a line;
//   idle        after window, the CPU ticks and the wake-ups (context switches) of the process
//               over ten seconds, that window focused;
//   key-idle    the same after key-window, the second window focused;
//   memory      the process's peak resident memory in megabytes once it has settled;
//   key-memory  the same after key-settled;
//   typing      once settled, the CPU the process (all its threads) spends per key over a hundred
//               keys typed into its focused window, one every 50 ms, at the start of the text, up
//               to when it has gone quiet again, less what it spends idle over as long; then the
//               number of paints of content seen while typing, so that keys which never arrived
//               show;
//   typing-in-string  the same with the caret first taken to the end of the fourth line, and one
//               character back: inside the string of a program that opens with a Disp line;
//   key-typing, key-typing-in-string  the same after key-settled.
// A window counts as painted on its first damage: the program's windows have no background, so
// the server draws nothing into them before the program does.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The few entry points of the DAMAGE and XTEST extensions used here, taken at run time so that
// building needs no headers of theirs.
struct Extensions {
    using DamageQuery = int (*)(Display *, int *, int *);
    using DamageCreate = XID (*)(Display *, Drawable, int);
    using FakeKey = int (*)(Display *, unsigned, int, unsigned long);
    DamageQuery damageQuery = nullptr;
    DamageCreate damageCreate = nullptr;
    FakeKey fakeKey = nullptr;

    bool load()
    {
        void *damage = dlopen("libXdamage.so.1", RTLD_NOW);
        void *xtest = dlopen("libXtst.so.6", RTLD_NOW);
        if (!damage || !xtest)
            return false;
        damageQuery = reinterpret_cast<DamageQuery>(dlsym(damage, "XDamageQueryExtension"));
        damageCreate = reinterpret_cast<DamageCreate>(dlsym(damage, "XDamageCreate"));
        fakeKey = reinterpret_cast<FakeKey>(dlsym(xtest, "XTestFakeKeyEvent"));
        return damageQuery && damageCreate && fakeKey;
    }
};

// Every damaged rectangle is reported, so that later paints are seen as well as the first.
constexpr int kDamageReportRawRectangles = 0;

// XDamageNotifyEvent as the DAMAGE extension's header lays it out.
struct DamageNotify {
    int type;
    unsigned long serial;
    Bool sendEvent;
    Display *display;
    Drawable drawable;
    XID damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Starts the program with its output thrown away: only the probe's figures go to standard output.
pid_t launch(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

// Takes the next event, or nothing once `deadline` has passed; new windows get damage tracking.
std::optional<XEvent> nextEvent(Display *display, const Extensions &ext, Clock::time_point deadline)
{
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify)
        ext.damageCreate(display, event.xcreatewindow.window, kDamageReportRawRectangles);
    return event;
}

// Waits for the next window of the program to be painted and returns it.
Window nextPaintedWindow(Display *display, const Extensions &ext, int damageEvent, std::set<Window> &painted)
{
    for (;;) {
        const XEvent event = *nextEvent(display, ext, Clock::time_point::max());
        if (event.type == damageEvent) {
            const Window window = reinterpret_cast<const DamageNotify &>(event).drawable;
            if (painted.insert(window).second)
                return window;
        }
    }
}

void pressKey(Display *display, const Extensions &ext, KeySym key)
{
    const unsigned code = XKeysymToKeycode(display, key);
    ext.fakeKey(display, code, True, CurrentTime);
    ext.fakeKey(display, code, False, CurrentTime);
    XSync(display, False);
}

void typeKey(Display *display, const Extensions &ext, Window window)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    pressKey(display, ext, XK_a);
}

// A caret's blink damages a strip a few pixels wide (text areas take a margin around it), a line
// high; anything wider, and more than a sliver high, changes what is shown.
bool showsContent(const DamageNotify &damage)
{
    constexpr int kCaretWidth = 16;
    constexpr int kSliver = 4;
    return damage.area.width > kCaretWidth && damage.area.height > kSliver;
}

// CPU ticks (user + system) of the process.
long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14)
            ticks += std::stol(field);
    return ticks;
}

// The time of the last paint of content to a window other than `ignored` once the program has
// gone quiet: no such paint and next to no CPU for kQuiet. Work that paints nothing does not
// count, however long it runs. Each such paint is handed to `onPaint` as it comes.
Clock::time_point lastPaintOnceQuiet(Display *display, const Extensions &ext, int damageEvent, pid_t pid,
                                     Window ignored, const std::function<void(const DamageNotify &)> &onPaint)
{
    constexpr std::chrono::milliseconds kQuiet{500};
    constexpr long kQuietTicks = 2;
    Clock::time_point lastPaint = Clock::now();
    for (;;) {
        const long ticks = cpuTicks(pid);
        const auto end = Clock::now() + kQuiet;
        bool painted = false;
        while (const std::optional<XEvent> event = nextEvent(display, ext, end)) {
            const auto &damage = reinterpret_cast<const DamageNotify &>(*event);
            if (event->type == damageEvent && damage.drawable != ignored && showsContent(damage)) {
                lastPaint = Clock::now();
                painted = true;
                onPaint(damage);
            }
        }
        if (!painted && cpuTicks(pid) - ticks <= kQuietTicks)
            return lastPaint;
    }
}

// CPU time of all the threads of the process, in nanoseconds, finer than its ticks.
double cpuNanoseconds(pid_t pid)
{
    double nanoseconds = 0;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds;
}

// The process's CPU in microseconds per key for keys typed into `window`, less its idle CPU over
// as long, and the number of paints of content seen while typing.
std::pair<double, int> typingCost(Display *display, const Extensions &ext, int damageEvent, pid_t pid, Window window,
                                  bool inString)
{
    constexpr int kKeys = 100;
    constexpr std::chrono::milliseconds kBetweenKeys{50};
    constexpr KeySym kIntoString[] = {XK_Down, XK_Down, XK_Down, XK_End, XK_Left};
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    if (inString)
        for (const KeySym key : kIntoString)
            pressKey(display, ext, key);
    lastPaintOnceQuiet(display, ext, damageEvent, pid, None, [](const DamageNotify &) {});

    const double idle0 = cpuNanoseconds(pid);
    const auto idleStart = Clock::now();
    std::this_thread::sleep_for(kBetweenKeys * kKeys);
    const double idlePerSecond =
        (cpuNanoseconds(pid) - idle0) / std::chrono::duration<double>(Clock::now() - idleStart).count();

    int paints = 0;
    const auto countPaint = [&](const DamageNotify &) { ++paints; };
    const double typing0 = cpuNanoseconds(pid);
    const auto typingStart = Clock::now();
    for (int key = 0; key < kKeys; ++key) {
        pressKey(display, ext, XK_x);
        const auto next = typingStart + kBetweenKeys * (key + 1);
        while (const std::optional<XEvent> event = nextEvent(display, ext, next)) {
            const auto &damage = reinterpret_cast<const DamageNotify &>(*event);
            if (event->type == damageEvent && showsContent(damage))
                countPaint(damage);
        }
    }
    lastPaintOnceQuiet(display, ext, damageEvent, pid, None, countPaint);
    const double seconds = std::chrono::duration<double>(Clock::now() - typingStart).count();
    const double busy = cpuNanoseconds(pid) - typing0 - idlePerSecond * seconds;
    return {busy / 1000.0 / kKeys, paints};
}

// CPU ticks of the process, and the context switches of all its threads.
std::pair<long, long> cpuTicksAndSwitches(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string line;
    long switches = 0;
    for (const auto &task : std::filesystem::directory_iterator(proc + "/task")) {
        std::ifstream status(task.path() / "status");
        while (std::getline(status, line))
            if (line.find("ctxt_switches:") != std::string::npos)
                switches += std::stol(line.substr(line.find(':') + 1));
    }
    return {cpuTicks(pid), switches};
}

// The peak resident memory of the process in megabytes (VmHWM).
double peakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

int usage()
{
    std::fputs(
        "usage: startup_probe exit|window|key-window|late-key|settled|key-settled|paints|key-paints|idle|key-idle|"
        "memory|key-memory|typing|key-typing|typing-in-string|key-typing-in-string PROGRAM [ARGS...]\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    if (mode == "exit") {
        const auto start = Clock::now();
        const pid_t pid = launch(argv + 2);
        int status = 0;
        waitpid(pid, &status, 0);
        std::printf("%.2f\n", millisecondsSince(start));
        return 0;
    }
    const bool late = mode == "late-key";
    const bool typesKey = late || mode.starts_with("key-");
    const std::string_view what = typesKey && !late ? std::string_view(mode).substr(4) : std::string_view(mode);
    const bool idles = what == "idle";
    const bool weighs = what == "memory";
    const bool settles = what == "settled";
    const bool lists = what == "paints";
    const bool types = what == "typing" || what == "typing-in-string";
    if (!idles && !weighs && !settles && !lists && !types && what != "window" && !late)
        return usage();

    // A server that has just started may not take connections yet.
    Display *display = nullptr;
    for (int attempt = 0; !display && attempt < 20; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display)
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    Extensions ext;
    int damageEvent = 0, damageError = 0;
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display %s\n", std::getenv("DISPLAY"));
        return 1;
    }
    if (!ext.load() || !ext.damageQuery(display, &damageEvent, &damageError)) {
        std::fputs("startup_probe: needs libXdamage, libXtst and an X server with DAMAGE and XTEST\n", stderr);
        return 1;
    }
    // Damage tracking fails on windows that take none (input-only ones, or those already gone);
    // those never show a paint, so their errors are no reason to stop.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    auto start = Clock::now();
    const pid_t pid = launch(argv + 2);
    std::set<Window> painted;
    Window shown = nextPaintedWindow(display, ext, damageEvent, painted);
    const Window first = shown;
    if (late) {
        // Damage on the first window in that second is read and let go.
        const auto typeAt = Clock::now() + std::chrono::seconds(1);
        while (nextEvent(display, ext, typeAt)) {}
        start = Clock::now();
    }
    if (typesKey) {
        typeKey(display, ext, shown);
        shown = nextPaintedWindow(display, ext, damageEvent, painted);
    }
    // After a key, the first window is the one the key was typed on: its paints are not the
    // second window's.
    const Window ignored = typesKey ? first : None;
    if (idles) {
        XSetInputFocus(display, shown, RevertToParent, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const auto [ticks0, switches0] = cpuTicksAndSwitches(pid);
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const auto [ticks1, switches1] = cpuTicksAndSwitches(pid);
        const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
        std::printf("%.2f %.1f\n", (ticks1 - ticks0) * msPerTick / 10.0, (switches1 - switches0) / 10.0);
    } else if (weighs) {
        lastPaintOnceQuiet(display, ext, damageEvent, pid, ignored, [](const DamageNotify &) {});
        std::printf("%.1f\n", peakMegabytes(pid));
    } else if (types) {
        lastPaintOnceQuiet(display, ext, damageEvent, pid, ignored, [](const DamageNotify &) {});
        const auto [microseconds, paints] =
            typingCost(display, ext, damageEvent, pid, shown, what == "typing-in-string");
        std::printf("%.1f %d\n", microseconds, paints);
    } else if (settles) {
        const auto last = lastPaintOnceQuiet(display, ext, damageEvent, pid, ignored, [](const DamageNotify &) {});
        std::printf("%.2f\n", std::chrono::duration<double, std::milli>(last - start).count());
    } else if (lists) {
        lastPaintOnceQuiet(display, ext, damageEvent, pid, ignored, [&](const DamageNotify &damage) {
            std::printf("%.2f window %lx: %dx%d at %d,%d\n", millisecondsSince(start), damage.drawable,
                        damage.area.width, damage.area.height, damage.area.x, damage.area.y);
        });
    } else {
        std::printf("%.2f\n", millisecondsSince(start));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return 0;
}
