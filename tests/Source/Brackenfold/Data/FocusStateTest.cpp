#include "FocusStateTest.h"

#include "FocusTestFixture.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"

IMPLEMENT_CLASS(UFocusStateTestFocusable, "/Script/BrackenfoldTests") {}

namespace
{
	class FocusStateTest : public FocusTestFixture
	{
	};

	TEST_F(FocusStateTest, ObjectsAreTimedAgainstTheTipInTheFixedOrder)
	{
		UFocusStateTestFocusable* Middle = MakeRegistered<UFocusStateTestFocusable>(Project());
		UFocusStateTestFocusable* Tip = MakeRegistered<UFocusStateTestFocusable>(Project());
		UBFBaseDataObject* Below = MakeRegistered<UBFBaseDataObject>(Project());
		UBFBaseDataObject* Earlier = MakeRegistered<UBFBaseDataObject>(Project());
		UBFBaseDataObject* Later = MakeRegistered<UBFBaseDataObject>(Project());
		UBFBaseDataObject* Unrelated = MakeRegistered<UBFBaseDataObject>(Project());
		// OptionA is listed below the tip although it is also in the chain, and LevelsB[1] is
		// listed as a sibling although it is also below the root. With two states fitting each of
		// them, the table can show which check comes first.
		Tip->Below = {Below, OptionA};
		Tip->Siblings = {
			{Earlier, EBFFocusState::BeforeFocused}, {Later, EBFFocusState::AfterFocused}, {LevelsB[1], EBFFocusState::SiblingOfFocused}};
		Manager()->SetNewFocusChain(Project(), {OptionA, Middle, Tip});

		const struct
		{
			const char* Case;
			const UObject* Object;
			EBFFocusState Expected;
		} Cases[] = {
			{"the tip", Tip, EBFFocusState::ImmediatelyFocused},
			{"below the tip", Below, EBFFocusState::DescendantOfFocused},
			{"in the chain", Middle, EBFFocusState::AncestorOfFocused},
			{"in the chain and below the tip: below comes first", OptionA, EBFFocusState::DescendantOfFocused},
			{"a sibling before", Earlier, EBFFocusState::BeforeFocused},
			{"a sibling after", Later, EBFFocusState::AfterFocused},
			{"a sibling that is also below the root: the sibling comes first", LevelsB[1], EBFFocusState::SiblingOfFocused},
			{"below the root", LevelsB[0], EBFFocusState::RelatedToFocused},
			{"a placement below the root", PlacementB, EBFFocusState::RelatedToFocused},
			{"nothing to the chain", Unrelated, EBFFocusState::None},
			{"another option", OptionB, EBFFocusState::None},
			{"no object", nullptr, EBFFocusState::None},
			{"an object outside any project", NewObject<UBFBaseDataObject>(), EBFFocusState::None},
		};
		for (const auto& Row : Cases)
		{
			EXPECT_EQ(Chain().GetFocusState(Row.Object), Row.Expected) << Row.Case;
		}
		// Objects without a relation, a null object and one outside any project are ordinary
		// questions: they answer None without a report.
		EXPECT_TRUE(TakeReports().empty());
	}

	TEST_F(FocusStateTest, LevelsAndPlacementsAnswerForTheirBuildingsAndCanvas)
	{
		// Each row sets its own chain, since the answer depends on the tip. LevelsA[2] comes after
		// the tip when LevelsA[1] is focused, but is a descendant when the placement is.
		const struct
		{
			const char* Case;
			std::vector<UBFFocusableDataObject*> Focus;
			const UObject* Object;
			EBFFocusState Expected;
		} Cases[] = {
			{"the focused level", {OptionA, PlacementA, LevelsA[1]}, LevelsA[1], EBFFocusState::ImmediatelyFocused},
			{"its placement", {OptionA, PlacementA, LevelsA[1]}, PlacementA, EBFFocusState::AncestorOfFocused},
			{"its option", {OptionA, PlacementA, LevelsA[1]}, OptionA, EBFFocusState::AncestorOfFocused},
			{"the level below", {OptionA, PlacementA, LevelsA[1]}, LevelsA[0], EBFFocusState::BeforeFocused},
			{"the level above", {OptionA, PlacementA, LevelsA[1]}, LevelsA[2], EBFFocusState::AfterFocused},
			{"a level of another placement's building", {OptionA, PlacementA, LevelsA[1]}, LevelsB[1], EBFFocusState::RelatedToFocused},
			{"another placement of the option, against a placement tip", {OptionA, PlacementA}, PlacementB, EBFFocusState::SiblingOfFocused},
			{"a level of the focused placement's building", {OptionA, PlacementA}, LevelsA[2], EBFFocusState::DescendantOfFocused},
			{"the other option", {OptionA, PlacementA}, OptionB, EBFFocusState::None},
		};
		for (const auto& Row : Cases)
		{
			SCOPED_TRACE(Row.Case);
			Manager()->SetNewFocusChain(Project(), Row.Focus);
			EXPECT_EQ(Chain().GetFocusState(Row.Object), Row.Expected);
		}
		// Pinned as a number because the comparisons above use the enumerator's name and would
		// still pass if its value changed.
		EXPECT_EQ(static_cast<uint32>(EBFFocusState::SiblingOfFocused), 24u);
		EXPECT_TRUE(TakeReports().empty());
	}

