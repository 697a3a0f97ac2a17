// The small routines other subsystems call on records of the data services.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFPipelineChangeSet.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Without a product the id is left default-constructed; only the role is set.
FBFStructuralProductPrecursor WithRole(EBFStructuralRole Role, bool bWithProduct = true)
{
	FBFStructuralProductPrecursor Precursor;
	Precursor.Role = Role;
	Precursor.ProductId = bWithProduct ? FGuid(1, 2, 3, 4) : FGuid();
	return Precursor;
}
}

// Two members are added for each beam role that occurs, not for each beam: with 3 purlins, two
// primary beams give 3 + 2 = 5, and one primary with two secondary beams give 3 + 2 + 2 = 7. A
// beam role counts even without a product, while columns and bracing add nothing.
TEST(SmallRoutines, FramingMembersArePurlinsPlusTwoPerBeamRole)
{
	struct FCase
	{
		std::vector<FBFStructuralProductPrecursor> Products;
		int32 Expected;
	};
	const FCase Cases[] = {
		{{}, 3},
		{{WithRole(EBFStructuralRole::Column), WithRole(EBFStructuralRole::Bracing)}, 3},
		{{WithRole(EBFStructuralRole::PrimaryBeam), WithRole(EBFStructuralRole::PrimaryBeam)}, 5},
		{{WithRole(EBFStructuralRole::SecondaryBeam, /*bWithProduct=*/false)}, 5},
		{{WithRole(EBFStructuralRole::PrimaryBeam), WithRole(EBFStructuralRole::SecondaryBeam), WithRole(EBFStructuralRole::SecondaryBeam)}, 7},
	};
	for (const FCase& Case : Cases)
	{
		FBFProductAssembly Assembly;
		Assembly.NumPurlins = 3;
		Assembly.Products = Case.Products;
		EXPECT_EQ(Assembly.GetFramingMemberCount(), Case.Expected) << Case.Products.size() << " precursors";
	}
}

// A parent hierarchy is required in either accepted case. A roof face then needs no sub-objects, a
// wall face needs both, and the other key types tried here are refused even with everything set.
TEST(SmallRoutines, HierarchicalFaceKeysAreRoofFacesAndWallFacesWithBothSubObjects)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFNodeData* First = NewObject<UBFNodeData>(Project);
	UBFNodeData* Second = NewObject<UBFNodeData>(Project);
	struct FCase
	{
		EBFSelectionKeyType Type;
		bool bFirst;
		bool bSecond;
		bool bParents;
		bool bExpected;
	};
	// The columns are key type, first sub-object, second sub-object, parents and expected answer.
	const FCase Cases[] = {
		{EBFSelectionKeyType::RoofFace, false, false, true, true},
		{EBFSelectionKeyType::RoofFace, true, true, false, false},
		{EBFSelectionKeyType::WallFace, true, true, true, true},
		{EBFSelectionKeyType::WallFace, true, false, true, false},
		{EBFSelectionKeyType::WallFace, false, true, true, false},
		{EBFSelectionKeyType::DeckFace, true, true, true, false},
		{EBFSelectionKeyType::SpaceFace, true, true, true, false},
		{EBFSelectionKeyType::Object, true, true, true, false},
	};
	for (const FCase& Case : Cases)
	{
		FBFSelectionKey Key;
		Key.KeyType = Case.Type;
		Key.SubObject1 = Case.bFirst ? First : nullptr;
		Key.SubObject2 = Case.bSecond ? Second : nullptr;
		if (Case.bParents)
		{
			Key.ParentHierarchy = {Project};
		}
		EXPECT_EQ(Key.IsHierarchicalFaceKey(), Case.bExpected) << static_cast<int32>(Case.Type) << Case.bFirst << Case.bSecond << Case.bParents;
	}
}

TEST(SmallRoutines, AVoidSpaceIsOneWhoseOwnTypeIsVoid)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	// Rooted so that garbage collection can't take the project and what it refers to during the
	// test; the matching RemoveFromRoot is at the end. The checks between are EXPECTs, which don't
	// leave early on failure, so that line is still reached.
	Project->AddToRoot();
	Project->AppState = NewObject<UBFAppState>(Project);
	UBFSpaceTypeData* Void = NewObject<UBFSpaceTypeData>(Project);
	Void->bIsVoidSpace = true;
	UBFSpaceTypeData* Room = NewObject<UBFSpaceTypeData>(Project);
	// The default is made void on purpose: it separates the type a space falls back to from the
	// type set on the space itself.
	Project->AppState->DefaultProjectSpaceType = Void;

	UBFSpaceData* Space = NewObject<UBFSpaceData>(Project);
	// With no type of its own the space reports the project's default, yet IsVoidSpace looks past
	// that fallback and answers false.
	EXPECT_EQ(Space->GetSpaceType(), Void);
	EXPECT_FALSE(Space->IsVoidSpace());
	Space->SpaceTypeData = Room;
	EXPECT_FALSE(Space->IsVoidSpace());
	Space->SpaceTypeData = Void;
	EXPECT_TRUE(Space->IsVoidSpace());
	Project->RemoveFromRoot();
}

