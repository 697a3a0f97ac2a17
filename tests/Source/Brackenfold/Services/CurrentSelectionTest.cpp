// The current selection from the shared document: resolving the page's keys against the project,
// the focus they need, product keys, and writing an empty selection back.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFCurrentSelection.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class CurrentSelection : public FBFModelTestFixture
{
protected:
	// Puts two boundaries in place, one on the key plan of each of the first two levels, and
	// focuses the first level. In the tests below, keys of SharedBoundary therefore fit the focus
	// and keys of GroundBoundary do not.
	CurrentSelection()
	{
		BFDataSample::MakeScriptedProject(*Project());
		Option = Project()->DesignOptions.front();
		Building = Project()->BuildingDesigns.front();
		Placement = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		const auto& Levels = Building->GetLevels();
		First = Levels[0];
		Second = Levels[1];
		SharedBoundary = AddBoundary(First->KeyPlan);
		GroundBoundary = AddBoundary(Second->KeyPlan);
		Current = Project()->AppState->CurrentSelection;
		FocusOn({Option, Placement, First});
		// Throws away what the setup queued, so a test that looks at the outgoing changes sees its
		// own.
		Owner()->TakeOutgoingChanges();
	}

	UBFPolyLineData* AddBoundary(UBFKeyPlanData* KeyPlan)
	{
		UBFPolyLineData* Boundary = MakePolyline(KeyPlan, UBFBoundaryPolylineRole::StaticClass(), 3);
		KeyPlan->KeyplanItems.Add(Boundary);
		return Boundary;
	}

	void FocusOn(std::vector<UBFFocusableDataObject*> Focusables)
	{
		Owner()->GetFocusManager()->SetNewFocusChain(Project(), std::move(Focusables));
	}

	// Reads the chain back as objects, outermost first, in the same order that FocusOn takes them.
	std::vector<UBFBaseDataObject*> Focused() const { return Owner()->GetFocusManager()->GetFocusChain(Project()).GetFocusables(Project()); }

	// A part left out stays a zero id, so a key with just a main object stands for the whole
	// object.
	static std::shared_ptr<BFSchema::selectionKey> DocumentKey(const FGuid& Main, const FGuid& Sub1 = FGuid(), const FGuid& Sub2 = FGuid())
	{
		auto Key = BFSchema::selectionKey::Create();
		Key->MainObject = Main;
		Key->SubObject1 = Sub1;
		Key->SubObject2 = Sub2;
		return Key;
	}

	// The document carries ids where the application's key holds pointers, so each part is turned
	// into its object's id.
	static std::shared_ptr<BFSchema::selectionKey> DocumentKey(const FBFSelectionKey& Key)
	{
		return DocumentKey(UBFBaseDataObject::GetObjectIdSafe(Key.MainObject), UBFBaseDataObject::GetObjectIdSafe(Key.SubObject1),
			UBFBaseDataObject::GetObjectIdSafe(Key.SubObject2));
	}

	// A product instance is named together with its level, and each reference carries the name of
	// its schema type beside the id.
	static std::shared_ptr<BFSchema::productInstanceKey> ProductKey(const FGuid& Instance, const FGuid& Level)
	{
		auto Key = BFSchema::productInstanceKey::Create();
		Key->Instance = FBFSchemaWeakRef(Instance, "productInstance");
		Key->Level = FBFSchemaWeakRef(Level, "level");
		return Key;
	}

	UBFSelectionData* Selection() const { return Owner()->GetSelectionData(); }

	UBFTopLevelDesignOptionData* Option = nullptr;
	UBFBuildingData* Building = nullptr;
	UBFBuildingPlacementData* Placement = nullptr;
	UBFLevelData* First = nullptr;
	UBFLevelData* Second = nullptr;
	UBFPolyLineData* SharedBoundary = nullptr;
	UBFPolyLineData* GroundBoundary = nullptr;
	UBFCurrentSelection* Current = nullptr;
};
}

TEST_F(CurrentSelection, OnlyDeletedObjectsClearTheSelectionAndWriteItBack)
{
	// Something is selected first, as otherwise an empty selection at the end would prove nothing.
	Selection()->SetObjectsSelected({SharedBoundary->GetSegmentKey(0, 1)});
	auto State = BFSchema::selectionState::Create();
	// A new id belongs to no object in the project, just like the id of something deleted. The
	// product key below names a real level but an instance that does not exist, so neither key
	// resolves.
	State->SelectedDrivers.push_back(DocumentKey(FGuid::NewGuid()));
	State->SelectedProductInstances.push_back(ProductKey(FGuid::NewGuid(), First->GetObjectId()));
	Current->UpdateFromCrdt(State, {});
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 0);
	const std::vector<FBFCrdtChangePath> Queued = Owner()->TakeOutgoingChanges();
	// One change is queued, so the document gets the emptied selection instead of keeping keys
	// that name nothing.
	ASSERT_EQ(Queued.size(), 1u);
	EXPECT_EQ(Queued[0].Segments.back().Key, std::optional<std::string>("currentSelection"));
	EXPECT_TRUE(Queued[0].Resolvers.back()(Project()));
	// The change holds a function that makes the document object when called, so calling it shows
	// what would be sent.
	const auto Written = Queued[0].Writers.back()();
	ASSERT_NE(Written, nullptr);
	EXPECT_EQ(Written->GetTypeId(), BFSchema::selectionState::StaticTypeId);
}

