#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Files.h"
#include "support/TemporaryFolder.h"

namespace Testing {

/// A child process that dies with this object, and with the test program. It starts in `folder`, if given.
class Process {
public:
    explicit Process(std::vector<std::string> command, std::string_view input = {},
                     const std::filesystem::path& folder = {}) {
        WriteFile(files.Path() / "in", input);
        std::vector<char*> arguments;
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        std::fflush(nullptr);
        if ((id = fork()) != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if ((folder.empty() || chdir(folder.c_str()) == 0) && freopen((files.Path() / "in").c_str(), "r", stdin) &&
            freopen((files.Path() / "out").c_str(), "w", stdout) &&
            freopen((files.Path() / "errors").c_str(), "w", stderr)) {
            execvp(arguments[0], arguments.data());
        }
        _exit(127);
    }

    ~Process() { Stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Its exit code; -1 if a signal ended it.
    int Wait() {
        if (id > 0) waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Asks it to end, and waits.
    int Stop() {
        if (id > 0) kill(id, SIGTERM);
        return Wait();
    }

    std::string Output() const { return ReadFile(files.Path() / "out"); }
    std::string Errors() const { return ReadFile(files.Path() / "errors"); }

private:
    TemporaryFolder files;
    pid_t id = 0;
    int status = 0;
};

}  // namespace Testing
