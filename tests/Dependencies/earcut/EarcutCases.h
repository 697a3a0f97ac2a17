// The polygons on which our earcut is compared with the npm package: fixed shapes for the
// corner cases and seeded random families (stars, spirals, grids, polygons with holes, and
// self-crossing rings that drive the later clipping passes).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace earcut_tests
{

using Point = std::array<double, 2>;
using Ring = std::vector<Point>;
using Polygon = std::vector<Ring>;

struct EarcutCase
{
	std::string Name;
	Polygon Rings;
	// The npm package throws on it (an empty hole); ours must still answer.
	bool bOracleThrows = false;
};

std::vector<EarcutCase> make_earcut_cases();

// Deterministic on every platform: splitmix64 with our own mapping to doubles.
class CaseRandom
{
public:
	explicit CaseRandom(unsigned long long Seed);
	unsigned long long next();
	// Uniform in [Low, High).
	double uniform(double Low, double High);
	// Uniform integer in [Low, High].
	long long integer(long long Low, long long High);

private:
	unsigned long long State;
};

} // namespace earcut_tests
