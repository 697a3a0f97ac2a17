/*
 * Checks how canvas items are stored, found, removed and restored. Items are created under the
 * fixture's project and put in an FBFCanvasArray, either a free-standing one or the one owned by a
 * placement or key plan, and the array's answers are compared with expected lists. The deletion
 * tests bind data events first, then trigger a removal and read an FCanvasItemWatch, which samples
 * the array and the registry while the deletion event runs. The last test compares the order of
 * the bins with a reference walk after each of a series of changes to one array.
 */
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/GC/ReferenceFinder.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A polyline class of its own, whose hit test answers inside the unit square.
class UBFTestSquarePolyLine : public UBFPolyLineData
{
	// Gives the test polyline a reflected class of its own, so the array files it apart from plain
	// UBFPolyLineData items.
	DECLARE_CLASS(UBFTestSquarePolyLine, UBFPolyLineData)

public:
	// The edges count as inside. For example (0.5, 0.5) hits, while (1.5, 0.5) fails on X alone.
	bool ContainsPoint(const FVector2D& Point) const override { return Point.X >= 0.0 && Point.X <= 1.0 && Point.Y >= 0.0 && Point.Y <= 1.0; }
};

IMPLEMENT_CLASS(UBFTestSquarePolyLine, "/Script/BrackenfoldModelTests")
{
}

namespace
{
using CanvasItems = FBFModelTestFixture;
using Items = std::vector<UBFBaseDataObject*>;

// Copies a bin into a list of raw pointers that EXPECT_EQ can compare. The order is kept, so a
// right set of items in the wrong order still fails.
Items Plain(const std::vector<TObjectPtr<UBFBaseDataObject>>& Bin)
{
	return Items(Bin.begin(), Bin.end());
}

TEST_F(CanvasItems, BinsAnswerByExactClassAndFallBackToEveryItem)
{
	UBFPolyLineData* Guide = MakePolyline(Project(), UBFGuidePolylineRole::StaticClass(), 0);
	UBFPolyLineData* Measure = MakePolyline(Project(), UBFLengthMeasurePolylineRole::StaticClass(), 0);
	// With no role this polyline is found by its class, but it is missing from the pair answers
	// that name a role class.
	UBFPolyLineData* Bare = MakePolyline(Project(), nullptr, 0);
	UBFPolyLineData* Square = NewObject<UBFTestSquarePolyLine>(Project());
	// Square has the same role class as Guide, so only the first class of a pair can tell the two
	// apart.
	Square->SetRoleComponent(NewObject<UBFGuidePolylineRole>(Square));
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Project());
	FBFCanvasArray Array;
	for (UBFBaseDataObject* Item : Items{Guide, Measure, Bare, Square, KeyPlan})
	{
		ASSERT_TRUE(Array.Add(Item));
	}
	// Insertion order across the classes, which is also the order expected when a lookup falls
	// back to all items.
	const Items All{Guide, Measure, Bare, Square, KeyPlan};
	UClass* PolyLine = UBFPolyLineData::StaticClass();
	UClass* GuideRole = UBFGuidePolylineRole::StaticClass();

