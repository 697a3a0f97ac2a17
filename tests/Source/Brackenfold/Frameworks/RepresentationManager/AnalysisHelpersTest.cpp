// The small helpers beside the representations: the nearest of several product instances, moving
// an instance's nearer end, the unit grid of the plan lookup and the held action mapping.
#include "Platform/Framework/Input/PlayerInput.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsWorkingData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFNearestInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceServices.h"
#include "Source/Brackenfold/Utils/BFInputUtils.h"
#include "Source/Brackenfold/Utils/Geometry/Lookup2D/BFGeometryLookup2D.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <limits>

namespace
{
	// An instance whose first two physical positions run from A to B.
	FBFProductInstance Between(const FVector& A, const FVector& B)
	{
		// A new id for each call keeps instances apart even when their positions are equal, so one
		// pool can hold several of them.
		FBFProductInstance Instance;
		Instance.InstanceId = FGuid::NewGuid();
		Instance.PhysicalPositions = {A, B};
		return Instance;
	}
}

TEST(NearestInstance, OnlyAUniqueNearestCandidateIsChosen)
{
	// By midpoints in plan, Left at x = -5 and Right at x = 15 are both 10 from the target's 5. By
	// ends, both touch the target. They tie by either measure.
	const FBFProductInstance Target = Between(FVector(0, 0, 0), FVector(10, 0, 0));
	FBFProductInstance Left = Between(FVector(-10, 0, 0), FVector(0, 0, 0));
	FBFProductInstance Right = Between(FVector(10, 0, 5), FVector(20, 0, 5));
	FBFProductInstance Far = Between(FVector(100, 0, 0), FVector(110, 0, 0));
	EXPECT_EQ(BF::BuildingAnalysis::FindUniqueNearestInstance({}, Target), nullptr) << "no candidates";
	EXPECT_EQ(BF::BuildingAnalysis::FindUniqueNearestInstance({&Far}, Target), &Far) << "the only one";
	EXPECT_EQ(BF::BuildingAnalysis::FindUniqueNearestInstance({&Far, &Right}, Target), &Right);
	// Right lies 5 higher than Left. If height counted, Left would win instead of the tie giving
	// null.
	EXPECT_EQ(BF::BuildingAnalysis::FindUniqueNearestInstance({&Left, &Right}, Target), nullptr) << "a tie in plan; heights do not count";
	// Far stands between the tied pair, so a farther candidate must not make the search forget the
	// best distance met before it.
	EXPECT_EQ(BF::BuildingAnalysis::FindUniqueNearestInstance({&Left, &Far, &Right}, Target), nullptr) << "a farther third keeps the tie";
}

TEST(NearerEndPoint, ThePointReplacesTheNearerEndAndPositionOneOnATie)
{
	FBFStructuralProductsWorkingData Working;
	Working.FrameLevelData.resize(1);
	const FGuid Id = Working.FrameLevelData[0].ProductInstances.Add(Between(FVector(0, 0, 0), FVector(10, 0, 0)))->InstanceId;
	// This reference points into the pool, so an end moved through the working data shows here
	// without another lookup.
	const FBFProductInstance& Stored = *Working.FrameLevelData[0].ProductInstances.Get(Id);
	struct FCase
	{
		FVector Point;
		std::vector<FVector> Expected;
	};
	// The cases run in order, each starting from the positions the one before left. The point 5 is
	// equally far from 0 and 10 and replaces position one. The point 1 is 1 from the start and 4
	// from the end. (4, 3) is about 4.2 from (1, 0) and 3.2 from (5, 0), so the end moves.
	const FCase Cases[] = {
		{FVector(5, 0, 0), {FVector(0, 0, 0), FVector(5, 0, 0)}},
		{FVector(1, 0, 0), {FVector(1, 0, 0), FVector(5, 0, 0)}},
		{FVector(4, 3, 0), {FVector(1, 0, 0), FVector(4, 3, 0)}},
	};
	for (const FCase& Case : Cases)
	{
		BF::BuildingAnalysis::MoveNearestPhysicalEnd(Working, Stored, Case.Point, 0, 0);
		EXPECT_EQ(Stored.PhysicalPositions, Case.Expected) << Case.Point.ToString();
	}

	// An instance cut down to one position has no second end to compare, and the call must leave
	// it as it was.
	FBFProductInstance& Short = *Working.FrameLevelData[0].ProductInstances.Add(Between(FVector(0, 0, 0), FVector(1, 0, 0)));
	Short.PhysicalPositions.resize(1);
	BF::BuildingAnalysis::MoveNearestPhysicalEnd(Working, Short, FVector(9, 9, 9), 0, 0);
	EXPECT_EQ(Short.PhysicalPositions, std::vector<FVector>{FVector(0, 0, 0)});
}

