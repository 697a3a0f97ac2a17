#include "Source/Brackenfold/Actors/BFRepresentationVisibilityFilter.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const FGuid Option(1, 0, 0, 1);
const FGuid OtherOption(2, 0, 0, 2);
const FGuid Building(3, 0, 0, 3);
const FGuid FocusedLevel(4, 0, 0, 4);
const FGuid UpperLevel(5, 0, 0, 5);
const FBFProductInstanceKey Hovered{FGuid(9, 9, 9, 9), UpperLevel};

FBFVisibilityState StateFocusedOn(const std::vector<FGuid>& Chain)
{
	FBFVisibilityState State;
	for (const FGuid& Guid : Chain)
	{
		State.FocusChain.Entries.emplace_back(Guid);
	}
	return State;
}

FBFRepresentationStyle Product(std::optional<int32> Level, std::vector<FGuid> Levels, std::optional<FGuid> DesignOption = Option)
{
	FBFRepresentationStyle Style;
	Style.LevelIndex = Level;
	Style.LevelIds = std::move(Levels);
	Style.DesignOptionId = DesignOption;
	Style.Role = EBFStructuralRole::Column;
	return Style;
}
}

TEST(RepresentationVisibilityFilter, TheLevelFilterHidesWhatLiesAboveTheFocusedLevelUnlessItIsHoveredOrSelected)
{
	const FBFRepresentationVisibilityFilter Level(/*bInLevelFilter=*/true, TSet<FBFProductInstanceKey>{Hovered});
	const FBFRepresentationVisibilityFilter Placement(/*bInLevelFilter=*/false, TSet<FBFProductInstanceKey>{Hovered});
	const FBFVisibilityState State = StateFocusedOn({Option, Building, FocusedLevel});
	FBFRepresentationStyle HoveredAbove = Product(2, {UpperLevel});
	HoveredAbove.ProductInstanceKey = Hovered;
	FBFRepresentationStyle HiddenLayer = Product(0, {FocusedLevel});
	HiddenLayer.Role = EBFStructuralRole::BeamToBeamConnector;
	FBFVisibilityState NoConnections = State;
	NoConnections.Layers.GetLayer(EBFVisibilityLayerName::StructuralConnection)->bVisible = false;
	FBFRepresentationStyle HiddenLayerHovered = HiddenLayer;
	HiddenLayerHovered.ProductInstanceKey = Hovered;
	FBFRepresentationStyle HoveredElsewhere = HoveredAbove;
	HoveredElsewhere.DesignOptionId = OtherOption;

	struct FCase
	{
		const char* Name;
		const FBFRepresentationVisibilityFilter& Filter;
		const FBFVisibilityState& State;
		FBFRepresentationStyle Descriptor;
		bool bShown;
	};
	const std::vector<FCase> Cases = {
		{"below the focused level", Level, State, Product(0, {FocusedLevel}), true},
		{"on the focused level", Level, State, Product(1, {FocusedLevel}), true},
		{"above the focused level", Level, State, Product(2, {UpperLevel}), false},
		{"above, reaching the focused level", Level, State, Product(2, {UpperLevel, FocusedLevel}), true},
		{"above, hovered", Level, State, HoveredAbove, true},
		{"above, with the placement focused", Placement, State, Product(2, {UpperLevel}), true},
		{"no level index", Level, State, Product(std::nullopt, {}), true},
		{"another design option", Placement, State, Product(0, {FocusedLevel}, OtherOption), false},
		{"another design option, hovered", Placement, State, HoveredElsewhere, false},
		{"no design option", Placement, State, Product(0, {}, std::nullopt), true},
		{"on a hidden layer", Placement, NoConnections, HiddenLayer, false},
		{"on a hidden layer, hovered", Placement, NoConnections, HiddenLayerHovered, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const std::optional<int32> FocusedIndex = Case.Filter.bLevelFilter ? std::optional<int32>(1) : std::nullopt;
		EXPECT_EQ(Case.Filter.Evaluate(0.0, FocusedIndex, Case.State, Case.Descriptor), Case.bShown);
	}
}

TEST(RepresentationVisibilityFilter, RolesAnswerToTheirLayers)
{
	struct FCase
	{
		EBFStructuralRole Role;
		EBFVisibilityLayerName Layer;
	};
	for (const FCase& Case : std::vector<FCase>{
			 {EBFStructuralRole::Column, EBFVisibilityLayerName::StructuralSkeleton},
			 {EBFStructuralRole::SecondaryBeam, EBFVisibilityLayerName::StructuralSkeleton},
			 {EBFStructuralRole::StructuralTopping, EBFVisibilityLayerName::StructuralSlab},
			 {EBFStructuralRole::NonStructuralTopping, EBFVisibilityLayerName::NonstructuralHorizontalAssemblyElements},
			 {EBFStructuralRole::StructuralWall, EBFVisibilityLayerName::StructuralWalls},
			 {EBFStructuralRole::Wall, EBFVisibilityLayerName::NonstructuralWallFinishes},
			 {EBFStructuralRole::PanelSplineMinorAxisConnector, EBFVisibilityLayerName::StructuralConnection},
			 {EBFStructuralRole::WallToWallConnector, EBFVisibilityLayerName::StructuralConnection},
			 {EBFStructuralRole::Undefined, EBFVisibilityLayerName::Undefined},
		 })
	{
		EXPECT_EQ(FBFRepresentationVisibilityFilter::GetLayerOfRole(Case.Role), Case.Layer) << static_cast<int>(Case.Role);
	}
}
