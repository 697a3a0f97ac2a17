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

} // namespace earcut_tests
