#pragma once

// The benchmarks' busy mode, and the reading of the options the programs take besides Google
// Benchmark's own.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace bench {

// The busy mode (--busy): a burner thread for every core of the machine spins for as long as
// this lives, so that the program measured shares every core with them, as on a computer busy
// with other work, and a figure taken on a busy machine can be taken again on any machine.
class BusyCores final
{
public:
    explicit BusyCores(bool on)
    {
        if (!on)
            return;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            m_burners.emplace_back([this] {
                // Work the compiler cannot drop, with a look at the stop flag now and then.
                volatile unsigned long long sink = 0;
                while (!m_stop.load(std::memory_order_relaxed)) {
                    for (int n = 0; n < 100000; ++n)
                        sink = sink * 6364136223846793005ULL + 1442695040888963407ULL;
                }
            });
        }
    }

    ~BusyCores()
    {
        m_stop = true;
        for (std::thread &burner : m_burners)
            burner.join();
    }

    BusyCores(const BusyCores &) = delete;
    BusyCores &operator=(const BusyCores &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_burners;
};

// Removes argument i from the arguments.
inline void dropArgument(int &argc, char **argv, int i)
{
    for (int j = i; j + 1 < argc; ++j)
        argv[j] = argv[j + 1];
    --argc;
}

// Removes the option from the arguments; returns whether it was there.
inline bool takeOption(int &argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) {
            dropArgument(argc, argv, i);
            return true;
        }
    }
    return false;
}

// Removes "option=value" from the arguments; returns the value, or fallback when it is not there.
inline double takeValue(int &argc, char **argv, const char *option, double fallback)
{
    const std::size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, length) == 0 && argv[i][length] == '=') {
            const double value = std::atof(argv[i] + length + 1);
            dropArgument(argc, argv, i);
            return value;
        }
    }
    return fallback;
}

} // namespace bench
