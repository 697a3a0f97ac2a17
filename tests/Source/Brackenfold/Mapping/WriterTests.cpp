// The writers of data objects into schema objects: what each field becomes, which entries are
// written only when they apply, and that every nested object keeps its id from write to write.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Core/Hash/Crc.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFSchemaUtils.h"
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Utils/BFBuildInfo.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using P = EBFStructuralParameter;

// Each test starts from a newly scripted sample project. The accessors below rely on the order in
// which the sample adds its items, so a change to that order breaks tests that never mention it.
class Writers : public FBFModelTestFixture
{
protected:
	Writers() { BFDataSample::MakeScriptedProject(*Project()); }

	UBFBuildingData* Building() const { return Project()->BuildingDesigns.front(); }
	UBFKeyPlanData* SharedKeyPlan() const { return Building()->GetKeyPlans().front(); }
	// The first canvas item of the shared key plan is the space and the second is the bay. The
	// cast gives null if the sample puts something else there.
	UBFPolyLineData* SpacePolyline() const { return Cast<UBFPolyLineData>(SharedKeyPlan()->KeyplanItems.GetAllItems()[0].Get()); }
	UBFPolyLineData* BayPolyline() const { return Cast<UBFPolyLineData>(SharedKeyPlan()->KeyplanItems.GetAllItems()[1].Get()); }
	UBFStructuralBayPolylineRole* Bay() const { return Cast<UBFStructuralBayPolylineRole>(BayPolyline()->GetRoleComponent()); }
};

// Gives null in three cases: no entry, a null entry, or an entry of another schema type. The type
// id is compared before the static cast, which checks nothing itself.
template <typename T>
std::shared_ptr<T> Entry(const FBFSchemaParameterMap& Properties, P Parameter)
{
	const std::shared_ptr<FBFSchemaObject>* Found = Properties.Find(Parameter);
	return Found != nullptr && *Found != nullptr && (*Found)->GetTypeId() == T::StaticTypeId ? std::static_pointer_cast<T>(*Found) : nullptr;
}

// Tells whether an entry was written at all, whatever its type. Tests for absence need this,
// because Entry also gives null for an entry of the wrong type.
bool Has(const FBFSchemaParameterMap& Properties, P Parameter)
{
	return Properties.Find(Parameter) != nullptr;
}
}

TEST_F(Writers, ASpacePolylineIsASpaceWithoutOrientationAndKeepsItsPlaceholderAssembly)
{
	const auto First = SpacePolyline()->WriteCrdtObject();
	// The polyline is not changed between the two writes, so any id that differs would have been
	// made up during writing.
	const auto Second = SpacePolyline()->WriteCrdtObject();
	EXPECT_EQ(First->Id, SpacePolyline()->GetObjectId());
	EXPECT_EQ(First->Role, BFSchema::EPolylineRole::Space);
	// Pins the number behind the role as well as its name, so reordering the enum shows up here.
	EXPECT_EQ(static_cast<int32>(First->Role), 3);
	// A space has no orientation, and -1 stands for that; 0 would be a usable index.
	EXPECT_EQ(First->PointOrientationIndex, -1);
	EXPECT_TRUE(First->bIsClosed);
	ASSERT_EQ(First->Nodes.size(), 4u);
	EXPECT_EQ(First->Nodes[1]->Id, SpacePolyline()->GetNodes()[1]->GetObjectId());
	EXPECT_EQ(First->Nodes[1]->Coords, FVector2D(90.0, 0.0));
	// Derived, not drawn anew: the placeholder assembly is the same object on every write.
	EXPECT_EQ(First->Assembly->Id, Second->Assembly->Id);
	EXPECT_EQ(First->Overlay, nullptr);
}