	struct FCase
	{
		const char* Name;
		UClass* ClassA;
		UClass* ClassB;
		// Chooses the lookup: false calls GetByClass and ignores ClassB, true calls
		// GetByClassPair.
		bool bPair;
		Items Expected;
	};
	// Two kinds of miss are kept apart. A class that cannot name a bin, null or AActor, widens the
	// answer: as the first class it gives all five items, as the second it gives the three of the
	// PolyLine bin. A data class or role class without a matching bin gives an empty list instead.
	// Roles are matched exactly too, so the base UBFPolylineRole finds nothing although Guide and
	// Measure have roles derived from it.
	const FCase Cases[] = {
		{"no class", nullptr, nullptr, false, All},
		{"a class that is not a data-object class", AActor::StaticClass(), nullptr, false, All},
		{"exact class", PolyLine, nullptr, false, {Guide, Measure, Bare}},
		{"the subclass has a bin of its own", UBFTestSquarePolyLine::StaticClass(), nullptr, false, {Square}},
		{"a base class holds nothing of its subclasses", UBFBaseDataObject::StaticClass(), nullptr, false, {}},
		{"missing bin", UBFLevelData::StaticClass(), nullptr, false, {}},
		{"pair without a first class", nullptr, GuideRole, true, All},
		{"pair with a non-data first class", AActor::StaticClass(), GuideRole, true, All},
		{"pair without a second class", PolyLine, nullptr, true, {Guide, Measure, Bare}},
		{"pair with a non-data second class", PolyLine, AActor::StaticClass(), true, {Guide, Measure, Bare}},
		{"pair", PolyLine, GuideRole, true, {Guide}},
		{"pair of the subclass", UBFTestSquarePolyLine::StaticClass(), GuideRole, true, {Square}},
		{"missing pair", PolyLine, UBFAngleMeasurePolylineRole::StaticClass(), true, {}},
		{"a role's base class is no pair", PolyLine, UBFPolylineRole::StaticClass(), true, {}},
	};
	for (const FCase& Case : Cases)
	{
		const Items Answer = Plain(Case.bPair ? Array.GetByClassPair(Case.ClassA, Case.ClassB) : Array.GetByClass(Case.ClassA));
		EXPECT_EQ(Answer, Case.Expected) << Case.Name;
	}
}

TEST_F(CanvasItems, AddAndRemoveAnswerWhetherAllThreePlacesAgreed)
{
	UBFPolyLineData* Guide = MakePolyline(Project(), UBFGuidePolylineRole::StaticClass(), 0);
	FBFCanvasArray Array;
	// A null item and an item that was never added are both refused by the return value.
	EXPECT_FALSE(Array.Add(nullptr));
	EXPECT_FALSE(Array.Remove(Guide));
	ASSERT_TRUE(Array.Add(Guide));
	EXPECT_TRUE(Array.Remove(Guide));
	EXPECT_EQ(Array.Num(), 0);
	EXPECT_TRUE(Array.GetByClass(UBFPolyLineData::StaticClass()).empty());

	// The role changed after the item was added: its pair bin no longer agrees.
	ASSERT_TRUE(Array.Add(Guide));
	Guide->SetRoleComponent(NewObject<UBFLengthMeasurePolylineRole>(Guide));
	// False here means that the places disagreed, not that the removal was refused: the item is
	// gone afterwards, even from the guide bin it was filed under before its role changed.
	EXPECT_FALSE(Array.Remove(Guide));
	EXPECT_TRUE(Array.GetByClassPair(UBFPolyLineData::StaticClass(), UBFGuidePolylineRole::StaticClass()).empty()) << "no bin keeps it";
	EXPECT_FALSE(Array.Contains(Guide));
}

// Counts the unregistrations of one object and records where it stood when its deletion began.
struct FCanvasItemWatch
{
	FCanvasItemWatch(UBFProjectData* InProject, UBFFocusableDataObject* Focusable, UBFPolyLineData* Polyline)
		: Project(InProject)
	{
		// The delegate reports objects of the whole project, so only a match with the watched
		// polyline adds to the count.
		Handle = Project->OnObjectPostUnregistered.AddLambda([this, Polyline](UBFBaseDataObject* Object) { Unregistrations += Object == Polyline ? 1 : 0; });
		Polyline->OnPreDeletion.AddLambda([this, Focusable, Polyline](UObject*) {
			++PreDeletions;
			// Both answers are sampled inside the event. Read after the deletion they would be
			// false whatever the order had been, and the test could not tell early removal from
			// late.
			bItemAtPreDeletion = Focusable->GetCanvasArray()->Contains(Polyline);
			bRegisteredAtPreDeletion = Project->FindObjectByGuid(Polyline->GetObjectId()) != nullptr;
		});
	}