	TEST_F(FocusStateTest, ATipThatDoesNotResolveIsReportedAndRelatesNothing)
	{
		TakeReports();
		// Appends an id that belongs to no object straight to the entries. The manager's calls
		// take objects, so they could not build such a chain.
		Chain().Entries.emplace_back(FGuid(7, 7, 7, 7));
		// The placement lies below the root and would normally have a relation, but without a tip
		// that resolves the answer is None.
		EXPECT_EQ(Chain().GetFocusState(PlacementA), EBFFocusState::None);
		const std::vector<std::string> Reports = TakeReports();
		ASSERT_EQ(Reports.size(), 1u);
		EXPECT_TRUE(Reports[0].ends_with(
			"Trying to get focus state for a focusable object, but the focus chain is returning no valid current focus."));
	}
}

namespace
{
	class FocusedBoundsTest : public FocusTestFixture
	{
	protected:
		// The site's perimeter as a square of the side with its first corner at the origin; its
		// placement on the first option's canvas is given a move by (5000, 0, 20).
		void PlaceSquareSite(double Side)
		{
			// A side of 0 asks for a polyline without nodes. The loop below runs over the nodes,
			// not the corners, so it then does nothing.
			Site->PerimeterData = MakePolyline(Site, UBFSitePolylineRole::StaticClass(), Side > 0.0 ? 4 : 0);
			const FVector2D Corners[] = {{0.0, 0.0}, {Side, 0.0}, {Side, Side}, {0.0, Side}};
			for (size_t Index = 0; Index < Site->PerimeterData->GetNodes().size(); ++Index)
			{
				Site->PerimeterData->GetNodes()[Index]->SetNodeCoords(Corners[Index]);
			}
			for (UBFSitePlacementData* SitePlacement : OptionA->Canvas->GetPlaceableDataOfType<UBFSitePlacementData>())
			{
				SitePlacement->SetTransform(FTransform(FVector(5000.0, 0.0, 20.0)));
			}
		}
	};

	// The first building stands on a key plan whose boundary is a square of the side from the origin
	// (no nodes for side 0); its placement is moved by (5000, 0).
	class FocusedBuildingBoundsTest : public FocusedBoundsTest
	{
	protected:
		void PlaceSquareBuilding(double Side)
		{
			UBFKeyPlanData* KeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), BuildingA, "Plan");
			BuildingA->AddKeyPlan(KeyPlan);
			std::vector<TObjectPtr<UBFNodeData>> Nodes;
			if (Side > 0.0)
			{
				for (const FVector2D& Corner : {FVector2D(0.0, 0.0), FVector2D(Side, 0.0), FVector2D(Side, Side), FVector2D(0.0, Side)})
				{
					// The boundary polyline is the node's outer, and the node is registered like
					// the fixture's other objects before it is handed over below.
					UBFNodeData* Node = MakeRegistered<UBFNodeData>(KeyPlan->GetBoundaryPolyline());
					Node->SetNodeCoords(Corner);
					Nodes.emplace_back(Node);
				}
			}
			// Called for side 0 as well, so that the boundary is set to an empty list and does not
			// depend on what a new key plan starts with.
			KeyPlan->GetBoundaryPolyline()->SetNodes(Nodes);
			// All levels of the building share the one key plan, so each floor has the same
			// outline and the expected box is a single square.
			for (UBFLevelData* Level : LevelsA)
			{
				Level->SetKeyPlan(KeyPlan, false);
			}
			PlacementA->SetTransform(FTransform(FVector(5000.0, 0.0, 0.0)));
			Manager()->SetNewFocusChain(Project(), {OptionA, PlacementA});
		}
	};

	TEST_F(FocusedBuildingBoundsTest, AFocusedPlacementIsFramedByItsBuildingsFacadesWhereItStands)
	{
		PlaceSquareBuilding(1000.0);
		FBox Box;
		ASSERT_TRUE(Chain().GetFocusedBounds(Project(), Box));
		// The outline runs from 0 to 1000 on both axes and the placement adds 5000 to X, which
		// gives 5000 to 6000 in X and leaves Y at 0 to 1000. Without the placement's transform, X
		// would start at 0.
		EXPECT_EQ(Box.Min.X, 5000.0);
		EXPECT_EQ(Box.Max.X, 6000.0);
		EXPECT_EQ(Box.Min.Y, 0.0);
		EXPECT_EQ(Box.Max.Y, 1000.0);
	}

	TEST_F(FocusedBuildingBoundsTest, BoundariesWithoutNodesFrameNothing)
	{
		PlaceSquareBuilding(0.0);
		FBox Box;
		EXPECT_FALSE(Chain().GetFocusedBounds(Project(), Box));
	}

	// A site placement answers the identity transform, so its site stays where it was drawn.
	TEST_F(FocusedBoundsTest, TheOptionInFocusIsFramedByItsSitesPerimeter)
	{
		PlaceSquareSite(1000.0);
		FBox Box;
		// No focus is set here: the fixture's starting chain already has option A as its tip.
		ASSERT_TRUE(Chain().GetFocusedBounds(Project(), Box));
		EXPECT_EQ(Box.Min, FVector(0.0, 0.0, 0.0));
		// The move by (5000, 0, 20) given to the site placement does not show: X ends at 1000 and
		// Z stays 0.
		EXPECT_EQ(Box.Max, FVector(1000.0, 1000.0, 0.0));
	}

	TEST_F(FocusedBoundsTest, APerimeterWithoutNodesFramesNothing)
	{
		PlaceSquareSite(0.0);
		FBox Box;
		EXPECT_FALSE(Chain().GetFocusedBounds(Project(), Box));
		// The box must stay invalid too, so that a caller looking at the box instead of the result
		// does not frame a point at the origin.
		EXPECT_FALSE(Box.IsValid);
	}
}
