// Seeded random numbers for generated test cases, the same on every platform: splitmix64 with
// its own mapping to doubles (the standard distributions differ between libraries).
#pragma once

#include <cstdint>

namespace case_random
{

class CaseRandom
{
public:
	explicit CaseRandom(std::uint64_t Seed)
		: State(Seed)
	{
	}

	std::uint64_t next()
	{
		State += 0x9E3779B97F4A7C15ull;
		std::uint64_t Z = State;
		Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
		Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
		return Z ^ (Z >> 31);
	}

	// Uniform in [Low, High).
	double uniform(double Low, double High)
	{
		const double Unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
		return Low + (High - Low) * Unit;
	}

	// Uniform integer in [Low, High].
	std::int64_t integer(std::int64_t Low, std::int64_t High)
	{
		const std::uint64_t Span = static_cast<std::uint64_t>(High - Low) + 1;
		return Low + static_cast<std::int64_t>(next() % Span);
	}

private:
	std::uint64_t State;
};

} // namespace case_random