	// The project lives longer than a watch, so the handler, which captures this, has to be
	// removed here.
	~FCanvasItemWatch() { Project->OnObjectPostUnregistered.Remove(Handle); }

	UBFProjectData* Project;
	FDelegateHandle Handle;
	int32 Unregistrations = 0;
	int32 PreDeletions = 0;
	// Both flags start as true so that a deletion event that never arrives fails the EXPECT_FALSE
	// checks instead of passing them.
	bool bItemAtPreDeletion = true;
	bool bRegisteredAtPreDeletion = true;
};

TEST_F(CanvasItems, ACanvasPolylineLeavesItemsAndRegistryOnceBeforeItsDeletionEvents)
{
	// Three ways into a deletion: marking the polyline directly, broadcasting its delete request,
	// and asking the placement. They must all end in the same state.
	enum class EHow
	{
		MarkedFromAnywhere,
		DeleteRequest,
		DeleteCanvasItem,
	};
	for (const EHow How : {EHow::MarkedFromAnywhere, EHow::DeleteRequest, EHow::DeleteCanvasItem})
	{
		// Each pass needs a new placement and polyline, because the polyline of the pass before is
		// already being deleted.
		UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Project());
		UBFPolyLineData* Polyline = MakePolyline(Placement, UBFGuidePolylineRole::StaticClass(), 2);
		Placement->GetCanvasArray()->Add(Polyline);
		// The polyline goes into the array first, so the placement already holds it when its
		// events are bound.
		Placement->BindDataEvents(Project());
		FCanvasItemWatch Watch(Project(), Placement, Polyline);

		switch (How)
		{
		case EHow::MarkedFromAnywhere:
			Polyline->MarkForDeletion();
			break;
		case EHow::DeleteRequest:
			Polyline->OnPolyLineDeleteRequested.Broadcast("Test::OnPolyLineDeleteRequested", Polyline);
			break;
		case EHow::DeleteCanvasItem:
			EXPECT_TRUE(Placement->DeleteCanvasItem(Polyline));
			break;
		}
		// The number shown with a failure: 0 for the direct mark, 1 for the delete request, 2 for
		// DeleteCanvasItem.
		const int32 Case = static_cast<int32>(How);
		EXPECT_EQ(Placement->GetCanvasArray()->Num(), 0) << Case;
		EXPECT_EQ(Watch.Unregistrations, 1) << Case;
		EXPECT_EQ(Watch.PreDeletions, 1) << Case;
		EXPECT_FALSE(Watch.bItemAtPreDeletion) << Case;
		EXPECT_FALSE(Watch.bRegisteredAtPreDeletion) << Case;

		// Both repeats act on a polyline that is already being deleted and out of the array, so
		// the mark is silent, DeleteCanvasItem answers false and the counts stay at 1.
		Polyline->MarkForDeletion();
		EXPECT_FALSE(Placement->DeleteCanvasItem(Polyline)) << Case;
		EXPECT_EQ(Watch.PreDeletions, 1) << "a second mark does nothing, case " << Case;
		EXPECT_EQ(Watch.Unregistrations, 1) << Case;
	}
}

TEST_F(CanvasItems, ADeleteRequestForAnotherPolylineIsReportedAndIgnored)
{
	UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Project());
	UBFPolyLineData* Bound = MakePolyline(Placement, nullptr, 0);
	UBFPolyLineData* Other = MakePolyline(Placement, nullptr, 0);
	Placement->GetCanvasArray()->Add(Bound);
	Placement->BindCanvasItem(Bound);
	// Binding the same item again must not add a second handler, or the single broadcast below
	// would give two reports.
	Placement->BindCanvasItem(Bound);
	// The delegate belongs to Bound but names Other. The handler has to notice the mismatch and
	// leave both polylines alone.
	Bound->OnPolyLineDeleteRequested.Broadcast("Test::OnPolyLineDeleteRequested", Other);
	const std::vector<std::string> Reports = TakeReports();
	ASSERT_EQ(Reports.size(), 1u) << "bound twice, heard once";
	EXPECT_NE(Reports[0].find("Unexpected Code Entry"), std::string::npos);
	EXPECT_TRUE(Placement->GetCanvasArray()->Contains(Bound));
	EXPECT_FALSE(Other->IsBeingDeleted());
}