TEST_F(Writers, ABayWritesItsOrientationHeadingAndAssembly)
{
	const auto Polyline = BayPolyline()->WriteCrdtObject();
	EXPECT_EQ(Polyline->Role, BFSchema::EPolylineRole::Bay);
	EXPECT_EQ(Polyline->PointOrientationIndex, 1);
	EXPECT_EQ(Polyline->PointHeading, FVector2D(1.0, 0.0));
	// Two different ids are at work: the instance id becomes the id of the schema object, while
	// the assembly id is kept as the original it came from. Swapping them would make the two
	// expectations fail.
	EXPECT_EQ(Polyline->Assembly->Id, Bay()->GetAssembly().InstanceId);
	EXPECT_EQ(Polyline->Assembly->OriginalAssemblyId, Bay()->GetAssembly().AssemblyId);
	ASSERT_EQ(Polyline->Assembly->Products.size(), 2u);
	// The products keep their order, column first and primary beam second. Other tests derive
	// record ids from these positions.
	EXPECT_EQ(Polyline->Assembly->Products[1]->Role, BFSchema::EStructuralRole::PrimaryBeam);
	EXPECT_EQ(Polyline->Assembly->Products[0]->Role, BFSchema::EStructuralRole::Column);
}

TEST_F(Writers, FramingTypeEntries)
{
	const struct
	{
		// An undefined framing type has no schema name, so its expected text is null and the entry
		// must be missing altogether.
		EBFFramingType FramingType;
		const char* Expected;
	} Cases[] = {{EBFFramingType::Undefined, nullptr}, {EBFFramingType::Platform, "platform"}, {EBFFramingType::Continuous, "continuous"}};
	for (const auto& Case : Cases)
	{
		FBFProductAssembly Assembly;
		Assembly.FramingType = Case.FramingType;
		const auto Written = FBFCrdtMapping::WriteProductAssembly(Assembly);
		const auto Framing = Entry<BFSchema::properties::enum_>(Written->Properties, P::FramingType);
		if (Case.Expected == nullptr)
		{
			EXPECT_FALSE(Has(Written->Properties, P::FramingType));
			continue;
		}
		ASSERT_NE(Framing, nullptr) << Case.Expected;
		EXPECT_EQ(Framing->EnumName, "framingType");
		EXPECT_EQ(Framing->Value, Case.Expected);
		// The entry's id is mixed from the assembly's instance id and the parameter number. It is
		// thus the same on each write, yet differs between parameters of one assembly.
		EXPECT_EQ(Framing->Id, FBFGuidUtils::MixSeed(Assembly.InstanceId, static_cast<uint32>(P::FramingType)));
	}
}

TEST_F(Writers, AnAssemblyAlwaysWritesItsFourFlagsAndPurlins)
{
	FBFProductAssembly Assembly;
	Assembly.bIsLateralStructure = true;
	Assembly.NumPurlins = 3;
	const auto Written = FBFCrdtMapping::WriteProductAssembly(Assembly);
	// One flag is true and three are false. The false ones must still be present with the value
	// false, and the single true one reveals a flag written under another's parameter.
	for (const auto& [Parameter, bExpected] : {std::pair{P::IsGravityStructure, false}, std::pair{P::IsLateralStructure, true},
			 std::pair{P::IsProgramPartition, false}, std::pair{P::IsFacadeWall, false}})
	{
		const auto Flag = Entry<BFSchema::properties::bool_>(Written->Properties, Parameter);
		ASSERT_NE(Flag, nullptr) << static_cast<int32>(Parameter);
		EXPECT_EQ(Flag->Value, bExpected);
	}
	const auto Purlins = Entry<BFSchema::properties::int_>(Written->Properties, P::NumPurlins);
	ASSERT_NE(Purlins, nullptr);
	EXPECT_EQ(Purlins->Value, 3);
}

