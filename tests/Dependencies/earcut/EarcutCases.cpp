/*
 * Builds a list of named polygons for triangulation: hand-picked shapes first, then generated
 * families. A polygon is its outline followed by its holes, and the shape helpers return open
 * rings, whose last point joins the first without repeating it. The random families draw from one
 * generator with a fixed seed. Adding, removing or reordering a draw therefore changes the
 * coordinates of the cases generated after it.
 */
#include "tests/Dependencies/earcut/EarcutCases.h"
#include "tests/Dependencies/CaseRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace earcut_tests
{
namespace
{

using case_random::CaseRandom;

constexpr double Pi = std::numbers::pi;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

Ring reversed(Ring Points)
{
	std::reverse(Points.begin(), Points.end());
	return Points;
}

// Counter-clockwise with y pointing up; pass the result through reversed() for the other winding.
Ring square(double X, double Y, double Side)
{
	return {{X, Y}, {X + Side, Y}, {X + Side, Y + Side}, {X, Y + Side}};
}

// A star-shaped ring: angles in order, radius drawn per point.
Ring star(CaseRandom& Random, std::size_t Count, double Cx, double Cy, double MinRadius, double MaxRadius)
{
	Ring Points;
	for (std::size_t K = 0; K < Count; ++K)
	{
		const double Angle = 2 * Pi * static_cast<double>(K) / static_cast<double>(Count);
		// Drawn even when both radii are equal, so a convex ring uses up as many random numbers as
		// a jagged one of the same size.
		const double Radius = Random.uniform(MinRadius, MaxRadius);
		Points.push_back({Cx + Radius * std::cos(Angle), Cy + Radius * std::sin(Angle)});
	}
	return Points;
}

// A spiral band: out along one arm, back along a parallel one.
Ring spiral(std::size_t PerArm, double Turns, double Width)
{
	Ring Outward;
	Ring Inward;
	for (std::size_t K = 0; K < PerArm; ++K)
	{
		// PerArm must be at least 2, or this divides by zero. T runs from 0 to 1, taking the
		// radius from 10 to 110.
		const double T = static_cast<double>(K) / static_cast<double>(PerArm - 1);
		const double Angle = 2 * Pi * Turns * T;
		const double Radius = 10 + 100 * T;
		Outward.push_back({Radius * std::cos(Angle), Radius * std::sin(Angle)});
		Inward.push_back({(Radius + Width) * std::cos(Angle), (Radius + Width) * std::sin(Angle)});
	}
	Ring Points = Outward;
	// The second arm is added backwards so that the ring turns round at the outer end. In forward
	// order, an edge would jump from the outer end back to the centre.
	Points.insert(Points.end(), Inward.rbegin(), Inward.rend());
	return Points;
}

// Moves each coordinate to the nearest multiple of Step, halves away from zero: with Step 10, 14
// becomes 10 and 15 becomes 20. Points that land on the same spot are kept, so the result can hold
// duplicates and zero-length edges.
Ring snapped(Ring Points, double Step)
{
	for (Point& P : Points)
	{
		P = {std::round(P[0] / Step) * Step, std::round(P[1] / Step) * Step};
	}
	return Points;
}

void add_fixed(std::vector<EarcutCase>& Cases)
{
	Cases.push_back({"empty polygon", {}});
	Cases.push_back({"empty outline", {{}}});
	Cases.push_back({"one point", {{{1, 2}}}});
	Cases.push_back({"two points", {{{0, 0}, {5, 5}}}});
	Cases.push_back({"three collinear points", {{{0, 0}, {1, 1}, {2, 2}}}});
	Cases.push_back({"one point repeated", {{{3, 3}, {3, 3}, {3, 3}, {3, 3}}}});
	Cases.push_back({"zero area back and forth", {{{0, 0}, {10, 0}, {20, 0}, {10, 0}}}});
	Cases.push_back({"triangle counter-clockwise", {{{0, 0}, {10, 0}, {0, 10}}}});
	Cases.push_back({"triangle clockwise", {{{0, 0}, {0, 10}, {10, 0}}}});
	Cases.push_back({"square counter-clockwise", {square(0, 0, 100)}});
	Cases.push_back({"square clockwise", {reversed(square(0, 0, 100))}});
	Cases.push_back({"square closed by its first point", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}}});
	Cases.push_back({"square with collinear points", {{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}, {50, 100}, {0, 100}, {0, 50}}}});
	Cases.push_back({"square with duplicate points", {{{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 100}}}});
	Cases.push_back({"L shape", {{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 80}, {0, 80}}}});
	Cases.push_back({"U shape", {{{0, 0}, {90, 0}, {90, 90}, {60, 90}, {60, 30}, {30, 30}, {30, 90}, {0, 90}}}});
	Cases.push_back({"comb", {{{0, 0}, {100, 0}, {100, 50}, {90, 10}, {80, 50}, {70, 10}, {60, 50}, {50, 10}, {40, 50}, {30, 10}, {20, 50}, {10, 10}, {0, 50}}}});
	Cases.push_back({"bow tie (self-crossing)", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}});
	Cases.push_back({"two squares touching at a corner", {{{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}}});
	Cases.push_back({"ring touching itself on an edge", {{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {15, 0}, {10, 10}, {10, 30}, {0, 30}}}});
	// square() winds both rings the same way and reversed() flips only the hole, so this case and
	// the next differ in nothing but the hole's winding.
	Cases.push_back({"square with a square hole", {square(0, 0, 100), square(25, 25, 50)}});
	Cases.push_back({"hole wound like the outline", {square(0, 0, 100), reversed(square(25, 25, 50))}});
	Cases.push_back({"two holes side by side", {square(0, 0, 100), square(10, 10, 30), square(60, 10, 30)}});
	// All three holes start at x = 20 and are listed with y 60, 10, 35, so sorting by x alone
	// leaves their order open.
	Cases.push_back({"holes with equal leftmost x", {square(0, 0, 100), square(20, 60, 20), square(20, 10, 20), square(20, 35, 10)}});
	Cases.push_back({"hole touching the outline's edge", {square(0, 0, 100), {{0, 40}, {30, 30}, {30, 60}}}});
	Cases.push_back({"hole sharing an outline vertex", {square(0, 0, 100), {{0, 0}, {40, 20}, {20, 40}}}});
	Cases.push_back({"hole of one point", {square(0, 0, 100), {{50, 50}}}});
	Cases.push_back({"hole of two points", {square(0, 0, 100), {{20, 20}, {70, 70}}}});
	Cases.push_back({"hole of zero area", {square(0, 0, 100), {{20, 20}, {50, 50}, {70, 70}}}});
	Cases.push_back({"hole outside the outline", {square(0, 0, 100), square(200, 200, 10)}});
	// The hole spans x from -50 to -40 while the outline starts at 0, so no outline edge lies to
	// its left.
	Cases.push_back({"hole left of the outline", {square(0, 0, 100), square(-50, 40, 10)}});
	Cases.push_back({"holes overlapping each other", {square(0, 0, 100), square(20, 20, 40), square(40, 40, 40)}});
	Cases.push_back({"empty hole", {square(0, 0, 100), {}}, true});
	Cases.push_back({"empty outline with a hole", {{}, square(0, 0, 10)}});
	Cases.push_back({"NaN coordinate", {{{0, 0}, {10, 0}, {NaN, 10}, {0, 10}, {-5, 5}}}});
	Cases.push_back({"NaN first coordinate", {{{NaN, 0}, {10, 0}, {10, 10}, {0, 10}, {-5, 5}}}});
	Cases.push_back({"infinite coordinate", {{{0, 0}, {10, 0}, {Inf, 10}, {0, 10}}}});
	// Products of these coordinates leave the range of a double: 1e300 squared overflows to
	// infinity, and 1e-300 squared in the next case underflows to 0.
	Cases.push_back({"huge coordinates", {{{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}, {0, 5e299}, {-1e300, 1e300}}}});
	Cases.push_back({"tiny coordinates", {{{0, 0}, {1e-300, 0}, {1e-300, 1e-300}, {5e-301, 2e-301}, {0, 1e-300}}}});
	// The coordinates and their differences are exact here, but products near 1e18 are rounded to
	// steps of 128, which swamps an area of about 1.
	Cases.push_back({"large offset", {{{1e9, 1e9}, {1e9 + 1, 1e9}, {1e9 + 1, 1e9 + 1}, {1e9 + 0.5, 1e9 + 0.25}, {1e9, 1e9 + 1}}}});
}

