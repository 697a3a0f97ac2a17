/*
 * Pins down the starting values and small rules of the project's data classes, mostly on objects
 * made without a project. It covers constructor defaults, registered class and event names, the
 * transforms of placements, and the answers roles give about editing a polyline. The role tests
 * share a helper that builds polylines of a chosen length, since whether a node may go depends on
 * the node count as well as on the role. Changing a default or a role's answer in the data classes
 * means changing the matching expectation here.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Properties/Property.h"
#include "Platform/Object/Reflection/Class.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCalculatedStructuralPlan.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
TEST(ProjectDataClasses, NewObjectsStartWithTheirDefaults)
{
	const UBFBuildingData* Building = NewObject<UBFBuildingData>();
	EXPECT_FLOAT_EQ(Building->GetDefaultLevelHeight(), 304.8f);
	EXPECT_FLOAT_EQ(Building->MinimumDoubleBeamDistance, -1.0f);
	EXPECT_EQ(Building->ProductInstancesLastUpdatedAt, -1);
	const FBFLegacyStructuralConfiguration& Structure = Building->StructuralData;
	EXPECT_FLOAT_EQ(Structure.LegacyDefaultFloorThickness, 30.48f);
	EXPECT_FLOAT_EQ(Structure.LegacyDefaultFacadeThickness, 30.48f);
	EXPECT_FLOAT_EQ(Structure.LegacyDefaultDemisingWallThickness, 20.32f);
	EXPECT_FLOAT_EQ(Structure.LegacyDefaultPartitionWallThickness, 15.24f);
	EXPECT_FLOAT_EQ(Structure.LegacyDefaultCoreWallThickness, 30.48f);
	EXPECT_EQ(Structure.LegacyDefaultCoreDimensions, FVector2D(370.0, 650.0));

	const UBFAppState* AppState = NewObject<UBFAppState>();
	// The lowest starts above the highest, so the range between them is empty at first.
	EXPECT_EQ(AppState->LowestPriority, 0);
	EXPECT_EQ(AppState->HighestPriority, -1);

	// No int32 is smaller, so a polyline that has not been given a priority can never rank above
	// one that has.
	EXPECT_EQ(NewObject<UBFPolyLineData>()->GetPriority(), std::numeric_limits<int32>::min());
	EXPECT_EQ(NewObject<UBFSpaceTypeData>()->Color, FLinearColor(0.0275f, 0.0275f, 0.7775f, 0.75f));
	EXPECT_TRUE(NewObject<UBFInferencePoint>()->bTransient);
	EXPECT_FALSE(NewObject<UBFCalculatedStructuralPlan>()->Instances.HasChunks());
	EXPECT_TRUE(NewObject<UBFBuildingPlacementData>()->Transform.Equals(FTransform()));
}

TEST(ProjectDataClasses, EachStructuralBayDrawsItsOwnAssemblyId)
{
	const UBFStructuralBayPolylineRole* First = NewObject<UBFStructuralBayPolylineRole>();
	const UBFStructuralBayPolylineRole* Second = NewObject<UBFStructuralBayPolylineRole>();
	// The assembly is reached by its property name through reflection, so renaming the property
	// makes the lookup null and stops the test at the next line.
	const FProperty* Assembly = UBFStructuralBayPolylineRole::StaticClass()->FindPropertyByName("Assembly");
	ASSERT_NE(Assembly, nullptr);
	// The type in the angle brackets has to be the property's real type, since it decides how the
	// memory inside the object is read.
	const FGuid FirstId = Assembly->ContainerPtrToValuePtr<FBFProductAssembly>(First)->InstanceId;
	EXPECT_TRUE(FirstId.IsValid());
	// Ids must be drawn per object; one taken from a shared default would be valid yet the same
	// for both bays.
	EXPECT_NE(FirstId, Assembly->ContainerPtrToValuePtr<FBFProductAssembly>(Second)->InstanceId);
	EXPECT_EQ(First->BayHeading, FVector2D(0.0, 1.0));
}

TEST(ProjectDataClasses, ClassesAreRegisteredUnderTheirNamesWithTheirEventNames)
{
	// The path drops the leading U of the C++ class name, while the event names below keep it.
	EXPECT_EQ(UBFLevelData::StaticClass()->GetPathName(), "/Script/Brackenfold.BFLevelData");
	EXPECT_EQ(UBFBuildingPlacementData::StaticClass()->GetSuperClass(), UBFFocusableDataObject::StaticClass());
	EXPECT_EQ(UBFLengthMeasurePolylineRole::StaticClass()->GetSuperClass(), UBFPolylineRole::StaticClass());
	EXPECT_EQ(NewObject<UBFLevelData>()->OnLevelChanged.GetName(), "UBFLevelData::OnLevelChanged");
	EXPECT_EQ(NewObject<UBFBuildingPlacementData>()->OnBuildingTransformChanged.GetName(),
		"UBFBuildingPlacementData::OnBuildingTransformChanged");
}

TEST(ProjectDataClasses, SitePlacementIgnoresTransformsWithinTolerance)
{
	UBFSitePlacementData* Placement = NewObject<UBFSitePlacementData>();
	// The counters are captured by reference and never reset, so a later total of one also proves
	// that the earlier call raised nothing.
	int32 TransformEvents = 0;
	int32 PlaceableEvents = 0;
	int32 Changes = 0;
	Placement->OnSiteTransformChanged.AddLambda([&](UBFSitePlacementData*) { ++TransformEvents; });
	Placement->OnPlaceableChanged.AddLambda([&](TScriptInterface<IBFPlaceableData>) { ++PlaceableEvents; });
	Placement->OnChanged.AddLambda([&](UBFBaseDataObject*) { ++Changes; });

	// Rotation, position and scale are all slightly off the identity, by 0.00009 at most, so each
	// part has to be compared with a tolerance.
	Placement->SetTransform(FTransform(FQuat(0.0, 0.0, 0.00005, 1.0), FVector(0.00009, -0.00009, 0.0), FVector(1.00005, 1.0, 1.0)));
	EXPECT_EQ(TransformEvents, 0);
	EXPECT_EQ(PlaceableEvents, 0);

	// A shift of 0.0002 along one axis is enough to count, which puts the position tolerance
	// between 0.00009 and this value.
	Placement->SetTransform(FTransform(FQuat::Identity, FVector(0.0002, 0.0, 0.0)));
	EXPECT_EQ(TransformEvents, 1);
	EXPECT_EQ(Changes, 1);
	EXPECT_EQ(PlaceableEvents, 0) << "a new transform is no change of the placed site's shape";
	EXPECT_TRUE(Placement->GetTransform().Equals(FTransform())) << "the site placement answers the identity";
}

TEST(ProjectDataClasses, CanvasTransformsRoundTripAndAVanishingScaleGivesZero)
{
	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>();
	// Half a radian of turn combined with unequal scales makes the order of steps matter: an
	// inverse that undid the scale before the rotation would miss the original point.
	Placement->SetTransform(FTransform(FQuat(FVector(0.0, 0.0, 1.0), 0.5), FVector(10.0, -4.0, 0.0), FVector(2.0, 0.5, 1.0)));
	const FVector2D Point(3.0, 7.0);
	const FVector2D Back = Placement->InverseTransformPointFromCanvas(Placement->TransformPointToCanvas(Point));
	EXPECT_NEAR(Back.X, Point.X, 1e-9);
	EXPECT_NEAR(Back.Y, Point.Y, 1e-9);

	// The X scale is almost zero. Dividing by it would turn 5 - 1 into four billion, so that axis
	// answers 0, while Y is still solved as (9 - 1) / 4 = 2.
	Placement->SetTransform(FTransform(FQuat::Identity, FVector(1.0, 1.0, 0.0), FVector(1e-9, 4.0, 1.0)));
	const FVector2D Collapsed = Placement->InverseTransformPointFromCanvas(FVector2D(5.0, 9.0));
	EXPECT_EQ(Collapsed.X, 0.0);
	EXPECT_DOUBLE_EQ(Collapsed.Y, 2.0);
}

// Builds a polyline outside any project and without a role, so a role under test is passed the
// polyline instead of being attached to it.
UBFPolyLineData* MakePolyline(int32 NodeCount, bool bClosed)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>();
	for (int32 Index = 0; Index < NodeCount; ++Index)
	{
		UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
		// Nodes lie on a parabola: (0,0), (1,1), (2,4), (3,9) and so on. No two coincide and no
		// three are in line.
		Node->SetNodeCoords(FVector2D(Index, Index * Index));
		Polyline->AddNode(Node);
	}
	Polyline->SetIsClosed(bClosed);
	return Polyline;
}

TEST(ProjectDataClasses, RemovingANodeKeepsAUsablePolyline)
{
	const UBFPolylineRole* Role = NewObject<UBFGuidePolylineRole>();
	// What counts is the number of nodes left: a closed polyline needs three and an open one two.
	// Three closed nodes would leave two, which is refused, while three open nodes may lose one;
	// four closed may, two open may not.
	EXPECT_FALSE(Role->CanRemoveNode(MakePolyline(3, true), FBFSelectionKey()));
	EXPECT_TRUE(Role->CanRemoveNode(MakePolyline(3, false), FBFSelectionKey()));
	EXPECT_TRUE(Role->CanRemoveNode(MakePolyline(4, true), FBFSelectionKey()));
	EXPECT_FALSE(Role->CanRemoveNode(MakePolyline(2, false), FBFSelectionKey()));
	// A null polyline is answered with a refusal, so a caller may ask before it has one.
	EXPECT_FALSE(Role->CanRemoveNode(nullptr, FBFSelectionKey()));
}

// One row of expected answers for a role class. The rows are filled by position, and the
// neighbouring bools would swap without a compile error if the fields were reordered.
struct FRoleRow
{
	UClass* Class;
	EBFPolylineRoleType Type;
	// One flag stands for three answers, inserting, removing and deleting nodes, which agree
	// within each role listed.
	bool bEditsNodes;
	bool bMovesNodes;
	bool bDeletesPolyline;
	bool bSplits;
	bool bCloses;
	// Zero where the role asks for no particular number of nodes.
	int32 RequiredNodes;
	bool bOverlay;
};

TEST(ProjectDataClasses, RolesAnswerTheirTable)
{
	// The base class comes first and shows the answers a role inherits; a differing value in a
	// later row is that role's own choice. The three measures are the rows that refuse node edits
	// and have an overlay.
	const FRoleRow Rows[] = {
		{UBFPolylineRole::StaticClass(), EBFPolylineRoleType::None, true, true, true, true, true, 0, false},
		{UBFBoundaryPolylineRole::StaticClass(), EBFPolylineRoleType::Facade, true, true, false, false, true, 0, false},
		{UBFDeckBoundaryPolylineRole::StaticClass(), EBFPolylineRoleType::DeckBoundary, true, false, true, false, true, 0, false},
		{UBFDeckPartitionPolylineRole::StaticClass(), EBFPolylineRoleType::DeckPartition, true, true, true, true, true, 0, false},
		{UBFGuidePolylineRole::StaticClass(), EBFPolylineRoleType::Guide, true, true, true, true, true, 0, false},
		{UBFSitePolylineRole::StaticClass(), EBFPolylineRoleType::Site, true, true, true, false, true, 0, false},
		{UBFSpatialPolylineRole::StaticClass(), EBFPolylineRoleType::Space, true, true, true, true, true, 0, false},
		{UBFStructuralBayPolylineRole::StaticClass(), EBFPolylineRoleType::Bay, true, true, true, true, true, 3, false},
		{UBFLengthMeasurePolylineRole::StaticClass(), EBFPolylineRoleType::LengthMeasure, false, true, true, true, false, 2, true},
		{UBFAngleMeasurePolylineRole::StaticClass(), EBFPolylineRoleType::AngleMeasure, false, true, true, true, true, 3, true},
		{UBFDepthWidthMeasurePolylineRole::StaticClass(), EBFPolylineRoleType::DepthWidthMeasure, false, true, true, true, true, 4, true},
	};
	// Five open nodes still leave four after a removal, so a refusal below comes from the role and
	// not from the node count.
	const UBFPolyLineData* Polyline = MakePolyline(5, false);
	for (const FRoleRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Class->GetName());
		// The class is known only at run time, so the object is created through the base type with
		// the row's class as an argument.
		const UBFPolylineRole* Role = NewObject<UBFPolylineRole>(nullptr, Row.Class);
		ASSERT_NE(Role, nullptr);
		FBFSelectionKey Key;
		EXPECT_EQ(Role->GetRoleType(), Row.Type);
		std::vector<FBFSelectionKey> Keys;
		EXPECT_EQ(Role->CanInsertNode(Polyline, Key), Row.bEditsNodes);
		EXPECT_EQ(Role->CanRemoveNode(Polyline, Key), Row.bEditsNodes);
		EXPECT_EQ(Role->CanDeleteNodes(Polyline), Row.bEditsNodes);
		EXPECT_EQ(Role->CanMoveNodes(Polyline, {}), Row.bMovesNodes);
		EXPECT_EQ(Role->DeletesPolylineWithNode(), Row.bDeletesPolyline);
		EXPECT_EQ(Role->CanSplit(), Row.bSplits);
		EXPECT_EQ(Role->CanClose(), Row.bCloses);
		EXPECT_EQ(Role->GetRequiredNodeCount(), Row.RequiredNodes);
		EXPECT_FALSE(Role->SelectionQuery(Polyline, Keys));
		EXPECT_EQ(Role->HasOnscreenOverlay(), Row.bOverlay);
		// Alignment starts the same for the base and all derived roles, so these two checks need
		// no column in the table.
		EXPECT_EQ(Role->HorizontalAlignment, EBFHorizontalAlignment::Center);
		EXPECT_EQ(Role->VerticalAlignment, EBFVerticalAlignment::Middle);
	}
}
}
