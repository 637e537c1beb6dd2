#pragma once

// The part of an iteration that a benchmark times, marked for instruction counts:
// bench/compare.sh --instructions runs a benchmark program under callgrind with collection off,
// and a Counted object, made where the timed work begins and gone where it ends, has callgrind
// count what the thread does meanwhile. So the set-up and tear-down a benchmark leaves untimed
// (PauseTiming, or before and after its loop) do not count, nor do other threads (the test
// server's). Outside callgrind a mark costs a few instructions.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELLAMOR_BENCH_CALLGRIND 1
#endif

namespace bench {

class Counted final
{
public:
    Counted() { toggle(); }
    ~Counted() { toggle(); }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;

private:
    static void toggle()
    {
#ifdef VELLAMOR_BENCH_CALLGRIND
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }
};

} // namespace bench