TEST_F(CanvasItems, LevelsSharingAKeyPlanRemoveItsPolylineOnce)
{
	UBFKeyPlanData* KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
	UBFPolyLineData* Polyline = MakePolyline(KeyPlan, UBFGuidePolylineRole::StaticClass(), 2);
	KeyPlan->KeyplanItems.Add(Polyline);
	std::vector<UBFLevelData*> Levels;
	for (int32 Index = 0; Index < 2; ++Index)
	{
		UBFLevelData* Level = MakeRegistered<UBFLevelData>(Project());
		// Both levels point to the one key plan, so both deal with the same polyline when it asks
		// to be deleted.
		Level->KeyPlan = KeyPlan;
		Level->BindDataEvents(Project());
		Levels.push_back(Level);
	}
	// The watch needs some focusable to ask for a canvas array, and the first level serves for
	// that. Only the two counters are read in this test.
	FCanvasItemWatch Watch(Project(), Levels[0], Polyline);
	Polyline->OnPolyLineDeleteRequested.Broadcast("Test::OnPolyLineDeleteRequested", Polyline);
	EXPECT_EQ(KeyPlan->KeyplanItems.Num(), 0);
	EXPECT_EQ(Watch.Unregistrations, 1);
	EXPECT_EQ(Watch.PreDeletions, 1);
	// Whichever level comes second finds the polyline already gone and must accept that without a
	// report.
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(CanvasItems, RestoreDropsTransientPolylinesAndRestoresTheOthers)
{
	// Created without being registered, as is Kept below, so finding them by id after the restore
	// shows that the restore registered them.
	UBFBuildingPlacementData* Placement = NewObject<UBFBuildingPlacementData>(Project());
	// RF_Transient is what sets this polyline apart: it is dropped by the restore, while Kept,
	// created without the flag, stays.
	UBFPolyLineData* Preview = MakePolyline(Placement, UBFGuidePolylineRole::StaticClass(), 2, RF_Transient);
	UBFPolyLineData* Kept = NewObject<UBFPolyLineData>(Placement);
	Placement->GetCanvasArray()->Add(Preview);
	Placement->GetCanvasArray()->Add(Kept);

	Placement->RestoreAfterHistoryStep(Project());
	EXPECT_EQ(Plain(Placement->GetCanvasArray()->GetAllItems()), Items{Kept});
	EXPECT_TRUE(Preview->IsBeingDeleted());
	EXPECT_EQ(Project()->FindObjectByGuid(Preview->GetObjectId()), nullptr);
	EXPECT_EQ(Project()->FindObjectByGuid(Kept->GetObjectId()), Kept) << "restored: registered again";
	EXPECT_EQ(Project()->FindObjectByGuid(Placement->GetObjectId()), Placement);
	EXPECT_TRUE(Kept->DeletionOverride.IsBound()) << "rebound to the focusable";
}

TEST_F(CanvasItems, HitTestsAskTheCanvasPolylinesWithTheSamePoint)
{
	UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Project());
	// With no items in the canvas there is nothing to hit.
	EXPECT_FALSE(Placement->ContainsPoint(FVector2D(0.5, 0.5)));
	Placement->GetCanvasArray()->Add(NewObject<UBFPolyLineData>(Placement));
	// The square answers for (0.5, 0.5) from second place in the array. At (1.5, 0.5) it misses,
	// and the placement must then answer false.
	Placement->GetCanvasArray()->Add(NewObject<UBFTestSquarePolyLine>(Placement));
	EXPECT_TRUE(Placement->ContainsPoint(FVector2D(0.5, 0.5)));
	EXPECT_FALSE(Placement->ContainsPoint(FVector2D(1.5, 0.5)));
}
}