TEST_F(Writers, ProductInstanceParametersOnlyWhereTheyApply)
{
	const UBFLevelData* Level = Building()->GetLevels().front();
	BFDataSample::FBuilder Build(*Project());
	// Each row sets the inputs of one product instance and says which optional entries must
	// follow. The rows differ in few inputs, so a failing name points at the rule that broke.
	const struct
	{
		const char* Name;
		EBFStructuralRole Role;
		// Mating alone does not write the double flag: the mated column has none, and neither has
		// the unmated secondary beam. The mated primary beam is the one row that expects it.
		bool bMated;
		uint32 NotchType;
		// A depth of -1 means no notch depth and writes nothing, while 0 is a real depth. The wall
		// row has notch type 0 and depth 0.0, so it expects a depth entry without a type entry.
		float NotchDepth;
		// The rows with 2 expect an area entry and those with 1 do not.
		uint32 Dimensionality;
		bool bIsDouble;
		bool bNotchType;
		bool bNotchDepth;
		bool bArea;
		bool bWallFlags;
	} Cases[] = {
		{"mated primary beam", EBFStructuralRole::PrimaryBeam, true, 0, -1.0f, 1, true, false, false, false, false},
		{"unmated secondary beam", EBFStructuralRole::SecondaryBeam, false, 0, -1.0f, 1, false, false, false, false, false},
		{"mated column", EBFStructuralRole::Column, true, 0, -1.0f, 1, false, false, false, false, false},
		{"notched beam", EBFStructuralRole::PrimaryBeam, false, 3, 4.5f, 1, false, true, true, false, false},
		{"panel", EBFStructuralRole::StructuralTopping, false, 0, -1.0f, 2, false, false, false, true, false},
		{"wall", EBFStructuralRole::StructuralWall, false, 0, 0.0f, 2, false, false, true, true, true},
	};
	for (const auto& Case : Cases)
	{
		// A new instance for each row keeps mates and notch values from leaking into the next one.
		FBFProductInstance Instance = Build.MakeInstance(*Level, Case.Role);
		if (Case.bMated)
		{
			Instance.Mates.push_back(FGuid(1, 2, 3, 4));
		}
		Instance.NotchType.Value = Case.NotchType;
		Instance.NotchDepth = Case.NotchDepth;
		Instance.Dimensionality.Value = Case.Dimensionality;
		// The area is set in each row, including the beams and the column, so its absence there is
		// due to the dimensionality and not to a missing value.
		Instance.Area = 12.5f;
		const auto Written = Instance.WriteCrdtObject();
		const FBFSchemaParameterMap& Properties = Written->Properties;
		EXPECT_EQ(Has(Properties, P::IsDouble), Case.bIsDouble) << Case.Name;
		EXPECT_EQ(Has(Properties, P::NotchType), Case.bNotchType) << Case.Name;
		EXPECT_EQ(Has(Properties, P::NotchDepth), Case.bNotchDepth) << Case.Name;
		EXPECT_FALSE(Has(Properties, P::NotchWidth)) << Case.Name;
		EXPECT_EQ(Has(Properties, P::Area), Case.bArea) << Case.Name;
		EXPECT_EQ(Has(Properties, P::IsGravityStructure), Case.bWallFlags) << Case.Name;
		// A topping with both stack flags false writes neither.
		EXPECT_FALSE(Has(Properties, P::TopOfStack)) << Case.Name;
		EXPECT_FALSE(Has(Properties, P::BottomOfStack)) << Case.Name;
		if (Case.bNotchType)
		{
			// The number 3 is written as a name, not as a number.
			EXPECT_EQ(Entry<BFSchema::properties::enum_>(Properties, P::NotchType)->Value, "shoulder");
		}
		if (Case.bArea)
		{
			const auto AreaEntry = Entry<BFSchema::properties::numeric>(Properties, P::Area);
			ASSERT_NE(AreaEntry, nullptr);
			ASSERT_EQ(AreaEntry->Unit.size(), 1u);
			// An area is expressed as a length unit raised to a power: centimetres with exponent
			// 2, which is square centimetres.
			EXPECT_EQ(AreaEntry->Unit[0]->Dimension, BFSchema::EUnitDimension::Length);
			EXPECT_EQ(AreaEntry->Unit[0]->NativeUnit, BFSchema::ENativeUnit::Cm);
			EXPECT_EQ(AreaEntry->Unit[0]->Exponent, 2);
			// The unit part has no id of its own in the model, so it is derived from the id of the
			// area entry and a fixed text.
			EXPECT_EQ(AreaEntry->Unit[0]->Id, FBFGuidUtils::MixSeed(AreaEntry->Id, FCrc::Strihash_DEPRECATED("UnitPart")));
		}
	}
}

