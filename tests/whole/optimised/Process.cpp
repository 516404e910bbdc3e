/*
 * Runs another program as a child with its output in a file, and ends it along with the object.
 * The constructor forks and lets the child become the program; exitCode asks after it without
 * waiting, and the destructor builds on that and on eventually to stop it.
 */
#include "whole/optimised/Process.h"

#include "engine/core/Files.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

Process::Process(const std::vector<std::string>& command, std::string outputFile)
    : _outputFile(std::move(outputFile)), _pid(fork()) {
    if (_pid < 0)
        std::abort();
    if (_pid > 0)
        return;
    // Not even a test that crashes leaves it behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<char*> arguments;
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    // Redirected first, so that the complaint about a program that cannot be started lands in the
    // file too.
    if (std::freopen(_outputFile.c_str(), "w", stdout) && dup2(STDOUT_FILENO, STDERR_FILENO) >= 0)
        execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Leaves without running the test program's own exit handlers in the child.
    _exit(127);
}

Process::~Process() {
    // Asked first, so that Xvfb can take its socket away.
    for (const int signal : {SIGTERM, SIGKILL})
        if (!exitCode() && kill(_pid, signal) == 0)
            eventually([this] { return exitCode().has_value(); });
}

std::optional<int> Process::exitCode() {
    // A child can be waited for only once, so the answer is kept. An end by SIGKILL, number 9,
    // gives 137.
    if (int status = 0; !_exitCode && waitpid(_pid, &status, WNOHANG) == _pid)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _exitCode;
}

std::string Process::output() const {
    return readFile(_outputFile).value_or("");
}

bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 4min;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}
