#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <vector>

inline constexpr int WORKERS = 4;

// Memory that processes forked later share with this one. It starts out zeroed, and is kept until the program ends.
template <class T>
T* sharedMemory(int count) {
    void* memory = mmap(nullptr, sizeof(T) * count, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("mmap");
        std::exit(EXIT_FAILURE);
    }
    return static_cast<T*>(memory);
}

// The results of job(0) to job(count - 1). The game's services are static, so the jobs are shared out among processes
// rather than threads. A worker that crashes ends the program.
template <class Result, class Job>
std::vector<Result> inWorkers(int count, Job job) {
    static_assert(std::is_trivially_copyable_v<Result>);
    Result* results = sharedMemory<Result>(count);
    const std::atomic_ref<int> next(*sharedMemory<int>(1));
    std::fflush(stdout);
    for (int worker = 0; worker < WORKERS; ++worker) {
        if (fork() != 0)
            continue;
        for (int index = next++; index < count; index = next++)
            results[index] = job(index);
        _exit(EXIT_SUCCESS);
    }
    bool failed = false;
    for (int worker = 0, status = 0; worker < WORKERS; ++worker)
        failed = wait(&status) < 0 || status != 0 || failed;
    if (failed) {
        std::fputs("A worker failed.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return {results, results + count};
}
