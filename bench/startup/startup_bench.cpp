// Times each program from spawn to its first painted frame, alternating runs, and reads its
// peak memory and CPU time; prints medians and tamo's ratios against its peers.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One measured start of a program: wall time from just before fork until the child's ready byte
// arrives, the child's user-plus-system CPU time, and its peak resident size as ru_maxrss reports
// it.
struct Run
{
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    long peakKilobytes = 0;
};

// `scale`: the device pixel ratio the program is drawn at, through QT_SCALE_FACTOR; null: 1.
bool runOnce(const char *program, const char *scale, Run &run)
{
    // The child's stdout becomes the write end of this pipe, and the parent blocks reading the
    // read end.
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    // The clock starts before fork, so the time covers process creation and exec as well as the
    // program's own start-up.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (scale)
            setenv("QT_SCALE_FACTOR", scale, 1);
        // The child gets no arguments beyond its own path; exit code 127 marks a failed exec,
        // which the parent sees as a nonzero status.
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    // The parent closes its copy of the write end, so that read sees end-of-file if the child
    // exits without writing instead of waiting forever.
    close(pipeFds[1]);
    char ready = 0;
    // read returns 0 when the child exits without painting, so painted is false and the run fails.
    const bool painted = read(pipeFds[0], &ready, 1) == 1;
    const auto frame = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.milliseconds = std::chrono::duration<double, std::milli>(frame - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    // Example: 120000 µs of user time and 30000 µs of system time with zero seconds give 150000 /
    // 1e3 = 150 ms.
    run.cpuMilliseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    // A run counts only if the frame was reported and the child exited normally with status 0;
    // reportFirstFrame exits with 1 when its write fails.
    return painted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Takes the values by copy, so sorting leaves the caller's order as it was. For an even count it
// returns the upper middle value: 3, 5, 7, 9 give index 2, which is 7. Every program has at least
// one value, because runs is at least 1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// peakKilobytes keeps the largest peak over the measured runs, not a median.
struct Program
{
    const char *label;
    const char *path;
    const char *scale = nullptr;
    std::vector<double> times;
    std::vector<double> cpu;
    long peakKilobytes = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    // A count below 1, or one atoi cannot read (giving 0), becomes 1; with no argument the count
    // is 21.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string config = "/tmp/tamo-startup-bench-screen.json";
    // The offscreen platform reads this single 1920x1080 screen at 96 dpi, so every program sees
    // the same screen.
    if (FILE *file = std::fopen(config.c_str(), "w")) {
        std::fputs(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,)"
                   R"("logicalDpi":96,"physicalDpi":96}]})",
            file);
        std::fclose(file);
    }
    // Set in the bench's own environment, so every forked child inherits it.
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    // The peers do not settle their environment as tamo does; Qt would warn on every start.
    char runtime[] = "/tmp/tamo-startup-bench-XXXXXX";
    // The deleter removes the directory tree when main returns; the pointer stays null, and
    // nothing is removed, when XDG_RUNTIME_DIR was already set or mkdtemp failed.
    std::unique_ptr<char, void (*)(char *)> removeRuntime(
        nullptr, [](char *path) { std::filesystem::remove_all(path); });
    if (!std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime)) {
        setenv("XDG_RUNTIME_DIR", runtime, 1);
        removeRuntime.reset(runtime);
    }

    // The order matters: the ratios below read programs by index, with 0 tamo, 1 the bare window,
    // 3 unskinned, 4 and 5 at ratio 2, and 6 and 7 at ratio 1.5.
    std::vector<Program> programs { { "tamo", TAMO_STARTUP, nullptr, {}, {} },
        { "bare window", BARE_STARTUP, nullptr, {}, {} },
        { "bare window + text", TEXT_STARTUP, nullptr, {}, {} },
        { "unskinned (Fusion)", UNSKINNED_STARTUP, nullptr, {}, {} },
        { "tamo at ratio 2", TAMO_STARTUP, "2", {}, {} },
        { "unskinned at ratio 2", UNSKINNED_STARTUP, "2", {}, {} },
        { "tamo at ratio 1.5", TAMO_STARTUP, "1.5", {}, {} },
        { "unskinned at ratio 1.5", UNSKINNED_STARTUP, "1.5", {}, {} } };
    // One Run is reused for every start, and runOnce overwrites all three of its fields.
    Run run;
    // One unmeasured run of each warms the file cache.
    for (const Program &program : programs) {
        // Any program that fails to start stops the bench before anything is measured.
        if (!runOnce(program.path, program.scale, run)) {
            std::fprintf(stderr, "%s failed to start\n", program.label);
            return 1;
        }
    }
    // Alternating, so a slow spell of the machine weighs on all alike.
    for (int i = 0; i < runs; ++i) {
        for (Program &program : programs) {
            // A failure during a measured run exits with 1 and prints no message.
            if (!runOnce(program.path, program.scale, run))
                return 1;
            program.times.push_back(run.milliseconds);
            program.cpu.push_back(run.cpuMilliseconds);
            program.peakKilobytes = std::max(program.peakKilobytes, run.peakKilobytes);
        }
    }
    std::printf("%-22s %12s %12s %10s   (median of %d runs)\n", "program", "first frame",
        "peak memory", "cpu", runs);
    for (const Program &program : programs) {
        // Kilobytes divided by 1024.0 give megabytes: 81920 KB prints 80.0 MB.
        std::printf("%-22s %9.1f ms %9.1f MB %7.1f ms\n", program.label, median(program.times),
            program.peakKilobytes / 1024.0, median(program.cpu));
    }
    const Program &tamo = programs[0];
    // A ratio above 1 means program is slower than peer: medians of 250 ms and 100 ms give 2.50,
    // exactly the 2.5 target.
    const auto frameRatio = [](const Program &program, const Program &peer) {
        return median(program.times) / median(peer.times);
    };
    const auto extraMegabytes = [](const Program &program, const Program &peer) {
        // The difference between the two largest peaks, in MB; positive when program uses more.
        return (program.peakKilobytes - peer.peakKilobytes) / 1024.0;
    };
    const Program &bare = programs[1];
    const Program &unskinned = programs[3];
    std::printf("first frame, tamo / bare window: %.2f (target <= 2.5)\n", frameRatio(tamo, bare));
    std::printf("first frame, tamo / bare window + text: %.2f\n", frameRatio(tamo, programs[2]));
    std::printf(
        "first frame, tamo / unskinned: %.2f (target <= 1.10)\n", frameRatio(tamo, unskinned));
    std::printf("peak memory, tamo - bare window: %+.1f MB\n", extraMegabytes(tamo, bare));
    std::printf(
        "peak memory, tamo - unskinned: %+.1f MB (target <= 3)\n", extraMegabytes(tamo, unskinned));
    // At ratio 2 the skin's pictures have four times the pixels: what the skin adds over the
    // unskinned window may grow fourfold, not more.
    const Program &dense = programs[4];
    const Program &denseUnskinned = programs[5];
    std::printf(
        "first frame, tamo at ratio 2 / tamo: %.2f (target <= 1.50)\n", frameRatio(dense, tamo));
    std::printf("first frame, tamo at ratio 2 / unskinned at ratio 2: %.2f (target <= 1.10)\n",
        frameRatio(dense, denseUnskinned));
    std::printf("peak memory at ratio 2, tamo - unskinned: %+.1f MB (target <= 3)\n",
        extraMegabytes(dense, denseUnskinned));
    std::printf("peak memory, tamo - unskinned at ratio 2: %+.1f MB (target <= %.1f, four times "
                "what the skin adds at ratio 1)\n",
        extraMegabytes(dense, denseUnskinned), 4 * extraMegabytes(tamo, unskinned));
    // A fractional ratio draws every picture scaled, so it is watched, with no goal of its own.
    const Program &fractional = programs[6];
    const Program &fractionalUnskinned = programs[7];
    std::printf("first frame, tamo at ratio 1.5 / tamo: %.2f\n", frameRatio(fractional, tamo));
    std::printf("first frame, tamo at ratio 1.5 / unskinned at ratio 1.5: %.2f\n",
        frameRatio(fractional, fractionalUnskinned));
    std::printf("peak memory at ratio 1.5, tamo - unskinned: %+.1f MB\n",
        extraMegabytes(fractional, fractionalUnskinned));
    return 0;
}