// Clip x and y from -1 to 1 map onto the viewport, with y turned over because pixels count
// downwards: (-1, 1) is the top left pixel corner (0, 0) and (1, -1) the bottom right (800, 600).
TEST(SmallRoutines, WorldPointsProjectToViewportPixels)
{
	FBFCursorContext Context;
	Context.ViewportWidth = 800.0f;
	Context.ViewportHeight = 600.0f;
	// With identity matrices the clip coordinates are the world point with W = 1.
	EXPECT_EQ(Context.ProjectWorldToScreen(FVector(0, 0, 5)), FVector2D(400, 300));
	EXPECT_EQ(Context.ProjectWorldToScreen(FVector(-1, 1, 0)), FVector2D(0, 0));
	EXPECT_EQ(Context.ProjectWorldToScreen(FVector(1, -1, 0)), FVector2D(800, 600));

	// A perspective projection whose W is the view depth.
	Context.ProjectionData.ViewOrigin = FVector(0, 0, -10);
	// Vectors multiply from the left, so this entry feeds depth into W, and clearing M[3][3] drops
	// the constant 1. Depth counts from the view origin: the point (5, 0, 0) has W = 10, x becomes
	// 5 / 10 = 0.5, and the pixel is (0.5 + 1) / 2 * 800 = 600.
	Context.ProjectionData.ProjectionMatrix.M[2][3] = 1.0;
	Context.ProjectionData.ProjectionMatrix.M[3][3] = 0.0;
	EXPECT_EQ(Context.ProjectWorldToScreen(FVector(5, 0, 0)), FVector2D(600, 300));
	// Here W is 0 and the division has no result; at z = -20 it is -10, which would mirror the
	// point into view. Both give no value, as does a NaN coordinate.
	EXPECT_FALSE(Context.ProjectWorldToScreen(FVector(0, 0, -10)).has_value()) << "the view origin";
	EXPECT_FALSE(Context.ProjectWorldToScreen(FVector(3, 3, -20)).has_value()) << "behind the camera";
	EXPECT_FALSE(Context.ProjectWorldToScreen(FVector(0, 0, std::numeric_limits<double>::quiet_NaN())).has_value());
}

// The two nodes are stored as passed, so the same segment named from its other end gives an
// unequal key. Callers that compare keys must keep to one order.
TEST(SmallRoutines, ALineSegmentKeyKeepsTheSegmentsNodeOrder)
{
	const FGuid NodeA(1, 0, 0, 0), NodeB(2, 0, 0, 0), Polyline(3, 0, 0, 0);
	const FBFWeakRefSelectionKey Key = BFSelectionKeys::MakeLineSegmentKey(NodeA, NodeB, Polyline);
	EXPECT_EQ(Key.Type, EBFSelectionKeyType::LineSegment);
	EXPECT_EQ(Key.MainObject, Polyline);
	EXPECT_EQ(Key.SubObjectOne, NodeA);
	EXPECT_EQ(Key.SubObjectTwo, NodeB);
	// Building the key doesn't mark it as set.
	EXPECT_FALSE(Key.bIsKeySet);
	const FBFWeakRefSelectionKey Swapped = BFSelectionKeys::MakeLineSegmentKey(NodeB, NodeA, Polyline);
	EXPECT_EQ(Swapped.SubObjectOne, NodeB);
	EXPECT_EQ(Swapped.SubObjectTwo, NodeA);
	EXPECT_FALSE(Swapped == Key);
}

TEST(SmallRoutines, TheChangeSetKeepsPrioritiesAsAddedAndReportsAnIndexOutOfRange)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	FBFPipelineChangeSet ChangeSet;
	for (const int32 Priority : {4, -2})
	{
		UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(Project);
		Polyline->SetPriority(Priority);
		ChangeSet.AddPolyline(*Polyline);
		// Changed after adding, to show that the change set took the priority at the time of
		// AddPolyline and doesn't read it from the polyline later.
		Polyline->SetPriority(99);
	}
	ASSERT_EQ(ChangeSet.Num(), 2);
	EXPECT_EQ(ChangeSet.GetPriority(0), 4);
	EXPECT_EQ(ChangeSet.GetPriority(1), -2);

	FBFRecordedReports Reports;
	// An index past the end or below zero gives the lowest int32 and one report each. Negative
	// priorities such as -2 are valid, so a result of -1 could not signal a failed lookup.
	EXPECT_EQ(ChangeSet.GetPriority(2), std::numeric_limits<int32>::min());
	EXPECT_EQ(ChangeSet.GetPriority(-1), std::numeric_limits<int32>::min());
	EXPECT_EQ(Reports.Take().size(), 2u);
	ChangeSet.Clear();
	EXPECT_EQ(ChangeSet.Num(), 0);
}
