// The engine's pairs of overlapping edge boxes against a test of every pair: the same pairs in the
// same order, for small and wide boxes mixed, boxes that only touch, and boxes that are not finite.
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBoxPairFinder.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFIndexHashMap.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
using FBox = FBFBoxPairFinder::FBox;

std::vector<uint64> EveryOverlappingPair(const std::vector<FBox>& Boxes)
{
	std::vector<uint64> Pairs;
	for (std::size_t I = 0; I < Boxes.size(); ++I)
	{
		for (std::size_t J = I + 1; J < Boxes.size(); ++J)
		{
			const FBox& P = Boxes[I];
			const FBox& Q = Boxes[J];
			if (P.MinX <= Q.MaxX && Q.MinX <= P.MaxX && P.MinY <= Q.MaxY && Q.MinY <= P.MaxY)
			{
				Pairs.push_back(FBFIndexHashMap::PackPair(P.Edge, Q.Edge));
			}
		}
	}
	return Pairs;
}

// Boxes of random sizes, a share of them long or huge, some on a coarse lattice so that sides
// meet exactly; edge ids ascending with gaps, as edges without a box leave them.
std::vector<FBox> RandomBoxes(case_random::CaseRandom& Random, int32 Count, double Extent, int32 WideShare)
{
	std::vector<FBox> Boxes;
	int32 Edge = 0;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Edge += static_cast<int32>(Random.integer(1, 3));
		const bool bOnLattice = Random.integer(0, 3) == 0;
		double X = Random.uniform(0.0, Extent);
		double Y = Random.uniform(0.0, Extent);
		double Width = Random.uniform(2.0, 30.0);
		double Height = Random.uniform(2.0, 30.0);
		if (Random.integer(0, 99) < WideShare)
		{
			(Random.integer(0, 1) == 0 ? Width : Height) = Random.uniform(0.2, 1.0) * Extent;
		}
		if (bOnLattice)
		{
			X = 10.0 * static_cast<double>(static_cast<int64>(X / 10.0));
			Y = 10.0 * static_cast<double>(static_cast<int64>(Y / 10.0));
			Width = 10.0;
			Height = 10.0;
		}
		Boxes.push_back(FBox{X, Y, X + Width, Y + Height, Edge});
	}
	return Boxes;
}

TEST(BoxPairFinderTest, FindsEveryOverlappingPairInOrder)
{
	struct FCase
	{
		const char* Name;
		int32 Count;
		double Extent;
		int32 WideShare;
	};
	const FCase Cases[] = {
		{"two boxes", 2, 20.0, 0},
		{"few boxes", 12, 100.0, 10},
		{"dense small boxes", 2000, 300.0, 0},
		{"sparse small boxes", 2000, 20000.0, 0},
		{"small and wide boxes", 1500, 2000.0, 5},
		{"mostly wide boxes", 300, 1000.0, 80},
		{"many boxes, searched on several threads", 6000, 30000.0, 2},
	};
	case_random::CaseRandom Random(0xB0C5);
	FBFBoxPairFinder Finder;
	for (const FCase& Case : Cases)
	{
		std::vector<FBox> Boxes = RandomBoxes(Random, Case.Count, Case.Extent, Case.WideShare);
		const std::vector<uint64> Expected = EveryOverlappingPair(Boxes);
		std::vector<uint64> Pairs;
		Finder.Find(Boxes, Pairs);
		EXPECT_EQ(Pairs, Expected) << Case.Name;
	}
}

TEST(BoxPairFinderTest, BoxesThatAreNotFiniteMeetWhatTheirIntervalsMeet)
{
	constexpr double Infinity = std::numeric_limits<double>::infinity();
	std::vector<FBox> Boxes = {
		{0.0, 0.0, 10.0, 10.0, 0},
		{-Infinity, 5.0, Infinity, 6.0, 1},
		{20.0, 20.0, 30.0, 30.0, 2},
		{5.0, -Infinity, 25.0, Infinity, 4},
	};
	const std::vector<uint64> Expected = EveryOverlappingPair(Boxes);
	std::vector<uint64> Pairs;
	FBFBoxPairFinder().Find(Boxes, Pairs);
	EXPECT_EQ(Pairs, Expected);
	EXPECT_EQ(Pairs.size(), 4u);
}
}
