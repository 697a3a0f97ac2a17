#pragma once

#include <benchmark/benchmark.h>

// A counter that reports the time of one operation when each iteration runs Operations of them.
inline benchmark::Counter PerOperation(benchmark::State& State, double Operations = 1.0)
{
	return benchmark::Counter(static_cast<double>(State.iterations()) * Operations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
