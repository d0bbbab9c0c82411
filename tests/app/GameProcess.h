#pragma once
// The game binary as a child process: its output read as it comes, signals sent
// to it, its exit status. The child is killed and reaped if a test ends early.
#include <string>
#include <sys/types.h>
#include <vector>

class GameProcess {
public:
    // `env` entries "NAME=value" are set, entries "NAME" are removed, in the
    // child's copy of this process's environment.
    explicit GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& env = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads until `marker` shows in the standard output or error; false when the
    // child ended (or `seconds` passed) without it.
    bool WaitFor(const std::string& marker, int seconds = 120);
    void Signal(int signal);
    // Reads to the end and reaps: the exit status, or 128 + the signal that ended it.
    int Wait(int seconds = 120);

    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

private:
    // One poll of both pipes for up to `ms`; false when both are closed.
    bool ReadSome(int ms);
    pid_t pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    std::string out_, err_;
};

// The environment changes of a child that opens a window on the offscreen
// driver. Under the leak checker its leak check is off: the software GL driver
// leaks a block at teardown and is unloaded before the check, so no suppression
// can name it (the in-process GL tests keep the leak check).
std::vector<std::string> OffscreenWindowEnv();

// A new empty folder for one test's files, removed with the object.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Copies the shipped resources into `folder` and replaces, in table `file`
// (under Data/), cell `column` of the first row whose line starts with `row`.
// False when there is no such row.
bool CopyResourcesWithCell(const std::string& folder, const std::string& file, const std::string& row, int column,
                           const std::string& value);
