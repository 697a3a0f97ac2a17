// The convex volume tracker against the query's own volume search: a random field deep enough for
// the tree to nest, seen through frusta of a camera above it that grow, shrink, turn from touched
// to held and back, jump away, and cover all or nothing. After every step each element's cover
// and the tracker's order are the search's, and exactly the elements that changed were reported.
#include "SpatialTestObjects.h"

#include "Source/Brackenfold/Utils/Spatial/BFConvexVolumeTracker.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheQuery.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
	// The frustum from the camera through the ground rectangle, with a near and a far plane.
	FConvexVolume Frustum(const FVector& Camera, const FVector2D& Min, const FVector2D& Max)
	{
		const FVector Corners[4] = {FVector(Min.X, Min.Y, 0.0), FVector(Max.X, Min.Y, 0.0), FVector(Max.X, Max.Y, 0.0), FVector(Min.X, Max.Y, 0.0)};
		const FVector Inside((Min.X + Max.X) * 0.5, (Min.Y + Max.Y) * 0.5, 0.0);
		std::vector<FPlane> Planes;
		for (int32 Side = 0; Side < 4; ++Side)
		{
			FPlane Plane(Camera, Corners[Side], Corners[(Side + 1) % 4]);
			if (Plane.PlaneDot(Inside) > 0.0)
			{
				Plane = FPlane(-Plane.X, -Plane.Y, -Plane.Z, -Plane.W);
			}
			Planes.push_back(Plane);
		}
		Planes.emplace_back(0.0, 0.0, 1.0, Camera.Z - 10.0);
		Planes.emplace_back(0.0, 0.0, -1.0, 1000.0);
		return FConvexVolume(Planes);
	}

	struct FStep
	{
		const char* Name;
		FVector2D Min;
		FVector2D Max;
		bool bKeepWhole;
	};

	// Segments of many lengths (long ones stay in the upper cells), points, three heights, and
	// one element in seven of an attribute the query leaves out; then, on the ground along each
	// step's edges, points and short segments just inside, just outside and across.
	std::vector<FBFSpatialCacheElement> Field(const std::vector<FStep>& Steps)
	{
		std::mt19937 Random(20261221);
		std::uniform_real_distribution<float> Place(0.0f, 2000.0f);
		std::uniform_real_distribution<float> Turn(0.0f, 6.2831853f);
		const float Lengths[] = {0.0f, 4.0f, 25.0f, 60.0f, 150.0f, 700.0f, 1800.0f};
		const double Heights[] = {0.0, 0.0, 300.0};
		std::vector<FBFSpatialCacheElement> Elements;
		for (int32 Index = 0; Index < 1500; ++Index)
		{
			const FVector2f Start(Place(Random), Place(Random));
			const float Length = Lengths[Index % 7 == 6 ? Index % 5 : Index % 7];
			const float Angle = Turn(Random);
			const FVector2f End = Start + FVector2f(std::cos(Angle), std::sin(Angle)) * Length;
			Elements.push_back(MakeTestElement(Start, End, Heights[Index % 3], Index % 7 == 3 ? 2 : 1));
		}
		std::uniform_real_distribution<float> Along(0.0f, 1.0f);
		for (const FStep& Step : Steps)
		{
			const FVector2f Min(static_cast<float>(Step.Min.X), static_cast<float>(Step.Min.Y));
			const FVector2f Max(static_cast<float>(Step.Max.X), static_cast<float>(Step.Max.Y));
			for (int32 Side = 0; Side < 4; ++Side)
			{
				// Side 0 and 1 run along Y at Min.X and Max.X, 2 and 3 along X at Min.Y and Max.Y.
				const bool bAlongY = Side < 2;
				const float At = Side == 0 ? Min.X : Side == 1 ? Max.X : Side == 2 ? Min.Y : Max.Y;
				for (const float Offset : {-3.0f, -0.5f, 0.0f, 0.5f, 3.0f})
				{
					const float T = bAlongY ? Min.Y + (Max.Y - Min.Y) * Along(Random) : Min.X + (Max.X - Min.X) * Along(Random);
					auto Point = [&](float Across, float Run) { return bAlongY ? FVector2f(Across, Run) : FVector2f(Run, Across); };
					Elements.push_back(MakeTestElement(Point(At + Offset, T), Point(At + Offset, T), 0.0, 1));
					Elements.push_back(MakeTestElement(Point(At + Offset - 8.0f, T), Point(At + Offset + 8.0f, T + 2.0f), 0.0, 1));
				}
			}
		}
		return Elements;
	}

	TEST(ConvexVolumeTracker, EachStepCoversWhatTheVolumeSearchCoversAndReportsExactlyTheChanges)
	{
		const FVector Camera(1000.0, 1000.0, 4000.0);
		const std::vector<FStep> Steps = {
			{"small", {900, 900}, {1100, 1100}, true},
			{"growing", {600, 700}, {1100, 1100}, true},
			{"growing more", {200, 300}, {1100, 1100}, true},
			{"shrinking", {500, 600}, {1100, 1100}, true},
			{"turned to held, the other quadrant", {1100, 1100}, {1700, 1500}, false},
			{"held, growing", {1100, 1100}, {1900, 1900}, false},
			{"held, the whole field", {-500, -500}, {2500, 2500}, false},
			{"the same again", {-500, -500}, {2500, 2500}, false},
			{"the whole field touched", {-500, -500}, {2500, 2500}, true},
			{"past the field", {3000, 3000}, {3500, 3500}, true},
			{"jumped back in, held", {100, 1500}, {300, 1900}, false},
			{"jumped away, touched", {1400, 100}, {1900, 600}, true},
			{"a sliver", {1000, 0}, {1000.5, 2000}, false},
			{"no width: two planes without a normal", {1000, 0}, {1000, 2000}, false},
			{"half the field, edges through long segments", {0, 0}, {1000, 2000}, false},
			{"the other half", {1000, 0}, {2000, 2000}, true},
		};
		const FBFSpatialCacheQuery Query = FBFSpatialCacheQuery::FromElements(FBFSpatialCacheQuery(), Field(Steps)).WithAttributes(1);
		FBFConvexVolumeTracker Tracker(Query);
		ASSERT_GT(Tracker.Num(), 1000);
		std::vector<EBFVolumeCover> Previous(static_cast<size_t>(Tracker.Num()), EBFVolumeCover::None);
		std::unordered_map<const FBFSpatialCacheElement*, int32> Numbers;
		for (int32 Element = 0; Element < Tracker.Num(); ++Element)
		{
			Numbers[&Tracker.GetElement(Element)] = Element;
		}
		int32 Covered = 0;
		int32 Ends = 0;
		for (const FStep& Step : Steps)
		{
			const FConvexVolume Volume = Frustum(Camera, Step.Min, Step.Max);
			std::vector<int32> Reported;
			Tracker.Update(Volume, Step.bKeepWhole, [&](int32 Element, EBFVolumeCover Before, EBFVolumeCover After) {
				Reported.push_back(Element);
				EXPECT_EQ(Before, Previous[static_cast<size_t>(Element)]) << Step.Name << ", element " << Element;
				EXPECT_NE(Before, After) << Step.Name << ", element " << Element;
			});
			std::vector<EBFVolumeCover> Expected(static_cast<size_t>(Tracker.Num()), EBFVolumeCover::None);
			std::vector<int32> Met;
			Query.ForEachInConvexVolume(Volume, Step.bKeepWhole, [&](const FBFSpatialCacheElement& Stored, const FBFSpatialCacheElement& Kept) {
				const auto Number = Numbers.find(&Stored);
				ASSERT_NE(Number, Numbers.end()) << Step.Name << ": an element the tracker does not hold";
				Met.push_back(Number->second);
				const bool bWhole = &Stored == &Kept;
				const bool bAtStart = Kept.StartNodeId == Stored.StartNodeId && Kept.StartIndex == Stored.StartIndex;
				Expected[static_cast<size_t>(Number->second)] =
					bWhole ? EBFVolumeCover::Whole : (bAtStart ? EBFVolumeCover::AtStart : EBFVolumeCover::AtEnd);
			});
			std::vector<int32> Changed;
			std::vector<int32> Now;
			for (int32 Element = 0; Element < Tracker.Num(); ++Element)
			{
				const EBFVolumeCover Cover = Tracker.GetCover(Element);
				EXPECT_EQ(Cover, Expected[static_cast<size_t>(Element)]) << Step.Name << ", element " << Element;
				if (Cover != Previous[static_cast<size_t>(Element)])
				{
					Changed.push_back(Element);
				}
				if (Cover != EBFVolumeCover::None)
				{
					Now.push_back(Element);
				}
				Ends += Cover == EBFVolumeCover::AtStart || Cover == EBFVolumeCover::AtEnd ? 1 : 0;
				Previous[static_cast<size_t>(Element)] = Cover;
			}
			EXPECT_EQ(Met, Now) << Step.Name << ": the tracker numbers the elements in the search's order";
			EXPECT_EQ(Reported, Changed) << Step.Name << ": each change once, in element order";
			Covered += static_cast<int32>(Now.size());
		}
		EXPECT_GT(Covered, Tracker.Num()) << "the steps cover something";
		EXPECT_GT(Ends, 0) << "held steps cut segments";
	}
} // namespace