TEST(GeometryLookupGrid, UnitCellsFlooredClampedAndKeyedByTheirCrc)
{
	using FGrid = FBFGeometryLookup2DGridStrategy<int32>;
	// The expected key comes from zlib, not from the grid: the CRC-32 of eight bytes, X before Y,
	// each in the machine's byte order. Swapping the two or hashing wider integers would give
	// other keys.
	const auto ZlibKey = [](int32 X, int32 Y)
	{
		const int32 Cell[2] = {X, Y};
		return static_cast<uint32>(crc32(0L, reinterpret_cast<const Bytef*>(Cell), sizeof(Cell)));
	};
	constexpr double Huge = 1e12;
	constexpr int32 Max = std::numeric_limits<int32>::max();
	constexpr int32 Min = std::numeric_limits<int32>::min();
	struct FCase
	{
		FVector2D Point;
		int32 X;
		int32 Y;
	};
	// Flooring differs from truncation below zero: -0.5 falls in cell -1 and -2.25 in cell -3.
	// Coordinates beyond the int32 range are clamped to its limits, because converting such a
	// double directly is undefined in C++.
	const FCase Cases[] = {{{0.5, 0.5}, 0, 0}, {{0.9, 0.1}, 0, 0}, {{-0.5, 0.5}, -1, 0}, {{3.0, -2.25}, 3, -3}, {{Huge, -Huge}, Max, Min}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FGrid::GetBucketKey(Case.Point), ZlibKey(Case.X, Case.Y)) << Case.Point.ToString();
	}

	// These points lie in the neighbouring cells 0 and -1. Truncation would put both in cell 0,
	// and the query would then return both values.
	FGrid Grid;
	Grid.Add(FVector2D(0.5, 0.5), 1);
	Grid.Add(FVector2D(-0.5, 0.5), 2);
	EXPECT_EQ(Grid.GetValues(), (std::vector<int32>{1, 2}));
	EXPECT_EQ(Grid.Query(FVector2D(0.9, 0.1)), std::vector<int32>{1});
}

namespace
{
	class PressedActionMapping : public FBFModelTestFixture
	{
	protected:
		PressedActionMapping()
		{
			// Input() dereferences the player input, so it has to exist before the mappings are
			// added below.
			if (Controller()->GetPlayerInput() == nullptr)
			{
				Controller()->InitInputSystem();
			}
			State = NewObject<UBFFSMOrbitCameraState>(Controller());
			// Both mappings carry the same action name, so a lookup by name has to choose between
			// them by the keys held.
			Input().ActionMappings.push_back(Mapping(EKeys::MiddleMouseButton, /*bShift=*/true));
			Input().ActionMappings.push_back(Mapping(EKeys::RightMouseButton, /*bShift=*/false));
		}
		UPlayerInput& Input() const { return *Controller()->GetPlayerInput(); }
		static FInputActionKeyMapping Mapping(const FKey& Key, bool bShift)
		{
			FInputActionKeyMapping Made;
			Made.ActionName = FName("OrbitCamera");
			Made.Key = Key;
			Made.bShift = bShift;
			return Made;
		}

		UBFFSMOrbitCameraState* State = nullptr;
	};
}

TEST_F(PressedActionMapping, AMappingThatNeedsShiftIsNotPressedByItsKeyAlone)
{
	FInputActionKeyMapping Found;
	Input().InputKey(EKeys::MiddleMouseButton, IE_Pressed);
	EXPECT_FALSE(BFInputUtils::FindPressedActionMapping(*State, FName("OrbitCamera"), Found));
	// An empty name shows that a failed lookup has not written to its output.
	EXPECT_TRUE(Found.ActionName.IsNone()) << "left unchanged";

	// Pressed keys stay down from step to step, so the middle button is still held when Shift
	// joins it.
	Input().InputKey(EKeys::LeftShift, IE_Pressed);
	ASSERT_TRUE(BFInputUtils::FindPressedActionMapping(*State, FName("OrbitCamera"), Found));
	EXPECT_EQ(Found, Mapping(EKeys::MiddleMouseButton, true));

	// Shift is still down here. Releasing the middle button rules out the first mapping, and the
	// second must match despite the extra modifier.
	Input().InputKey(EKeys::MiddleMouseButton, IE_Released);
	Input().InputKey(EKeys::RightMouseButton, IE_Pressed);
	ASSERT_TRUE(BFInputUtils::FindPressedActionMapping(*State, FName("OrbitCamera"), Found));
	EXPECT_EQ(Found, Mapping(EKeys::RightMouseButton, false)) << "a held modifier a mapping does not need is no obstacle";
	EXPECT_FALSE(BFInputUtils::FindPressedActionMapping(*State, FName("PanCamera"), Found));
}
