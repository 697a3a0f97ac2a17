/*
 * Exercises the panelization angles a deck region derives from its outer loop and the snapping of
 * its direction onto one of them. The fixture builds the chain of owner, project, building, key
 * plan and region, then subscribes to region changes so that NumChanges tells how often a snap was
 * published. Tests write the outer loop straight into the region, ask for the options in degrees,
 * and snap where the resulting index, direction or count matters.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <vector>

namespace
{
// A deck region of a key plan in a project under a rooted data owner, with a subscription that
// counts the changes of deck regions.
class DeckRegionOptions : public ::testing::Test
{
protected:
	DeckRegionOptions()
	{
		Owner->AddToRoot();
		Owner->InitializeComponent();
		Owner->ProjectData = Project;
		// The broker hears the objects it reaches from the project: building, key plan, region.
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		Project->BuildingDesigns.emplace_back(Building);
		UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Building);
		Building->AddKeyPlan(KeyPlan);
		Region = NewObject<UBFDeckRegion>(KeyPlan);
		KeyPlan->DeckRegions.emplace_back(Region);
		// The list names the base type explicitly because the three pointers have different types
		// and none could be deduced.
		for (UBFBaseDataObject* Object : std::initializer_list<UBFBaseDataObject*>{Building, KeyPlan, Region})
		{
			Object->RegisterAsNewObject();
		}
		Owner->Broker->Subscribe(Project, FGuid(0xDEC0u, 1u, 2u, 3u))
			.WithFilter()
			.WithClassFilter<UBFDeckRegion>()
			.OnChangeTypes(0xFFFF)
			.SetDeferToEventEnd(false)
			.SetCallback([this](UBFBaseDataObject*) { ++NumChanges; })
			.Done();
		// Comes last, once the objects are linked and registered and the subscription exists, so
		// that later changes can reach the callback.
		Owner->Broker->RequestSnapshotUpdate();
	}

	~DeckRegionOptions() override
	{
		// Shut down while the owner is still rooted; only then is it released to the collector.
		Owner->UninitializeComponent();
		Owner->RemoveFromRoot();
	}

	void SetOuterLoop(std::vector<FVector2D> Points)
	{
		FBFEdgeLoop Loop;
		Loop.Points = std::move(Points);
		// Replaces whatever loops there were with this single one. The direct write is not counted
		// in NumChanges.
		Region->EdgeLoops.assign(1, Loop);
	}

	FBFScopedFeatureFlags Flags;
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	UBFProjectData* Project = NewObject<UBFProjectData>(Owner);
	UBFDeckRegion* Region = nullptr;
	int32 NumChanges = 0;
};

TEST_F(DeckRegionOptions, ARectangleOffersOnlyTheAxisAngles)
{
	SetOuterLoop({{0.0, 0.0}, {400.0, 0.0}, {400.0, 300.0}, {0.0, 300.0}});
	const std::vector<float> Options = Region->GetPanelizationOptions();
	ASSERT_FALSE(Options.empty());
	EXPECT_TRUE(std::is_sorted(Options.begin(), Options.end()));
	for (float Option : Options)
	{
		// The remainder is the distance to the nearest multiple of 90, so -90 and 180 both give 0.
		EXPECT_NEAR(std::remainder(Option, 90.0f), 0.0f, 1e-4f) << Option;
	}
	for (float Axis : {-90.0f, 0.0f, 90.0f})
	{
		EXPECT_EQ(std::count(Options.begin(), Options.end(), Axis), 1) << Axis;
	}
	// 180 and -180 name the same direction, so either one satisfies the test.
	EXPECT_TRUE(std::count(Options.begin(), Options.end(), 180.0f) + std::count(Options.begin(), Options.end(), -180.0f) >= 1);
}

TEST_F(DeckRegionOptions, AnOutlineAtAnAngleOffersItsOwnEdgeAngles)
{
	// A square turned by 30 degrees: its edges lie at -30, 60, 150 and -120 degrees.
	const double Radians = 30.0 * std::acos(-1.0) / 180.0;
	const FVector2D U(std::cos(Radians), std::sin(Radians));
	// U turned by a quarter, so the four corners form a square with sides of 500.
	const FVector2D V(-U.Y, U.X);
	SetOuterLoop({FVector2D(0.0, 0.0), U * 500.0, U * 500.0 + V * 500.0, V * 500.0});
	const std::vector<float> Options = Region->GetPanelizationOptions();
	// Options run against the mathematical sense: the edge along U, at +30 degrees, appears as
	// -30.
	for (float Expected : {-120.0f, -30.0f, 60.0f, 150.0f})
	{
		EXPECT_TRUE(std::any_of(Options.begin(), Options.end(), [&](float Option) { return std::abs(Option - Expected) < 1e-3f; })) << Expected;
	}
	for (float Option : Options)
	{
		EXPECT_NEAR(std::remainder(Option + 30.0f, 90.0f), 0.0f, 1e-3f) << Option;
	}
}

TEST_F(DeckRegionOptions, ANewRegionSnapsOntoNinetyDegreesAndPublishesOnce)
{
	SetOuterLoop({{0.0, 0.0}, {400.0, 0.0}, {400.0, 300.0}, {0.0, 300.0}});
	Region->SnapPanelizationDirection();
	const std::vector<float> Options = Region->GetPanelizationOptions();
	// Asserted before the index is used, since -1 would become a huge subscript after the cast.
	ASSERT_GE(Region->PanelizationIndex, 0);
	EXPECT_EQ(Options[static_cast<std::size_t>(Region->PanelizationIndex)], 90.0f);
	// Near 90 degrees a small rounding error in the angle shifts the cosine by about as much but
	// the sine only by its square, hence the looser tolerance for X.
	EXPECT_NEAR(Region->PanelizationDirection.X, 0.0, 1e-6);
	EXPECT_NEAR(Region->PanelizationDirection.Y, -1.0, 1e-12);
	EXPECT_EQ(NumChanges, 1);

	const FVector2D Snapped = Region->PanelizationDirection;
	// Snapping again finds the direction already in place: nothing moves and nothing more is
	// published.
	Region->SnapPanelizationDirection();
	EXPECT_EQ(Region->PanelizationDirection, Snapped);
	EXPECT_EQ(NumChanges, 1);
}

TEST_F(DeckRegionOptions, ARegionWithoutLoopsHasNoOptionAndTurnsToPlusX)
{
	EXPECT_TRUE(Region->GetPanelizationOptions().empty());
	Region->SnapPanelizationDirection();
	EXPECT_EQ(Region->PanelizationIndex, -1);
	EXPECT_EQ(Region->PanelizationDirection.X, 1.0);
	EXPECT_EQ(Region->PanelizationDirection.Y, 0.0);
	// The comparison with 0.0 accepts either zero; the sign bit pins down that Y is -0.0, as
	// negating a sine of zero gives.
	EXPECT_TRUE(std::signbit(Region->PanelizationDirection.Y));
	EXPECT_EQ(NumChanges, 1);

	// An outer loop without points offers nothing either.
	Region->EdgeLoops.emplace_back();
	EXPECT_TRUE(Region->GetPanelizationOptions().empty());
}
}