// Outline with holes on a jittered grid, so that holes do not overlap.
Polygon with_holes(CaseRandom& Random, std::size_t OutlineCount, std::size_t Side, std::size_t HoleCount)
{
	Polygon Rings{star(Random, OutlineCount, 0, 0, 90, 100)};
	// The cells cover -60 to 60 on both axes. Their far corners are about 85 from the centre,
	// inside the outline's smallest radius of 90.
	const double Cell = 120.0 / static_cast<double>(Side);
	for (std::size_t Row = 0; Row < Side; ++Row)
	{
		for (std::size_t Column = 0; Column < Side; ++Column)
		{
			const double Cx = -60 + Cell * (static_cast<double>(Column) + 0.5);
			const double Cy = -60 + Cell * (static_cast<double>(Row) + 0.5);
			// The radius stays below half a cell, which keeps each hole within its own cell. With
			// Side 2 a cell is 60 wide, centres lie at -30 and 30, and radii run from 9 to 27, at
			// least 3 short of the border.
			Rings.push_back(star(Random, HoleCount, Cx, Cy, Cell * 0.15, Cell * 0.45));
			if (Random.integer(0, 1) == 1)
			{
				Rings.back() = reversed(Rings.back());
			}
		}
	}
	return Rings;
}

void add_random(std::vector<EarcutCase>& Cases)
{
	CaseRandom Random(20240611);
	const auto Named = [](const char* Family, std::size_t Index, std::size_t Count)
	{ return std::string(Family) + " #" + std::to_string(Index) + " (" + std::to_string(Count) + " points)"; };

	// Sizes on both sides of the point count at which ears are searched along the z-order curve.
	const std::size_t Sizes[] = {5, 12, 40, 79, 80, 81, 82, 150, 600, 2500};
	for (std::size_t K = 0; K < std::size(Sizes); ++K)
	{
		const std::size_t Count = Sizes[K];
		// Equal radii put all points on one circle, which makes the star convex.
		Cases.push_back({Named("convex", K, Count), {star(Random, Count, 0, 0, 100, 100)}});
		Cases.push_back({Named("star", K, Count), {star(Random, Count, 0, 0, 20, 100)}});
		Cases.push_back({Named("star clockwise", K, Count), {reversed(star(Random, Count, 0, 0, 50, 100))}});
		Cases.push_back({Named("star on an integer grid", K, Count), {snapped(star(Random, Count, 0, 0, 5, 30), 1)}});
		// Mostly repeated points: the diagonal search of the last pass is cubic in them.
		if (Count <= 600)
		{
			Cases.push_back({Named("star on a coarse grid", K, Count), {snapped(star(Random, Count, 0, 0, 10, 100), 10)}});
		}
	}
	const std::size_t SpiralArms[] = {10, 30, 41, 60, 400};
	for (std::size_t K = 0; K < std::size(SpiralArms); ++K)
	{
		const std::size_t PerArm = SpiralArms[K];
		// The turns grow from 1.5 to 5.5. Even at 5.5 the arm moves out by about 18 per turn, well
		// over the band's width of 4.
		Cases.push_back({Named("spiral", K, 2 * PerArm), {spiral(PerArm, 1.5 + static_cast<double>(K), 4)}});
		Cases.push_back({Named("spiral clockwise", K, 2 * PerArm), {reversed(spiral(PerArm, 2, 3))}});
		Cases.push_back({Named("spiral on an integer grid", K, 2 * PerArm), {snapped(spiral(PerArm, 2.5, 3), 1)}});
	}
	// Each row gives outline points, cells per side and points per hole: {200, 10, 4} makes 100
	// holes and 200 + 400 = 600 points.
	const std::size_t HoleGrids[][3] = {{8, 1, 4}, {20, 2, 5}, {30, 3, 3}, {60, 4, 8}, {100, 6, 6}, {200, 10, 4}};
	for (std::size_t K = 0; K < std::size(HoleGrids); ++K)
	{
		Polygon Rings = with_holes(Random, HoleGrids[K][0], HoleGrids[K][1], HoleGrids[K][2]);
		// Stores a copy of Rings, so this case keeps its unrounded points when the loop below
		// snaps them in place.
		Cases.push_back({"holes #" + std::to_string(K), Rings});
		for (Ring& Points : Rings)
		{
			// Rounding shifts a coordinate by up to 1, so small holes may collapse or touch their
			// neighbours here.
			Points = snapped(Points, 2);
		}
		Cases.push_back({"holes on a grid #" + std::to_string(K), Rings});
	}
	// Points in no order: crossing edges everywhere, which only the later passes can clip.
	const std::size_t Scatters[] = {6, 10, 25, 60, 90, 300};
	for (std::size_t K = 0; K < std::size(Scatters); ++K)
	{
		Ring Points;
		Ring GridPoints;
		for (std::size_t P = 0; P < Scatters[K]; ++P)
		{
			// Braces evaluate their items from left to right, so x is drawn before y with any
			// compiler; plain function arguments would not promise that.
			Points.push_back({Random.uniform(-50, 50), Random.uniform(-50, 50)});
			// Both bounds are included, giving 7 x 7 = 49 positions, so the scatters of 60 points
			// and more must contain repeated points.
			GridPoints.push_back({static_cast<double>(Random.integer(0, 6)), static_cast<double>(Random.integer(0, 6))});
		}
		Cases.push_back({Named("scatter", K, Scatters[K]), {Points}});
		Cases.push_back({Named("scatter on a small grid", K, Scatters[K]), {GridPoints}});
		Cases.push_back({Named("scatter with a hole", K, Scatters[K]), {Points, square(-10, -10, 20)}});
	}
}

} // namespace

// The generator is created anew from its seed on each call, so repeated calls return the same
// cases in the same order.
std::vector<EarcutCase> make_earcut_cases()
{
	std::vector<EarcutCase> Cases;
	add_fixed(Cases);
	add_random(Cases);
	return Cases;
}

} // namespace earcut_tests
