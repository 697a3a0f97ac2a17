// The walk order of the cache's element tree found without the tree: on element sets that make
// the tree split deeply, keep long segments in high cells and reach the depth limit, the order is
// the one a walk of the tree built over the same elements gives.
#include "SpatialTestObjects.h"

#include "Source/Brackenfold/Utils/Spatial/BFSpatialCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace
{
	// The element numbered in its StartIndex, which the tree copies with it.
	FBFSpatialCacheElement Numbered(int32 Number, FVector2f Start, FVector2f End, double Elevation)
	{
		FBFSpatialCacheElement Element = MakeTestElement(Start, End, Elevation);
		Element.StartIndex = Number;
		return Element;
	}

	std::vector<int32> TreeOrder(const std::vector<FBFSpatialCacheElement>& Elements)
	{
		std::vector<int32> Order;
		FBFSpatialCache::BuildElementTree(Elements)->FindAllElements(
			[&Order](const FBFSpatialCacheElement& Element) { Order.push_back(Element.StartIndex); });
		return Order;
	}

	struct FOrderCase
	{
		std::string Name;
		// Makes element Number of the case.
		std::function<FBFSpatialCacheElement(int32 Number, std::mt19937& Random)> Make;
		int32 Count = 0;
	};

	TEST(SpatialCacheWalkOrder, IsTheOrderAWalkOfTheBuiltTreeGives)
	{
		const auto Uniform = [](std::mt19937& Random, float Low, float High) {
			return std::uniform_real_distribution<float>(Low, High)(Random);
		};
		const std::vector<FOrderCase> Cases = {
			{"nothing", nullptr, 0},
			{"fewer than a cell holds", [&](int32 N, std::mt19937& R) {
				 return Numbered(N, {Uniform(R, 0, 100), Uniform(R, 0, 100)}, {Uniform(R, 0, 100), Uniform(R, 0, 100)}, 0.0);
			 }, 12},
			{"short segments scattered over ten levels", [&](int32 N, std::mt19937& R) {
				 const FVector2f Start(Uniform(R, 0, 5000), Uniform(R, 0, 3000));
				 return Numbered(N, Start, Start + FVector2f(Uniform(R, -40, 40), Uniform(R, -40, 40)), 300.0 * (N % 10));
			 }, 3000},
			{"a frame grid: bay sides on shared lines, one plan repeated on every level", [&](int32 N, std::mt19937&) {
				 const int32 Level = N / 400;
				 const int32 Side = N % 400;
				 const float X = 300.0f * static_cast<float>(Side % 20);
				 const float Y = 300.0f * static_cast<float>((Side / 20) % 10);
				 const bool bAlongX = Side >= 200;
				 return Numbered(N, {X, Y}, bAlongX ? FVector2f(X + 300, Y) : FVector2f(X, Y + 300), 300.0 * Level);
			 }, 2400},
			{"long lines across the plan among points", [&](int32 N, std::mt19937& R) {
				 if (N % 7 == 0)
				 {
					 const float Y = Uniform(R, 0, 2000);
					 return Numbered(N, {-10, Y}, {2010, Y + Uniform(R, -500, 500)}, 0.0);
				 }
				 const FVector2f Point(Uniform(R, 0, 2000), Uniform(R, 0, 2000));
				 return Numbered(N, Point, Point, Uniform(R, -50, 50));
			 }, 1500},
			{"everything at one point: the depth limit", [&](int32 N, std::mt19937&) { return Numbered(N, {7, 7}, {7, 7}, 0.0); }, 200},
			{"a cluster in one corner of a wide box", [&](int32 N, std::mt19937& R) {
				 if (N == 0)
				 {
					 return Numbered(N, {0, 0}, {100000, 100000}, 0.0);
				 }
				 const FVector2f Start(Uniform(R, 0, 10), Uniform(R, 0, 10));
				 return Numbered(N, Start, Start + FVector2f(0.5f, 0.25f), 0.0);
			 }, 800},
		};
		for (const FOrderCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			std::mt19937 Random(7);
			std::vector<FBFSpatialCacheElement> Elements;
			for (int32 Number = 0; Number < Case.Count; ++Number)
			{
				Elements.push_back(Case.Make(Number, Random));
			}
			const std::vector<int32> Expected = TreeOrder(Elements);
			ASSERT_EQ(Expected.size(), Elements.size());
			EXPECT_EQ(FBFSpatialCache::WalkOrder(Elements), Expected);
		}
	}
}