TEST_F(Writers, TheVisibilityStateWritesFifteenNamedLayersAlsoFromAShortArray)
{
	UBFVisibilityStateOwner* Owner = Project()->AppState->VisibilityStateOwner;
	// Layer 15 of the state is the last of the fifteen written, because layer 0 is not written:
	// written entry i comes from layer i + 1.
	Owner->GetCurrentState().Layers.GetLayers()[15].bVisible = false;
	const auto Full = FBFCrdtMapping::WriteVisibilityState(*Owner);
	ASSERT_EQ(Full->VisibilityLayers.size(), 15u);
	EXPECT_EQ(EnumToString(Full->VisibilityLayers.front()->Name), "program");
	EXPECT_EQ(EnumToString(Full->VisibilityLayers.back()->Name), "facadeWalls");
	EXPECT_FALSE(Full->VisibilityLayers.back()->bVisibility);
	// Written entry 3 comes from layer 4, and the layer's number, not the written position, goes
	// into the id.
	EXPECT_EQ(Full->VisibilityLayers[3]->Id,
		FBFGuidUtils::HashString(FBFGuidUtils::MixSeed(Owner->GetObjectId(), 4u), std::string_view("visibilityLayer")));

	// A state with fewer than 16 layers writes the default layer for the missing ones.
	Owner->GetCurrentState().Layers.GetLayers().resize(5);
	// Layers 0 to 4 remain, so written entries 0 to 3 still come from the state and entries 4 to
	// 14 from the default layer.
	const auto Short = FBFCrdtMapping::WriteVisibilityState(*Owner);
	ASSERT_EQ(Short->VisibilityLayers.size(), 15u);
	// The last layer was switched off above, but the shortening dropped it, so the visible default
	// takes its place.
	EXPECT_TRUE(Short->VisibilityLayers.back()->bVisibility);
	EXPECT_EQ(Short->VisibilityLayers.back()->Opacity, 1.0f);
	// The id depends on the owner and the layer number alone, so a default layer keeps the id that
	// the real one had.
	EXPECT_EQ(Short->VisibilityLayers.back()->Id, Full->VisibilityLayers.back()->Id);
}

TEST_F(Writers, NestedObjectsKeepTheirIdsBetweenWrites)
{
	const UBFKeyPlanData* KeyPlan = SharedKeyPlan();
	// Writes the whole building twice, so the comparison reaches objects several levels down: key
	// plan, canvas item, assembly, product.
	const auto First = Building()->WriteCrdtObject();
	const auto Second = Building()->WriteCrdtObject();
	const auto FirstBay = First->KeyPlans.Find(KeyPlan->GetObjectId())->CanvasItems.Find(BayPolyline()->GetObjectId());
	const auto SecondBay = Second->KeyPlans.Find(KeyPlan->GetObjectId())->CanvasItems.Find(BayPolyline()->GetObjectId());
	ASSERT_EQ(FirstBay->Assembly->Products.size(), 2u);
	EXPECT_EQ(FirstBay->Assembly->Products[1]->Id, SecondBay->Assembly->Products[1]->Id);
	// The product record's id comes from the assembly's instance id and the product's position,
	// here 1. Moving a product within the assembly therefore changes its id.
	EXPECT_EQ(FirstBay->Assembly->Products[1]->Id, BFCrdtProducts::MakePrecursorRecordId(Bay()->GetAssembly().InstanceId, 1));
	EXPECT_EQ(First->CalculatedData->Id, Building()->CalculatedData->GetObjectId());

	// The id of the app state is passed in beside the views, because the id of the written object
	// is hashed from it.
	const auto FirstViews = FBFCrdtMapping::WriteProjectCameraViews(Project()->AppState->CameraViews, Project()->AppState->GetObjectId());
	const auto SecondViews = FBFCrdtMapping::WriteProjectCameraViews(Project()->AppState->CameraViews, Project()->AppState->GetObjectId());
	EXPECT_EQ(FirstViews->Id, FBFGuidUtils::HashString(Project()->AppState->GetObjectId(), std::string_view("projectCameraViews")));
	EXPECT_EQ(FirstViews->CameraSettings->Id, SecondViews->CameraSettings->Id);
	EXPECT_EQ(FirstViews->PlanCameraTransform->Id, SecondViews->PlanCameraTransform->Id);
	// Two transforms under the same parent must not share an id, so each needs something of its
	// own mixed in.
	EXPECT_NE(FirstViews->PlanCameraTransform->Id, FirstViews->ParallelCameraTransform->Id);

	const FBFProductInstanceKey Key{FGuid(1, 1, 1, 1), FGuid(2, 2, 2, 2)};
	EXPECT_EQ(FBFCrdtMapping::WriteProductInstanceKey(Key)->Id, FBFCrdtMapping::WriteProductInstanceKey(Key)->Id);
	EXPECT_EQ(FBFCrdtMapping::WriteProductInstanceKey(Key)->Instance.Target, Key.InstanceId);

	const auto FirstSite = FBFCrdtMapping::WriteSite(*Project()->SitesData.front());
	// Without perimeter data the writer still gives the site a perimeter object, and its id must
	// be the same on both writes.
	Project()->SitesData.front()->PerimeterData = nullptr;
	EXPECT_EQ(FBFCrdtMapping::WriteSite(*Project()->SitesData.front())->Perimeter->Id,
		FBFCrdtMapping::WriteSite(*Project()->SitesData.front())->Perimeter->Id);
	EXPECT_NE(FirstSite->Perimeter->Id, FGuid());
}

