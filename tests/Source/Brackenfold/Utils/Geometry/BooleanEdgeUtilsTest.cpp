// BFEdgeUtils::AreEdgesCollinear over edges that may lack a segment.
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace
{
using FEdge = std::optional<std::pair<FVector2D, FVector2D>>;

// The callback AreEdgesCollinear uses to read an edge. False means the edge has no segment, and
// the two outputs are then left untouched.
bool MakeSegment(const FEdge& Edge, FVector2D& OutStart, FVector2D& OutEnd)
{
	if (!Edge)
	{
		return false;
	}
	OutStart = Edge->first;
	OutEnd = Edge->second;
	return true;
}

FEdge Segment(double X0, double Y0, double X1, double Y1)
{
	return std::make_pair(FVector2D(X0, Y0), FVector2D(X1, Y1));
}

TEST(BooleanEdgeUtilsTest, EdgesWithinOneUnitOfTheFirstLineAreCollinear)
{
	struct FCase
	{
		const char* Name;
		std::vector<FEdge> Edges;
		bool bCollinear;
	};
	// A distance of exactly 1 still counts as on the line. For the slanted line, (200, 200.5) is
	// about 0.35 away, since distance is measured at right angles. If the first edge lacks a
	// segment there is no line to compare with and the answer is true, even for edges 50 apart. A
	// later edge without one is skipped, and the edges after it still count.
	const FCase Cases[] = {
		{"0.9 off the line", {Segment(0, 0, 100, 0), Segment(200, 0.9, 300, -0.9)}, true},
		{"1.1 off the line", {Segment(0, 0, 100, 0), Segment(200, 0, 300, 1.1)}, false},
		{"exactly 1 off", {Segment(0, 0, 100, 0), Segment(200, 1.0, 300, -1.0)}, true},
		{"slanted line", {Segment(0, 0, 100, 100), Segment(200, 200.5, -50, -50)}, true},
		{"reversed and far along", {Segment(0, 0, 10, 0), Segment(1e5, 0.5, -1e5, -0.5)}, true},
		{"one edge", {Segment(0, 0, 100, 0)}, true},
		{"no edges", {}, true},
		{"first without a segment", {std::nullopt, Segment(0, 0, 100, 0), Segment(0, 50, 100, 50)}, true},
		{"later without a segment", {Segment(0, 0, 100, 0), std::nullopt, Segment(0, 50, 100, 50)}, false},
		{"zero-length first", {Segment(5, 5, 5, 5), Segment(5, 5.5, 100, 5.5), Segment(0, 7, 1, 7)}, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(BFEdgeUtils::AreEdgesCollinear(Case.Edges, MakeSegment), Case.bCollinear) << Case.Name;
	}
}
}