TEST_F(CanvasItems, BinsInReferenceOrderListItemsAsAReferenceWalkFirstMeetsThem)
{
	// A reference walk of the key plan is the oracle; the bins, read in their order with each item
	// at its first place, must list the canvas items as it meets them.
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Project());
	// A reference to the live array, so both lambdas see the state after each step without being
	// built again.
	FBFCanvasArray& Array = KeyPlan->KeyplanItems;
	const auto WalkOrder = [KeyPlan]() {
		std::vector<UObject*> References;
		FReferenceFinder Finder(References);
		Finder.FindReferences(KeyPlan);
		Items Found;
		for (UObject* Reference : References)
		{
			// The walk also meets objects that are not canvas items, so they are filtered out by
			// class and membership. Repeats are not removed here, so the comparison relies on the
			// finder listing an object once.
			if (UBFBaseDataObject* Item = Cast<UBFBaseDataObject>(Reference); Item && KeyPlan->KeyplanItems.Contains(Item))
			{
				Found.push_back(Item);
			}
		}
		return Found;
	};
	const auto BinOrder = [&Array]() {
		Items Listed;
		for (const std::vector<TObjectPtr<UBFBaseDataObject>>* Bin : Array.GetBinsInReferenceOrder())
		{
			for (UBFBaseDataObject* Item : Plain(*Bin))
			{
				// An item can turn up again, in another bin or twice in the same one, as Measure
				// does after the second step. Only its first place counts.
				if (std::find(Listed.begin(), Listed.end(), Item) == Listed.end())
				{
					Listed.push_back(Item);
				}
			}
		}
		return Listed;
	};
	UBFPolyLineData* Guide = MakePolyline(Project(), UBFGuidePolylineRole::StaticClass(), 0);
	UBFPolyLineData* Measure = MakePolyline(Project(), UBFLengthMeasurePolylineRole::StaticClass(), 0);
	UBFPolyLineData* Bare = MakePolyline(Project(), nullptr, 0);
	UBFPolyLineData* Square = NewObject<UBFTestSquarePolyLine>(Project());
	// A level among the polylines adds a further class, so there are three class bins to put in
	// order.
	UBFLevelData* Level = NewObject<UBFLevelData>(Project());

	struct FStep
	{
		const char* Name;
		std::function<void()> Change;
	};
	// The steps build on one another in a single array. The first mixes three classes, the second
	// lists Measure twice, the fourth leaves the test square's bin without items, and the last
	// fills it again.
	const FStep Steps[] = {
		{"classes interleaved",
			[&]() {
				for (UBFBaseDataObject* Item : Items{Guide, Square, Measure, Level, Bare})
				{
					Array.Add(Item);
				}
			}},
		{"an item listed twice", [&]() { Array.Add(Measure); }},
		{"an item taken from the middle", [&]() { Array.Remove(Guide); }},
		{"a bin emptied", [&]() { Array.Remove(Square); }},
		{"items added again", [&]() {
			 Array.Add(Guide);
			 Array.Add(Square);
		 }},
	};
	for (const FStep& Step : Steps)
	{
		Step.Change();
		EXPECT_EQ(BinOrder(), WalkOrder()) << Step.Name;
		// Apart from the order, an item still listed must be found in the bin of its exact class.
		// The null check has to be an ASSERT because the bin is dereferenced right after it.
		for (UBFBaseDataObject* Item : Plain(Array.GetAllItems()))
		{
			const std::vector<TObjectPtr<UBFBaseDataObject>>* Bin = Array.FindClassBin(Item->GetClass());
			ASSERT_NE(Bin, nullptr) << Step.Name;
			EXPECT_NE(std::find(Bin->begin(), Bin->end(), Item), Bin->end()) << Step.Name;
		}
	}
}