TEST_F(Writers, UnixSecondsTruncateTowardsZero)
{
	// One second has 10,000,000 ticks, so 9,999,999 ticks past the epoch is still second 0;
	// rounding would give 1.
	EXPECT_EQ(FBFCrdtMapping::ToUnixSeconds(FDateTime(FDateTime::UnixEpochTicks + 9999999)), 0);
	// 864,000,000,000 ticks divided by 10,000,000 is 86,400 seconds, exactly one day.
	EXPECT_EQ(FBFCrdtMapping::ToUnixSeconds(FDateTime(FDateTime::UnixEpochTicks + 864000000000)), 86400);
	UBFKeyPlanData* KeyPlan = SharedKeyPlan();
	// The written time keeps the low 32 bits: 2^32 + 5 comes out as 5.
	KeyPlan->CreationTime = (uint64(1) << 32) + 5;
	EXPECT_EQ(KeyPlan->WriteCrdtObject()->CreationTime, 5);
}

TEST_F(Writers, TheProjectNamesItsBuildAndFile)
{
	Owner()->CurrentProjectFilePath = "/home/someone/projects/Tower.korvexal";
	const auto Written = FBFCrdtMapping::WriteProject(*Project());
	// Both the directories and the extension are dropped from the path.
	EXPECT_EQ(Written->CurrentFilename, std::optional<std::string>("Tower"));
	const std::string Tag = BFBuildInfo::GetGitTag();
	// The build is named by its git tag, or by the commit hash when there is no tag.
	EXPECT_EQ(Written->CadBuildNumber, std::optional<std::string>(Tag.empty() ? BFBuildInfo::GetGitHash() : Tag));
	EXPECT_EQ(Written->LastSaveTimestamp, 0);
	EXPECT_EQ(Written->BuildingDesigns.Num(), 1);
	ASSERT_EQ(Written->DesignOptions.size(), 1u);
	EXPECT_EQ(Written->DesignOptions[0]->Name, "Option A");
	EXPECT_EQ(Written->Site->Id, Project()->SitesData.front()->GetObjectId());
	const auto Level = Written->BuildingDesigns.Find(Building()->GetObjectId())->Levels[2];
	// The level refers to its key plan by id and type name instead of containing it, which lets
	// several levels share one plan.
	EXPECT_EQ(Level->KeyPlan.Target, SharedKeyPlan()->GetObjectId());
	EXPECT_EQ(Level->KeyPlan.Type, "keyPlan");

	Owner()->CurrentProjectFilePath.clear();
	// With no path the file name is set but empty, which is different from an unset optional.
	EXPECT_EQ(FBFCrdtMapping::WriteProject(*Project())->CurrentFilename, std::optional<std::string>(""));
}

TEST_F(Writers, ImagesAreNarrowedToSinglePrecision)
{
	UBFReferenceUnderlayImageData* Image = NewObject<UBFReferenceUnderlayImageData>(SharedKeyPlan());
	Image->PixelsPerMeter = 39.37007874;
	Image->Width = 640;
	SharedKeyPlan()->UnderlayImageData = Image;
	const auto Written = SharedKeyPlan()->WriteCrdtObject();
	ASSERT_NE(Written->UnderlayImage, nullptr);
	// The expectation casts the same literal, because 39.37007874 has no exact float form and
	// comparing with the double would fail.
	EXPECT_EQ(Written->UnderlayImage->PixelsPerMeter, static_cast<float>(39.37007874));
	EXPECT_EQ(Written->UnderlayImage->Width, 640);
	// The test gives the image no asset, yet the reference still carries its type name.
	EXPECT_EQ(Written->UnderlayImage->Asset.Type, "assets::imageAsset");
}

