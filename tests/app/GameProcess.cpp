/*
 * Runs the game as a child process whose output and errors come back through two pipes. The
 * constructor forks and executes it; WaitFor and Wait then pull text through ReadSome, which
 * gathers it in two strings and closes each pipe at its end. The process id and the descriptors
 * share one convention: a negative value means there is nothing left to signal, reap or close.
 * Helpers beside it make temporary folders, the environment for an offscreen window and a resource
 * copy with one altered table cell.
 */
#include "GameProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

GameProcess::GameProcess(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    int out[2], err[2];
    if (pipe(out) != 0) return;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    // Everything the child needs is made before fork: after it only exec-safe calls.
    std::vector<std::string> environment;
    // An entry of env without '=' matches by its whole text, so "HOME" drops the inherited
    // variable and the next loop does not add it back. "HOME=/x" drops the old value and is then
    // appended.
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& change : env)
            if (change.substr(0, change.find('=')) == name) replaced = true;
        if (!replaced) environment.push_back(entry);
    }
    for (const std::string& change : env)
        if (change.find('=') != std::string::npos) environment.push_back(change);
    // These arrays point into the strings of environment, binary and argsCopy, which must not
    // change or grow before execve. Both need a closing null pointer.
    std::vector<char*> envp, argv;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    // MK_GAME_BINARY runs these tests against another build of the game.
    const char* other = std::getenv("MK_GAME_BINARY");
    std::string binary = other && *other ? other : MK_MECHAKART;
    std::vector<std::string> argsCopy = args;
    argv.push_back(binary.data());
    for (std::string& a : argsCopy) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        execve(binary.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process; 127 is the shell's status for a command not found.
        _exit(127);
    }
    // The parent must drop its write ends, or the pipes would never report their end and reading
    // would go on until the deadline.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
}

GameProcess::~GameProcess() {
    // Still positive only if Wait has not reaped the child.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
}

bool GameProcess::ReadSome(int ms) {
    // poll skips negative descriptors and leaves their revents at 0, so one closed pipe does not
    // disturb the other.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (outFd_ < 0 && errFd_ < 0) return false;
    // A timeout counts as "still open"; the callers keep the deadline.
    if (poll(fds, 2, ms) <= 0) return true;
    std::string* sinks[2] = {&out_, &err_};
    int* fdsOwned[2] = {&outFd_, &errFd_};
    for (int i = 0; i < 2; ++i) {
        if (*fdsOwned[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char buffer[4096];
        // One read per pipe and call; anything beyond 4096 bytes waits for the next poll. A result
        // of 0 is the end of the output.
        const ssize_t n = read(*fdsOwned[i], buffer, sizeof buffer);
        if (n > 0) {
            sinks[i]->append(buffer, static_cast<size_t>(n));
        } else {
            close(*fdsOwned[i]);
            *fdsOwned[i] = -1;
        }
    }
    return outFd_ >= 0 || errFd_ >= 0;
}

bool GameProcess::WaitFor(const std::string& marker, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Searches all the text gathered so far, so a marker that came earlier or was split between
    // two reads is found.
    while (out_.find(marker) == std::string::npos && err_.find(marker) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end || !ReadSome(100)) return false;
    }
    return true;
}

void GameProcess::Signal(int signal) {
    // The check matters: kill with -1 would signal every process the user may reach.
    if (pid_ > 0) kill(pid_, signal);
}

int GameProcess::Wait(int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Drains the pipes before reaping, since a child blocked on a full pipe would never exit.
    while (ReadSome(100))
        if (std::chrono::steady_clock::now() > end) break;
    if (pid_ <= 0) return -1;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        // The same deadline covers reading and reaping. A child killed here by SIGKILL (9) gives
        // 128 + 9 = 137.
        if (std::chrono::steady_clock::now() > end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        usleep(10000);
    }
    // Keeps the destructor and Signal away from an id the system may reuse.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> OffscreenWindowEnv() {
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen"};
    // The new entry replaces the inherited one, so the old options are copied in front of the
    // added one.
    if (const char* asan = std::getenv("ASAN_OPTIONS"); asan && *asan)
        env.push_back(std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0");
    return env;
}

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place; on failure path_ stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

bool CopyResourcesWithCell(const std::string& folder, const std::string& file, const std::string& row, int column,
                           const std::string& value) {
    namespace fs = std::filesystem;
    fs::copy(MK_SHIPPED_RESOURCES, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path table = fs::path(folder) / "Data" / file;
    std::stringstream text;
    text << std::ifstream(table, std::ios::binary).rdbuf();
    std::string edited, line;
    bool found = false;
    while (std::getline(text, line)) {
        // A prefix test: the comma in "1," keeps row 10 from matching.
        if (!found && line.rfind(row, 0) == 0) {
            std::vector<std::string> cells;
            std::stringstream in(line);
            for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
            // Columns count from 0. This return leaves the copied table as shipped.
            if (column < 0 || static_cast<size_t>(column) >= cells.size()) return false;
            cells[static_cast<size_t>(column)] = value;
            line.clear();
            // Joins the cells again: "1,5,9" with column 1 set to "x" becomes "1,x,9".
            for (size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + cells[i];
            found = true;
        }
        edited += line + "\n";
    }
    std::ofstream(table, std::ios::binary) << edited;
    return found;
}
