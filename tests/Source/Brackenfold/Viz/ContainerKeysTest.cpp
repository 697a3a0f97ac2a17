// How polygon, vertex-pair and class keys compare in the hash containers, how keys come out of a
// map, and the first-match tests over owners and selection changes.
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/ScriptStruct.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/BFTypedObjectRegistry.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Id and side are independent, so a test can make polygons that share an id but differ in shape.
// The X coordinates add up to twice the side, which tells the shapes apart.
FBFPolygon2D Square(const FGuid& Id, double Side)
{
	FBFPolygon2D Polygon({{FVector2D(0, 0), FVector2D(Side, 0), FVector2D(Side, Side), FVector2D(0, Side)}});
	Polygon.Guid = Id;
	return Polygon;
}

TEST(ContainerKeys, PolygonsAreKeyedByTheirIdAlone)
{
	const FGuid First(1, 2, 3, 4);
	const FGuid Second(5, 6, 7, 8);
	FBFBooleanResult Result;
	Result.Add(Square(First, 10), {FGuid(9, 9, 9, 9)});
	Result.Add(Square(Second, 30), {});
	// The id of the first polygon again, with another shape and another value: two keys remain.
	Result.Add(Square(First, 20), {Second});
	ASSERT_EQ(Result.Num(), 2);
	// The array starts with a polygon that is not in the result, to show that GetKeys replaces the
	// contents instead of appending.
	std::vector<FBFPolygon2D> Keys = {Square(FGuid(7, 7, 7, 7), 1)};
	EXPECT_EQ(Result.GetKeys(Keys), 2);
	ASSERT_EQ(Keys.size(), 2u);
	EXPECT_EQ(Keys[0].Guid, First) << "replaced in its place";
	double SumX = 0.0;
	for (const FVector2D& Point : Keys[0].Points)
	{
		SumX += Point.X;
	}
	// 0 + 20 + 20 + 0 is 40; the polygon added first would give 20. So a repeated Add replaces the
	// stored key as well as its value.
	EXPECT_EQ(SumX, 40.0) << "by the later polygon";
	EXPECT_EQ(*Result.Find(Square(First, 1)), (std::vector<FGuid>{Second}));
	EXPECT_EQ(Keys[1].Guid, Second);

	FBFBooleanResult Empty;
	// Keys still holds two polygons from above, so this also checks that an empty result clears
	// the array.
	EXPECT_EQ(Empty.GetKeys(Keys), 0);
	EXPECT_TRUE(Keys.empty());
}

TEST(ContainerKeys, VertexPairsAreUndirected)
{
	const FGuid A(1, 0, 0, 0);
	const FGuid B(2, 0, 0, 0);
	TMap<FBFGuidPairKey, int32, TBFUnorderedGuidPairMapKeyFuncs<int32>> Edges;
	Edges.Add(FBFGuidPairKey(A, B), 1);
	// The same pair with its ends swapped overwrites the value 1 instead of adding a second edge.
	Edges.Add(FBFGuidPairKey(B, A), 2);
	ASSERT_EQ(Edges.Num(), 1);
	EXPECT_EQ(*Edges.Find(FBFGuidPairKey(A, B)), 2);
	// A pair of one id with itself is a key of its own, apart from the pair of A and B.
	Edges.Add(FBFGuidPairKey(A, A), 3);
	ASSERT_EQ(Edges.Num(), 2);
	EXPECT_EQ(*Edges.Find(FBFGuidPairKey(A, A)), 3);
	EXPECT_EQ(Edges.Find(FBFGuidPairKey(B, B)), nullptr);

	// max * 23 + min, wrapping in 32 bits.
	const uint32 HashA = GetTypeHash(A);
	const uint32 HashB = GetTypeHash(B);
	// Ordering the two hashes first makes the result the same for both directions: 3 and 5 give 5
	// * 23 + 3 = 118 either way. The unsigned arithmetic wraps by definition, so large hashes are
	// no special case.
	const uint32 Expected = std::max(HashA, HashB) * 23u + std::min(HashA, HashB);
	EXPECT_EQ(BFHash::GetUnorderedGuidPairHash(A, B), Expected);
	EXPECT_EQ(BFHash::GetUnorderedGuidPairHash(B, A), Expected);
}

TEST(ContainerKeys, ClassesThatAreNoDataObjectClassesAreOneKeyWithNone)
{
	TMap<TSubclassOf<UBFBaseDataObject>, int32> ByClass;
	// Neither UObject nor AActor derives from UBFBaseDataObject, so both keys read as no class.
	// The second Add therefore overwrites the first, and the value found under nullptr is 2.
	ByClass.Add(UObject::StaticClass(), 1);
	ByClass.Add(AActor::StaticClass(), 2);
	ByClass.Add(UBFNodeData::StaticClass(), 3);
	ASSERT_EQ(ByClass.Num(), 2);
	EXPECT_EQ(*ByClass.Find(nullptr), 2);
	EXPECT_EQ(*ByClass.Find(UBFNodeData::StaticClass()), 3);

	FBFCanvasArrayItemKey WithActor;
	WithActor.TypeA = UBFPolyLineData::StaticClass();
	WithActor.TypeB = AActor::StaticClass();
	// TypeB is left unset here. Keys that compare equal must also have equal hashes, or a hash map
	// could file them in different places and miss one on lookup.
	FBFCanvasArrayItemKey WithNone;
	WithNone.TypeA = UBFPolyLineData::StaticClass();
	EXPECT_TRUE(WithActor == WithNone);
	EXPECT_EQ(GetTypeHash(WithActor), GetTypeHash(WithNone));

	UBFNodeData* Node = NewObject<UBFNodeData>();
	FBFTypedObjectRegistry Registry;
	// The same rule inside the registry: the object filed under UObject is found under nullptr,
	// and the pair with AActor as its role is found under the pair without a role.
	Registry.ObjectsByClass.Add(UObject::StaticClass(), {Node});
	Registry.PolylinesByRole.Add(FBFTypedObjectRoleKey{UBFNodeData::StaticClass(), AActor::StaticClass()}, {Node});
	EXPECT_EQ(Registry.ObjectsByClass.Find(nullptr)->size(), 1u);
	EXPECT_NE(Registry.PolylinesByRole.Find(FBFTypedObjectRoleKey{UBFNodeData::StaticClass(), nullptr}), nullptr);
	EXPECT_TRUE(Registry.Contains(Node)) << "found under the pair whose role reads as none";
}