TEST_F(Writers, CanvasItemsLeaveOutTransientPolylinesAndOtherObjects)
{
	FBFCanvasArray Items;
	// One ordinary polyline, one transient polyline and one object that is no polyline: the first
	// alone may come through.
	Items.Add(SpacePolyline());
	Items.Add(MakePolyline(Project(), UBFSpatialPolylineRole::StaticClass(), 3, RF_Transient));
	Items.Add(MakeRegistered<UBFNodeData>(Project()));
	const auto Written = BFSchemaUtils::ToSchemaPolylines(Items);
	ASSERT_EQ(Written.size(), 1u);
	EXPECT_EQ(Written[0]->Id, SpacePolyline()->GetObjectId());
}

TEST_F(Writers, BrokenInvariantsSkipTheFieldAndReport)
{
	UBFLevelData* Level = Building()->GetLevels()[1];
	Level->KeyPlan = nullptr;
	// Throws away reports left from the setup, so the count below belongs to this one write.
	TakeReports();
	const auto Written = Level->WriteCrdtObject();
	EXPECT_FALSE(Written->KeyPlan.IsSet());
	// The missing key plan costs the level just that field; the rest is written as usual.
	EXPECT_EQ(Written->Name, "Level 2");
	EXPECT_EQ(TakeReports().size(), 1u);

	UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Project());
	// The placement names no building design, so that reference stays unset with one report, while
	// the transform is still written with an id hashed from the placement's.
	const auto WrittenPlacement = FBFCrdtMapping::WriteBuildingPlacement(*Placement);
	EXPECT_FALSE(WrittenPlacement->BuildingDesign.IsSet());
	EXPECT_EQ(WrittenPlacement->Transform->Id, FBFGuidUtils::HashString(Placement->GetObjectId(), std::string_view("transform")));
	EXPECT_EQ(TakeReports().size(), 1u);
}

TEST_F(Writers, TheLevelWritesItsInstancesInPoolOrder)
{
	const UBFLevelData* Level = Building()->GetLevels().front();
	const auto Written = Level->WriteCrdtObject();
	ASSERT_EQ(Written->ProductInstances.Num(), 2);
	const FGuid FirstId = Level->CalculatedStructuralPlan->Instances.GetOrderedStructIds()[0];
	// The instances are keyed by their own ids, so the first id of the pool's order finds its
	// entry, and each instance names the level it stands on.
	EXPECT_EQ(Written->ProductInstances.Find(FirstId)->LevelId, Level->GetObjectId());
	EXPECT_EQ(Written->OverriddenLevelHeight, 0.0f);
}

TEST_F(Writers, DeckRegionsAndSpacesDeriveTheirLoopIds)
{
	UBFDeckRegion* Region = MakeRegistered<UBFDeckRegion>(SharedKeyPlan());
	Region->EdgeLoops.push_back(FBFEdgeLoop{{FVector2D(0.0, 0.0), FVector2D(1.0, 0.0), FVector2D(1.0, 1.0)}});
	const auto Written = FBFCrdtMapping::WriteDeckRegion(*Region);
	ASSERT_EQ(Written->EdgeLoops.size(), 1u);
	// A loop has no id in the model. Its index, 0 here, is mixed into the region's id and the
	// result is hashed with a fixed text, so reordering the loops moves the ids between them.
	EXPECT_EQ(Written->EdgeLoops[0]->Id, FBFGuidUtils::HashString(FBFGuidUtils::MixSeed(Region->GetObjectId(), 0u), std::string_view("edgeLoop")));
	EXPECT_EQ(Written->Assembly->AssemblyType, BFSchema::EAssemblyType::Deck);

	UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(SharedKeyPlan());
	// This id belongs to no node made here, so the reference below is written from the id alone.
	Space->Nodes.push_back(FGuid(9, 9, 9, 9));
	const auto WrittenSpace = FBFCrdtMapping::WriteSpace(*Space);
	EXPECT_FALSE(WrittenSpace->SpaceType.IsSet());
	ASSERT_EQ(WrittenSpace->Nodes.size(), 1u);
	EXPECT_EQ(WrittenSpace->Nodes[0].Type, "node");
}
