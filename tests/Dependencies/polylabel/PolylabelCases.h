// The polygons on which our polylabel is compared with the npm package: fixed shapes (with
// symmetric ones, where equally good cells tie) and seeded random stars with and without holes,
// some on the 10-unit grid that label points use.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace polylabel_tests
{

struct PolylabelCase
{
	std::string Name;
	std::vector<std::vector<std::array<double, 2>>> Rings;
	double Precision = 1.0;
};

std::vector<PolylabelCase> make_polylabel_cases();

} // namespace polylabel_tests
