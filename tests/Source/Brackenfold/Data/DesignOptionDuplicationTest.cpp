/*
 * Checks that duplicating a design option yields an independent copy. The tests place buildings on
 * OptionA, some with a key plan, call DuplicateDesignOption and compare the copy with its source:
 * names, buildings, key plans, drawing priorities and ids. Placements refer to buildings that
 * belong to the project, so a walk down from the option does not reach them; the helpers gather
 * the shown buildings and their inner objects separately.
 */
#include "FocusTestFixture.h"

#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFCalculatedBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"

#include <algorithm>

#include <set>
#include <string>

namespace
{
	class DesignOptionDuplicationTest : public FocusTestFixture
	{
	protected:
		// The data objects of the tree below and including the root.
		static std::vector<UBFBaseDataObject*> DataObjectsOf(UObject* Root)
		{
			std::vector<UObject*> Inners;
			// The nested search returns what lies below the root but not the root itself, which is
			// therefore added by hand.
			GetObjectsWithOuter(Root, Inners, /*bIncludeNestedObjects=*/true);
			Inners.push_back(Root);
			std::vector<UBFBaseDataObject*> Objects;
			for (UObject* Inner : Inners)
			{
				// A building's calculated figures are made by its building-area pipeline when that
				// first runs, which here only the copies' do.
				if (Cast<UBFCalculatedBuildingData>(Inner) != nullptr)
				{
					continue;
				}
				if (UBFBaseDataObject* Object = Cast<UBFBaseDataObject>(Inner))
				{
					Objects.push_back(Object);
				}
			}
			return Objects;
		}
		// The building's levels all show one new key plan holding its boundary and a structural bay.
		UBFKeyPlanData* GiveKeyPlan(UBFBuildingData* Building)
		{
			// CreateKeyPlan does not attach the plan to the building's list here; AddKeyPlan does
			// that, and the levels are pointed at it in the loop below.
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Plan");
			Building->AddKeyPlan(KeyPlan);
			UBFPolyLineData* Bay = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), true,
				{FVector2D(0, 0), FVector2D(100, 0), FVector2D(100, 100)});
			KeyPlan->KeyplanItems.Add(Bay);
			// Runs over a copy of the level list, so the loop does not depend on what SetKeyPlan
			// does to the building.
			for (UBFLevelData* Level : std::vector<TObjectPtr<UBFLevelData>>(Building->GetLevels()))
			{
				Level->SetKeyPlan(KeyPlan, false);
			}
			return KeyPlan;
		}
		// A set, so a building shown by several placements is counted once.
		static std::set<UBFBuildingData*> BuildingsShownBy(const UBFTopLevelDesignOptionData* Option)
		{
			std::set<UBFBuildingData*> Buildings;
			for (const UBFBuildingPlacementData* Placement : Option->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>())
			{
				Buildings.insert(Placement->BuildingDesign.Get());
			}
			return Buildings;
		}
	};

	TEST_F(DesignOptionDuplicationTest, CopiesAreNamedAfterTheirSource)
	{
		UBFTopLevelDesignOptionData* Copy = Project()->DuplicateDesignOption(OptionB);
		ASSERT_NE(Copy, nullptr);
		EXPECT_EQ(Copy->OptionName, "Copy of B");
		// The prefix is put before the source's name as it stands, so copying a copy repeats it.
		EXPECT_EQ(Project()->DuplicateDesignOption(Copy)->OptionName, "Copy of Copy of B");
		EXPECT_EQ(Project()->DesignOptions.back()->OptionName, "Copy of Copy of B");
		// A null source gives null and adds no option: two options from the fixture and two copies
		// make the 4 below.
		EXPECT_EQ(Project()->DuplicateDesignOption(nullptr), nullptr);
		EXPECT_EQ(Project()->DesignOptions.size(), 4u);
	}

	TEST_F(DesignOptionDuplicationTest, AnUnnamedOptionIsCountedAmongTheOptionsBeforeIt)
	{
		OptionB->MarkForDeletion();
		// Without a name of its own the option is called by a number. OptionA stays the same
		// source in both calls, yet the number goes from 1 to 2 as the first copy joins the list.
		OptionA->OptionName.clear();
		ASSERT_EQ(Project()->DesignOptions.size(), 1u);
		EXPECT_EQ(Project()->DuplicateDesignOption(OptionA)->OptionName, "Copy of Design Option 1");
		EXPECT_EQ(Project()->DuplicateDesignOption(OptionA)->OptionName, "Copy of Design Option 2");
	}

	TEST_F(DesignOptionDuplicationTest, EachBuildingIsCopiedOnceAndTheSourceKeepsItsOwn)
	{
		// OptionA now has three placements showing BuildingA, BuildingB and BuildingA again.
		UBFBuildingPlacementData* Again = Place(OptionA, BuildingA);
		(void)Again;
		const size_t BuildingsBefore = Project()->BuildingDesigns.size();

		UBFTopLevelDesignOptionData* Copy = Project()->DuplicateDesignOption(OptionA);

		// Three placements but two different buildings, so two copies are made and not three.
		EXPECT_EQ(Project()->BuildingDesigns.size(), BuildingsBefore + 2);
		const std::vector<UBFBuildingPlacementData*> Placements = Copy->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>();
		ASSERT_EQ(Placements.size(), 3u);
		EXPECT_EQ(Placements[0]->BuildingDesign, Placements[2]->BuildingDesign) << "both placements of one building show one copy";
		EXPECT_NE(Placements[0]->BuildingDesign, Placements[1]->BuildingDesign);
		// The source's placements must not have been switched over to the copied buildings.
		EXPECT_EQ(BuildingsShownBy(OptionA), (std::set<UBFBuildingData*>{BuildingA, BuildingB}));
		for (const UBFBuildingPlacementData* Placement : Placements)
		{
			EXPECT_FALSE(BuildingsShownBy(OptionA).contains(Placement->BuildingDesign.Get()));
			// Copied buildings belong to the project, as buildings do, and not to the copied
			// option.
			EXPECT_EQ(Placement->BuildingDesign->GetOuter(), Project());
			EXPECT_GT(Placement->BuildingDesign->CreationTime, 0u);
			EXPECT_EQ(Placement->BuildingDesign->GetLevels().size(), 3u);
		}
	}

	TEST_F(DesignOptionDuplicationTest, ABuildingsKeyPlansAreCopiedWithNewAssembliesAndDrawnOnTop)
	{
		UBFKeyPlanData* Source = GiveKeyPlan(BuildingA);
		// Starts from the unassigned value, so the loop ends with the highest priority found among
		// the source's polylines.
		int32 HighestSourcePriority = UBFPolyLineData::UnassignedPriority;
		std::set<std::string> SourceAssemblies;
		for (const TObjectPtr<UBFBaseDataObject>& Item : Source->KeyplanItems.GetAllItems())
		{
			const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
			HighestSourcePriority = std::max(HighestSourcePriority, Polyline->GetPriority());
			if (const auto* Bay = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()))
			{
				SourceAssemblies.insert(Bay->GetAssembly().InstanceId.ToString());
			}
		}
		// Guards the later check: with an empty set no copied assembly could be found in it, and
		// the test would pass without proving anything.
		ASSERT_EQ(SourceAssemblies.size(), 1u);

		UBFTopLevelDesignOptionData* Copy = Project()->DuplicateDesignOption(OptionA);

		// The copy keeps the order of placements, so the first one shows the copy of BuildingA,
		// which has the key plan.
		UBFBuildingData* CopiedBuilding = Copy->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>()[0]->BuildingDesign;
		ASSERT_EQ(CopiedBuilding->GetKeyPlans().size(), 1u);
		UBFKeyPlanData* CopiedKeyPlan = CopiedBuilding->GetKeyPlans()[0];
		EXPECT_NE(CopiedKeyPlan, Source);
		EXPECT_EQ(CopiedKeyPlan->GetOuter(), CopiedBuilding);
		for (UBFLevelData* Level : CopiedBuilding->GetLevels())
		{
			EXPECT_EQ(Level->KeyPlan, CopiedKeyPlan) << "the copied levels show the copied key plan";
		}
		ASSERT_EQ(CopiedKeyPlan->KeyplanItems.Num(), Source->KeyplanItems.Num()) << "each item copied once";
		for (const TObjectPtr<UBFBaseDataObject>& Item : CopiedKeyPlan->KeyplanItems.GetAllItems())
		{
			const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
			ASSERT_NE(Polyline, nullptr);
			EXPECT_EQ(Polyline->GetOuter(), CopiedKeyPlan);
			// Being above the highest source priority puts a copied polyline above all of the
			// source's, not just above its own original.
			EXPECT_GT(Polyline->GetPriority(), HighestSourcePriority) << "copied polylines are drawn above the source's";
			if (const auto* Bay = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()))
			{
				EXPECT_FALSE(SourceAssemblies.contains(Bay->GetAssembly().InstanceId.ToString())) << "a new assembly instance";
			}
		}
		EXPECT_EQ(BuildingA->GetKeyPlans().size(), 1u);
		EXPECT_EQ(LevelsA[0]->KeyPlan, Source) << "the source keeps its own";
	}

	TEST_F(DesignOptionDuplicationTest, EveryCopiedObjectHasAnIdentityOfItsOwnThatFindsIt)
	{
		// Adds a key plan with its items, so that the comparison of ids covers them too.
		GiveKeyPlan(BuildingA);
		std::set<std::string> SourceIds;
		std::vector<UBFBaseDataObject*> Sources = DataObjectsOf(OptionA);
		// The buildings are walked one by one because their outer is the project and not the
		// option.
		for (UBFBuildingData* Building : {BuildingA, BuildingB})
		{
			const std::vector<UBFBaseDataObject*> Inside = DataObjectsOf(Building);
			Sources.insert(Sources.end(), Inside.begin(), Inside.end());
		}
		for (const UBFBaseDataObject* Source : Sources)
		{
			SourceIds.insert(Source->GetObjectId().ToString());
		}

		UBFTopLevelDesignOptionData* Copy = Project()->DuplicateDesignOption(OptionA);

		std::vector<UBFBaseDataObject*> Copies = DataObjectsOf(Copy);
		for (UBFBuildingData* Building : BuildingsShownBy(Copy))
		{
			const std::vector<UBFBaseDataObject*> Inside = DataObjectsOf(Building);
			Copies.insert(Copies.end(), Inside.begin(), Inside.end());
		}
		// Equal counts show that nothing was left out or copied twice; the checks per object below
		// could not notice a missing copy.
		ASSERT_EQ(Copies.size(), Sources.size());
		for (const UBFBaseDataObject* Object : Copies)
		{
			EXPECT_FALSE(SourceIds.contains(Object->GetObjectId().ToString())) << Object->GetClass()->GetName();
			// A new id is not enough: the project must also lead from that id to this very object.
			EXPECT_EQ(Project()->FindObjectByGuid(Object->GetObjectId()), Object) << Object->GetClass()->GetName();
		}
		for (const UBFBaseDataObject* Source : Sources)
		{
			EXPECT_EQ(Project()->FindObjectByGuid(Source->GetObjectId()), Source) << "the source stays what its id finds";
		}

		// A focus chain into the copy resolves to the copy.
		const std::vector<UBFBuildingPlacementData*> Placements = Copy->Canvas->GetPlaceableDataOfType<UBFBuildingPlacementData>();
		// Option, placement and second level; the building between the last two is not part of the
		// chain. Resolving the stored ids must return the copied objects and not their sources.
		Manager()->SetNewFocusChain(Project(), {Copy, Placements[0], Placements[0]->BuildingDesign->GetLevels()[1]});
		const std::vector<UBFBaseDataObject*> Focused = Chain().GetFocusables(Project());
		EXPECT_EQ(Focused, (std::vector<UBFBaseDataObject*>{Copy, Placements[0], Placements[0]->BuildingDesign->GetLevels()[1]}));
	}
}
