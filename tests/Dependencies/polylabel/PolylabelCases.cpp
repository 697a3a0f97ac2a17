/*
 * Builds the list of named polygons, each with a precision, on which two polylabel implementations
 * can be compared. Hand-written shapes come first, then random stars for several point counts and
 * precisions, plain, snapped to a grid or with holes. The random ones all draw from one generator
 * with a fixed seed, so every run gives the same list as long as the draws keep their number and
 * order. A new draw in the middle changes all the random shapes after it.
 */
#include "tests/Dependencies/polylabel/PolylabelCases.h"
#include "tests/Dependencies/CaseRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace polylabel_tests
{
namespace
{

using case_random::CaseRandom;
using Ring = std::vector<std::array<double, 2>>;

Ring rectangle(double X, double Y, double Width, double Height)
{
	// Counter-clockwise with y up, and open: the first corner is not repeated at the end.
	return {{X, Y}, {X + Width, Y}, {X + Width, Y + Height}, {X, Y + Height}};
}

// The angles rise in equal steps and only the radius is random, so with three or more points and
// positive radii the ring does not cross itself. Each point takes one draw from Random.
Ring star(CaseRandom& Random, std::size_t Count, double Cx, double Cy, double MinRadius, double MaxRadius)
{
	Ring Points;
	for (std::size_t K = 0; K < Count; ++K)
	{
		const double Angle = 2 * std::numbers::pi * static_cast<double>(K) / static_cast<double>(Count);
		const double Radius = Random.uniform(MinRadius, MaxRadius);
		Points.push_back({Cx + Radius * std::cos(Angle), Cy + Radius * std::sin(Angle)});
	}
	return Points;
}

// Truncated towards zero to a multiple of 10 units, as label points feed their rings.
Ring on_label_grid(Ring Points)
{
	for (auto& P : Points)
	{
		// Both 47.3 and -47.3 move towards zero, to 40 and -40. Neighbouring points can land on
		// the same grid point, so a ring may hold repeated points.
		P = {std::trunc(P[0] * 0.1) * 10, std::trunc(P[1] * 0.1) * 10};
	}
	return Points;
}

void add_fixed(std::vector<PolylabelCase>& Cases)
{
	Cases.push_back({"square", {rectangle(0, 0, 100, 100)}});
	Cases.push_back({"square closed by its first point", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}}});
	Cases.push_back({"square clockwise", {{{0, 0}, {0, 100}, {100, 100}, {100, 0}}}});
	Cases.push_back({"rectangle", {rectangle(0, 0, 100, 20)}});
	Cases.push_back({"tall rectangle", {rectangle(-50, -300, 40, 600)}});
	Cases.push_back({"thin corridor", {rectangle(0, 0, 5000, 10)}});
	Cases.push_back({"triangle", {{{0, 0}, {100, 0}, {0, 100}}}});
	Cases.push_back({"L shape", {{{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 800}, {0, 800}}}});
	Cases.push_back({"U shape", {{{0, 0}, {900, 0}, {900, 900}, {600, 900}, {600, 300}, {300, 300}, {300, 900}, {0, 900}}}});
	Cases.push_back({"comb", {{{0, 0}, {100, 0}, {100, 50}, {90, 10}, {80, 50}, {70, 10}, {60, 50}, {50, 10}, {40, 50}, {30, 10}, {20, 50}, {10, 10}, {0, 50}}}});
	// By symmetry the four corner regions around the hole are equally good, so the answer depends
	// on the order in which the search visits them.
	Cases.push_back({"square with a centred hole", {rectangle(0, 0, 100, 100), rectangle(40, 40, 20, 20)}});
	Cases.push_back({"square with an off-centre hole", {rectangle(0, 0, 100, 100), rectangle(10, 20, 30, 50)}});
	Cases.push_back({"square with two holes", {rectangle(0, 0, 300, 100), rectangle(20, 20, 60, 60), rectangle(180, 30, 40, 40)}});
	// The area centroid is at about (62.9, 50), in the gap between the arms, so a search that
	// starts from the centroid starts with a point outside.
	Cases.push_back({"centroid outside (crescent)", {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 90}, {90, 90}, {90, 10}, {0, 10}}}});
	Cases.push_back({"far from the origin", {rectangle(1e6, -2e6, 300, 120)}});
	Cases.push_back({"fine precision", {rectangle(0, 0, 100, 37)}, 0.01});
	Cases.push_back({"precision zero counts as one", {rectangle(0, 0, 100, 37)}, 0});
	Cases.push_back({"flat outline", {{{0, 5}, {10, 5}, {20, 5}}}});
	Cases.push_back({"outline of one point", {{{3, 4}}}});
	Cases.push_back({"hole of one point", {rectangle(0, 0, 100, 100), {{50, 50}}}});
	Cases.push_back({"empty hole", {rectangle(0, 0, 100, 60), {}}});
	Cases.push_back({"coarse precision", {{{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 800}, {0, 800}}}, 50});
}

void add_random(std::vector<PolylabelCase>& Cases)
{
	CaseRandom Random(7041980);
	const std::size_t Sizes[] = {3, 6, 12, 40, 100, 400};
	const double Precisions[] = {1.0, 0.1, 5.0};
	// Six sizes by three precisions by three kinds make 54 cases. The generator runs on between
	// precisions, so the same size gets a different star each time.
	for (std::size_t K = 0; K < std::size(Sizes); ++K)
	{
		for (const double Precision : Precisions)
		{
			const std::string Suffix = " #" + std::to_string(K) + " (" + std::to_string(Sizes[K]) + " points, precision " +
				std::to_string(Precision) + ")";
			Cases.push_back({"star" + Suffix, {star(Random, Sizes[K], 0, 0, 100, 1000)}, Precision});
			Cases.push_back({"star on the label grid" + Suffix, {on_label_grid(star(Random, Sizes[K], 5000, -3000, 300, 2000))}, Precision});
			// Eight extra points give the outline at least 11, which keeps its edges more than 760
			// from the centre. The holes reach at most about 450 and 470 from it, and their
			// centres are about 559 apart against radii of at most 150 and 200. So they stay
			// inside and never touch each other. Braced lists are evaluated left to right, which
			// fixes the order of the draws.
			Cases.push_back({"star with holes" + Suffix,
				{star(Random, Sizes[K] + 8, 0, 0, 800, 1000), star(Random, 7, -300, 0, 50, 150), star(Random, 9, 250, 100, 60, 200)},
				Precision});
		}
	}
}

} // namespace

std::vector<PolylabelCase> make_polylabel_cases()
{
	std::vector<PolylabelCase> Cases;
	add_fixed(Cases);
	add_random(Cases);
	return Cases;
}

} // namespace polylabel_tests