TEST_F(CurrentSelection, AKeyThatFitsNoFocusMovesTheFocusToItsOwn)
{
	// The focus stops at the placement, with no level, so the key of a boundary on the second
	// level does not fit it.
	FocusOn({Option, Placement});
	auto State = BFSchema::selectionState::Create();
	State->SelectedDrivers.push_back(DocumentKey(GroundBoundary->GetSegmentKey(0, 1)));
	Current->ApplyCrdtSelection(*State);
	// The chain keeps its option and placement and gains the level that the key needs.
	EXPECT_EQ(Focused(), (std::vector<UBFBaseDataObject*>{Option, Placement, Second}));
	const std::vector<FBFSelectionKey> Selected = Selection()->GetSelectedKeys();
	ASSERT_EQ(Selected.size(), 1u);
	EXPECT_EQ(Selected[0].MainObject, GroundBoundary->GetSegmentKey(0, 1).MainObject);
	// A selection that came from the document is not queued to go back, which would only echo it.
	EXPECT_TRUE(Owner()->TakeOutgoingChanges().empty());
}

TEST_F(CurrentSelection, AKeyThatFitsKeepsTheFocusAndOnlyFittingKeysAreSelected)
{
	auto State = BFSchema::selectionState::Create();
	// The key that does not fit comes first on purpose. Since the second one fits the focus on the
	// first level, the focus stays and this one is dropped, so the order of the keys does not
	// decide.
	State->SelectedDrivers.push_back(DocumentKey(GroundBoundary->GetSegmentKey(0, 1)));
	State->SelectedDrivers.push_back(DocumentKey(SharedBoundary->GetSegmentKey(1, 2)));
	Current->ApplyCrdtSelection(*State);
	EXPECT_EQ(Focused(), (std::vector<UBFBaseDataObject*>{Option, Placement, First}));
	const std::vector<FBFSelectionKey> Selected = Selection()->GetSelectedKeys();
	ASSERT_EQ(Selected.size(), 1u);
	EXPECT_TRUE(Selected[0] == SharedBoundary->GetSegmentKey(1, 2));
}

TEST_F(CurrentSelection, AWholeObjectKeyIsSelectedWhateverTheFocus)
{
	auto State = BFSchema::selectionState::Create();
	// The building itself is not in the focus chain, yet its key is selected and the focus does
	// not move. Compare the boundary segments above, which do depend on the focus.
	State->SelectedDrivers.push_back(DocumentKey(Building->GetObjectId()));
	Current->ApplyCrdtSelection(*State);
	EXPECT_EQ(Focused(), (std::vector<UBFBaseDataObject*>{Option, Placement, First}));
	const std::vector<FBFSelectionKey> Selected = Selection()->GetSelectedKeys();
	ASSERT_EQ(Selected.size(), 1u);
	EXPECT_EQ(Selected[0].MainObject, Building);
}

TEST_F(CurrentSelection, ProductKeysResolveThroughTheirLevelsCalculatedPlan)
{
	// Takes an id that really occurs in the first level's calculated plan, so the keys below
	// differ in whether their level can resolve it.
	const FGuid Instance = First->CalculatedStructuralPlan->Instances.GetOrderedStructIds().front();
	auto State = BFSchema::selectionState::Create();
	State->SelectedProductInstances.push_back(ProductKey(Instance, First->GetObjectId()));
	// The second level has no calculated plan; a zero id names nothing.
	State->SelectedProductInstances.push_back(ProductKey(Instance, Second->GetObjectId()));
	// The level is a real one here, so the zero instance id alone is the reason why nothing is
	// hovered.
	State->HoveredProductInstances.push_back(ProductKey(FGuid(), First->GetObjectId()));
	Current->ApplyCrdtSelection(*State);
	const TSet<FBFProductInstanceKey> Selected = Selection()->GetSelectedProductKeys();
	// Of the two selected keys just the one on the first level resolves. The other has the same
	// instance id, which shows that the lookup goes through the level named in the key.
	ASSERT_EQ(Selected.Num(), 1);
	EXPECT_EQ(Selected.begin()->InstanceId, Instance);
	EXPECT_EQ(Selected.begin()->LevelId, First->GetObjectId());
	EXPECT_EQ(Selection()->GetHoveredProductKeys().Num(), 0);
	EXPECT_TRUE(Owner()->TakeOutgoingChanges().empty());
}

TEST_F(CurrentSelection, HoveredDriversNeverChangeTheHover)
{
	auto State = BFSchema::selectionState::Create();
	// This key is valid and fits the focus, and it would be selected if it stood among the
	// selected drivers. As a hovered driver it is left out.
	State->HoveredDrivers.push_back(DocumentKey(SharedBoundary->GetSegmentKey(0, 1)));
	State->SelectedDrivers.push_back(DocumentKey(Building->GetObjectId()));
	Current->ApplyCrdtSelection(*State);
	FBFSelectionKey Hovered;
	// False means that no key is hovered; the argument is there just to receive one.
	EXPECT_FALSE(Selection()->GetFirstHoveredKey(Hovered));
}
