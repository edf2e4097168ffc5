#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace ashfall {

/// Calls `work` with every index below `count`, on all cores.
template <class Work>
void in_parallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned core = 0; core < std::max(1u, std::thread::hardware_concurrency()); ++core) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace ashfall