TEST(ContainerKeys, ACanvasArrayListsAnItemAddedTwiceTwice)
{
	UBFPolyLineData* Boundary = UBFPolyLineData::CreatePolyLine(nullptr, UBFBoundaryPolylineRole::StaticClass(), /*bClosed=*/true,
		{{0, 0}, {10, 0}, {10, 10}});
	FBFCanvasArray Items;
	EXPECT_TRUE(Items.Add(Boundary));
	// The second Add reports success too, and the item is then listed twice in the full list,
	// under its class and under its pair of class and role.
	EXPECT_TRUE(Items.Add(Boundary));
	EXPECT_EQ(Items.GetAllItems().size(), 2u);
	EXPECT_EQ(Items.GetByClass(UBFPolyLineData::StaticClass()).size(), 2u);
	EXPECT_EQ(Items.GetByClassPair(UBFPolyLineData::StaticClass(), UBFBoundaryPolylineRole::StaticClass()).size(), 2u);

	// Reflected struct names leave out the leading F of the C++ type.
	EXPECT_EQ(FBFCanvasArray::StaticStruct()->GetName(), "BFCanvasArray");
	EXPECT_EQ(FCanvasBinWrapper::StaticStruct()->GetName(), "CanvasBinWrapper");
	EXPECT_EQ(FBFCanvasArrayItemKey::StaticStruct()->GetName(), "BFCanvasArrayItemKey");
}

TEST(ContainerKeys, TheFirstLivePlacementOfTheOwnersMovesThePoint)
{
	UBFBuildingPlacementData* Dead = NewObject<UBFBuildingPlacementData>();
	Dead->SetTransform(FTransform(FVector(1000, 0, 0)));
	UBFBuildingPlacementData* Live = NewObject<UBFBuildingPlacementData>();
	// The root set keeps Live through the collection below, which would otherwise be free to
	// destroy it as an object nothing else is known to hold.
	Live->AddToRoot();
	Live->SetTransform(FTransform(FVector(100, 0, 0)));
	// Dead comes first on purpose: if it were used, the point would move to 150 - 1000 = -850.
	// Skipping it gives 150 - 100 = 50.
	const BFPlacementUtils::FOwnerChain Owners = {Dead, Live};
	Dead->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(BFPlacementUtils::CanvasToPlacement(Owners, FVector2D(150, 0)), FVector2D(50, 0));
	EXPECT_EQ(BFPlacementUtils::CanvasToPlacement({}, FVector2D(150, 0)), FVector2D(150, 0)) << "no placement: unchanged";
	// Undoes AddToRoot, so that the object doesn't outlive the test in the root set.
	Live->RemoveFromRoot();
}

TEST(SelectedStatus, OnlyChangesThatSelectOrDeselectCount)
{
	using enum EBFSelectionState;
	// A change counts when exactly one of its two states includes being selected.
	// HoveredAndSelected is a selected state, so going there from Selected doesn't count, while
	// leaving it for Hovered does.
	struct FCase
	{
		EBFSelectionState Previous;
		EBFSelectionState New;
		bool bMatches;
	};
	const FCase Cases[] = {
		{Unselected, Hovered, false},
		{Hovered, Unselected, false},
		{Hovered, Selected, true},
		{Unselected, HoveredAndSelected, true},
		{Selected, HoveredAndSelected, false},
		{HoveredAndSelected, Hovered, true},
		{Selected, Unselected, true},
	};
	for (const FCase& Case : Cases)
	{
		FBFSelectionKeyStateChange Change;
		Change.PreviousState = Case.Previous;
		Change.NewState = Case.New;
		EXPECT_EQ(Change.TogglesSelectedStatus(), Case.bMatches) << static_cast<int32>(Case.Previous) << " to " << static_cast<int32>(Case.New);
	}

	// The previous states keep their default. The second and third changes both select, so the
	// test pins down that the earlier one is returned, as a pointer into the batch itself and not
	// to a copy.
	std::vector<FBFSelectionKeyStateChange> Batch(3);
	Batch[0].NewState = Hovered;
	Batch[1].NewState = Selected;
	Batch[2].NewState = Selected;
	EXPECT_EQ(FBFSelectionKeyStateChange::FindFirstSelectedStatusChange(Batch), &Batch[1]);
	// Only the change to Hovered is left, which selects nothing, so the answer is null, just as
	// for an empty batch.
	Batch.resize(1);
	EXPECT_EQ(FBFSelectionKeyStateChange::FindFirstSelectedStatusChange(Batch), nullptr);
	EXPECT_EQ(FBFSelectionKeyStateChange::FindFirstSelectedStatusChange({}), nullptr);
}
} // namespace
