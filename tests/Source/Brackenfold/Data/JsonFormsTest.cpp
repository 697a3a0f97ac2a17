// The JSON forms of the data objects and of the settings structs: round trips, the readers'
// conversions, and forms that name no usable object.
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFSitePlacementData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Data/Structures/BFVisibilitySettings.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Support/ModelTestFixture.h"

#include <cmath>
#include <limits>

namespace
{
// Objects are built in the fixture's own project, written as forms and mostly read into a second
// project. There a GUID lookup can find only what the reading itself made.
class JsonFormsTest : public FBFModelTestFixture
{
protected:
	// A project of its own to read forms into, so that reading never finds the written objects.
	UBFProjectData* MakeReadingProject()
	{
		UBFProjectData* Reading = NewObject<UBFProjectData>(Owner());
		Reading->Library = NewObject<UBFLibraryData>(Reading);
		Reading->AppState = NewObject<UBFAppState>(Reading);
		return Reading;
	}

	// The object read from the source's form in a reading project.
	template <typename T>
	T* ReadBack(const T& Source, UBFProjectData* Reading = nullptr)
	{
		// Without a given project each call reads into a new one. A caller that wants to look up
		// the objects afterwards passes its own.
		Reading = Reading != nullptr ? Reading : MakeReadingProject();
		T* Copy = NewObject<T>(Reading);
		Copy->InitFromJSONObject(Source.GetJSONObject(), Reading);
		return Copy;
	}

	// Equal forms mean every member that is both written and read came back; the copy stands under
	// the source's GUID.
	template <typename T>
	void ExpectRoundTrip(const T& Source)
	{
		UBFProjectData* Reading = MakeReadingProject();
		T* Copy = ReadBack(Source, Reading);
		// A member still at its default in the source proves little here, since a reader that
		// skips it gives the same text. This is why the tests fill members with telling values
		// before the round trip.
		EXPECT_EQ(BFJsonUtils::ToJsonString(*Copy), BFJsonUtils::ToJsonString(Source)) << T::StaticClass()->GetName();
		EXPECT_EQ(Reading->FindObjectByGuid(Source.GetObjectId()), Copy);
	}

	static FBFEdgeLoop Loop(std::vector<FVector2D> Points)
	{
		FBFEdgeLoop Made;
		Made.Points = std::move(Points);
		return Made;
	}

	UBFPolyLineData* MakeBay(UObject* Outer)
	{
		UBFPolyLineData* Polyline = MakePolyline(Outer, UBFStructuralBayPolylineRole::StaticClass(), 3);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			// The nodes lie at (0, 0), (10.5, -3.25) and (21, -6.5). X and Y differ in sign and
			// size, so a swap shows, and the fractions are exact in binary.
			Polyline->GetNodes()[Index]->SetNodeCoords(FVector2D(Index * 10.5, -Index * 3.25));
		}
		Polyline->SetIsClosed(true);
		Polyline->SetPriority(7);
		Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent())->ColumnOrientationIndex = 2;
		return Polyline;
	}
};

TEST_F(JsonFormsTest, EachClassKeepsItsWrittenAndReadMembers)
{
	UBFKeyPlanData* KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
	KeyPlan->Name = "Plan";
	KeyPlan->KeyplanItems.Add(MakeBay(KeyPlan));
	UBFSpaceTypeData* Type = MakeRegistered<UBFSpaceTypeData>(Project()->Library);
	Type->Name = "Office";
	// Opaque on purpose: the form holds six colour digits and no alpha, so the text comparison
	// could not notice a lost alpha.
	Type->Color = FLinearColor(1.0f, 0.0f, 0.0f, 1.0f);
	UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(KeyPlan);
	Space->SpaceTypeData = Type;
	Space->EdgeLoops.push_back(Loop({{0, 0}, {1, 0}, {1, 1}}));
	Space->Nodes.push_back(FGuid::NewGuid());
	Space->TopologyHash = 42;
	KeyPlan->Spaces.emplace_back(Space);
	UBFDeckRegion* Region = MakeRegistered<UBFDeckRegion>(KeyPlan);
	Region->EdgeLoops.push_back(Loop({{0, 0}, {2, 0}, {2, 2}}));
	Region->SetCalculatedLabelLocation(FVector2D(1, 1));
	KeyPlan->DeckRegions.emplace_back(Region);
	UBFReferenceUnderlayImageData* Image = MakeRegistered<UBFReferenceUnderlayImageData>(KeyPlan);
	Image->Width = 640;
	Image->Height = 480;
	Image->PixelsPerMeter = 12.5;
	Image->Origin = FVector2D(3, 4);
	Image->ScaleReferenceLineEnd = FVector2D(9, 8);
	Image->ImageAsssetId = FGuid::NewGuid();
	KeyPlan->UnderlayImageData = Image;
	ExpectRoundTrip(*KeyPlan);

	UBFLevelData* Level = MakeRegistered<UBFLevelData>(Project());
	Level->LevelName = "Ground";
	Level->OverriddenLevelHeight = 350.0f;
	Level->KeyPlan = KeyPlan;
	// The form names the key plan only by its GUID, and the reading project does not hold that
	// plan. The reader puts a stub with the same GUID in its place, so the copy writes the same
	// LevelPlan again.
	ExpectRoundTrip(*Level);

	UBFSiteData* Site = MakeRegistered<UBFSiteData>(Project());
	Site->PerimeterData = MakeBay(Site);
	ExpectRoundTrip(*Site);

	UBFTopLevelDesignOptionData* Option = MakeRegistered<UBFTopLevelDesignOptionData>(Project());
	Option->OptionName = "Scheme";
	Option->OptionDescription = "First";
	Option->Canvas = MakeRegistered<UBFDesignCanvas>(Option);
	Option->Canvas->Name = "Canvas";
	UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
	Placement->BuildingName = "Tower";
	Placement->Transform = FTransform(FQuat(0, 0, 0, 1), FVector(100, 200, 0), FVector(1, 1, 1));
	Placement->BuildingDesign = MakeRegistered<UBFBuildingData>(Project());
	Option->Canvas->AddPlaceableData(Placement);
	UBFSitePlacementData* SitePlacement = MakeRegistered<UBFSitePlacementData>(Option->Canvas);
	SitePlacement->SiteData = Site;
	Option->Canvas->AddPlaceableData(SitePlacement);
	// The canvas keeps both placements as placeable data, but its form sorts them by class into
	// two arrays. Each array must therefore hold exactly one.
	const std::shared_ptr<FJsonObject> Form = Option->GetJSONObject();
	const std::shared_ptr<FJsonObject> CanvasForm = Form->GetObjectField("Canvas");
	EXPECT_EQ(CanvasForm->GetArrayField("BuildingPlacements").size(), 1u);
	EXPECT_EQ(CanvasForm->GetArrayField("SitePlacements").size(), 1u);
	ExpectRoundTrip(*Option);
}

TEST_F(JsonFormsTest, TheImageIsReadUnderTheKeysItsWriterSpellsDifferently)
{
	UBFReferenceUnderlayImageData* Image = MakeRegistered<UBFReferenceUnderlayImageData>(Project());
	Image->Origin = FVector2D(5, 6);
	const std::shared_ptr<FJsonObject> Form = Image->GetJSONObject();
	EXPECT_TRUE(Form->HasField("originX"));
	// Looks the field up by position, so the order in which the writer sets its fields is fixed
	// along with the spelling of this key.
	EXPECT_EQ(Form->Values()[6].Key, "originX");
	EXPECT_EQ(ReadBack(*Image)->Origin, FVector2D(5, 6));
}

TEST_F(JsonFormsTest, PolylinesThatAreNotSavedAreLeftOutOfTheirOwnersItems)
{
	UBFKeyPlanData* KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
	KeyPlan->KeyplanItems.Add(MakeBay(KeyPlan));
	// The transient flag is what keeps this polyline out of the form; the bay beside it is
	// written, so one item comes back instead of two.
	KeyPlan->KeyplanItems.Add(MakePolyline(KeyPlan, UBFSpatialPolylineRole::StaticClass(), 2, RF_Transient));
	EXPECT_EQ(KeyPlan->GetJSONObject()->GetObjectField("CanvasItems")->GetArrayField("items").size(), 1u);
	EXPECT_EQ(ReadBack(*KeyPlan)->KeyplanItems.Num(), 1);
}

TEST_F(JsonFormsTest, PriorityRoundsANumberAndKeepsItsValueForText)
{
	UBFPolyLineData* Polyline = MakeBay(Project());
	struct FCase
	{
		std::shared_ptr<FJsonValue> Value;
		int32 Expected;
	};
	// Halves round away from zero, so -2.5 becomes -3. Text and a number beyond the int32 range,
	// such as 1e12, leave the priority as it was.
	const FCase Cases[] = {
		{std::make_shared<FJsonValueNumber>(2.6), 3},
		{std::make_shared<FJsonValueNumber>(-2.5), -3},
		{std::make_shared<FJsonValueString>("high"), 7},
		{std::make_shared<FJsonValueNumber>(1e12), 7},
	};
	for (const FCase& Case : Cases)
	{
		std::shared_ptr<FJsonObject> Form = Polyline->GetJSONObject();
		Form->SetField("Priority", Case.Value);
		UBFPolyLineData* Read = NewObject<UBFPolyLineData>(Project());
		// Set before the reading, so that a 7 afterwards means the reader left the value alone.
		// The polyline's own 7 cannot leak in, because its field was replaced in the form.
		Read->SetPriority(7);
		Read->InitFromJSONObject(Form, Project());
		EXPECT_EQ(Read->GetPriority(), Case.Expected);
	}
}

TEST_F(JsonFormsTest, APolylineWithoutRoleWritesNullAndReadsBackWithout)
{
	UBFPolyLineData* Polyline = MakePolyline(Project(), nullptr, 1);
	const std::shared_ptr<FJsonObject> Form = Polyline->GetJSONObject();
	// The key has to be there even without a role: an absent role is written as an explicit null,
	// not by leaving the field out.
	ASSERT_TRUE(Form->HasField("RoleComponent"));
	EXPECT_EQ(Form->GetField("RoleComponent")->GetType(), EJson::Null);
	EXPECT_EQ(ReadBack(*Polyline)->GetRoleComponent(), nullptr);
}

TEST_F(JsonFormsTest, AColourWritesSixDigitsAndReadsBackOpaque)
{
	UBFSpaceTypeData* Type = MakeRegistered<UBFSpaceTypeData>(Project());
	Type->Color = FLinearColor(0.0f, 0.0f, 1.0f, 0.5f);
	const std::string Text = Type->GetJSONObject()->GetStringField("Color");
	EXPECT_EQ(Text, "#0000FF");
	// The source had an alpha of 0.5. A translucent colour therefore does not survive its form: it
	// comes back with the same red, green and blue, but opaque.
	EXPECT_FLOAT_EQ(ReadBack(*Type)->Color.A, 1.0f);
}

TEST_F(JsonFormsTest, AnUnresolvedKeyPlanBecomesARecordedStubAndAnUnsetOneNone)
{
	UBFLevelData* Level = MakeRegistered<UBFLevelData>(Project());
	std::shared_ptr<FJsonObject> Form = Level->GetJSONObject();
	// An unset reference is still written, as 32 zeros. The reader takes these as no key plan and
	// makes no stub for them.
	EXPECT_EQ(Form->GetStringField("LevelPlan"), std::string(32, '0'));
	EXPECT_EQ(ReadBack(*Level)->KeyPlan, nullptr);

	const FGuid Missing = FGuid::NewGuid();
	// A well-formed GUID under which the project has no object. The reader must not drop the
	// reference: it makes a key plan under that GUID and records it as a stub, so that the link is
	// kept.
	Form->SetStringField("LevelPlan", Missing.ToString(EGuidFormats::Digits));
	UBFLevelData* Read = NewObject<UBFLevelData>(Project());
	Read->InitFromJSONObject(Form, Project());
	ASSERT_NE(Read->KeyPlan, nullptr);
	EXPECT_EQ(Read->KeyPlan->GetObjectId(), Missing);
	EXPECT_TRUE(Project()->IsStubbedFromJsonLegacy(Missing));
}

TEST_F(JsonFormsTest, OwnedFormsWithoutAUsableGuidAreSkippedAndReported)
{
	UBFPolyLineData* Polyline = MakeBay(Project());
	UBFKeyPlanData* Other = MakeRegistered<UBFKeyPlanData>(Project());
	std::shared_ptr<FJsonObject> Form = Polyline->GetJSONObject();
	FJsonValueArrayType Nodes = Form->GetArrayField("ControlNodes");
	Nodes[0]->AsObject()->SetStringField("Guid", "not a guid");
	// The GUID itself is valid, but it belongs to a key plan and not to a node. The form has to be
	// read into the same project, since another one would not know this object and would see no
	// clash.
	Nodes[1]->AsObject()->SetStringField("Guid", Other->GetObjectId().ToString(EGuidFormats::Digits));
	Form->SetArrayField("ControlNodes", Nodes);
	// Empties the reports gathered so far, so that the count at the end covers the reading alone.
	TakeReports();
	UBFPolyLineData* Read = NewObject<UBFPolyLineData>(Project());
	Read->InitFromJSONObject(Form, Project());
	// Of three nodes the first has an unreadable GUID and the second one that is taken by another
	// class. Only the third is left, and each skipped one gives one report.
	ASSERT_EQ(Read->NumNodes(), 1);
	EXPECT_NE(Read->GetNodes()[0], nullptr);
	EXPECT_EQ(TakeReports().size(), 2u);
}

TEST_F(JsonFormsTest, AReadObjectStandsOnlyUnderItsFormsGuid)
{
	UBFPolyLineData* Polyline = MakeBay(Project());
	// Taken after the polyline is made but before the key plan, so the plan is the one object by
	// which the count may grow.
	const int32 Before = Project()->NumRegisteredObjects();
	UBFKeyPlanData* KeyPlan = MakeRegistered<UBFKeyPlanData>(Project());
	KeyPlan->KeyplanItems.Add(Polyline);
	std::shared_ptr<FJsonObject> Form = KeyPlan->GetJSONObject();
	// A second project reads the form: each object it makes is registered once, under its form's id.
	UBFProjectData* Second = MakeReadingProject();
	UBFKeyPlanData* Read = NewObject<UBFKeyPlanData>(Second);
	Read->InitFromJSONObject(Form, Second);
	// The key plan, the polyline, its three nodes and its role.
	EXPECT_EQ(Second->NumRegisteredObjects(), 6);
	// The polyline's copy belongs to the key plan that was read and not directly to the project.
	EXPECT_EQ(Second->FindObjectByGuid(Polyline->GetObjectId())->GetOuter(), Read);
	// Neither writing the form nor reading it into the second project may register anything in the
	// first.
	EXPECT_EQ(Project()->NumRegisteredObjects(), Before + 1);
}

// The settings structs ------------------------------------------------------------------------

TEST_F(JsonFormsTest, GridSettingsFromThePageSaturateAndKeepTheDefaultsForUnusableValues)
{
	struct FCase
	{
		double Spacing;
		double Extent;
		double Interval;
		float ExpectedSpacing;
		int32 ExpectedExtent;
		int32 ExpectedInterval;
	};
	const double Nan = std::nan("");
	// Fractions are cut off, so 3.7 becomes 3, and 1e20 saturates at the int32 maximum. A spacing
	// has to be above zero, otherwise the default of 304.8 stays. Extent and interval keep their
	// defaults of 50 and 10 only for negative numbers: zero is accepted, and NaN turns into zero.
	const FCase Cases[] = {
		{100.0, 50.9, 3.7, 100.0f, 50, 3},
		{-1.0, -4.0, -1.0, 304.8f, 50, 10},
		{0.0, 1e20, 1e20, 304.8f, std::numeric_limits<int32>::max(), std::numeric_limits<int32>::max()},
		{Nan, Nan, 0.0, 304.8f, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		auto Form = std::make_shared<FJsonObject>();
		Form->SetNumberField("GridLineSpacing", Case.Spacing);
		Form->SetNumberField("GridExtent", Case.Extent);
		Form->SetNumberField("GridMajorInterval", Case.Interval);
		// New settings for each row, since the kept defaults can be seen only on an object that no
		// earlier row has changed.
		FBFGridSnapSettings Settings;
		Settings.InitFromJSONObject(Form, nullptr);
		EXPECT_FLOAT_EQ(Settings.GridLineSpacing, Case.ExpectedSpacing) << Case.Spacing;
		EXPECT_EQ(Settings.GridExtent, Case.ExpectedExtent) << Case.Extent;
		EXPECT_EQ(Settings.GridMajorInterval, Case.ExpectedInterval) << Case.Interval;
	}
}

TEST_F(JsonFormsTest, VisibleLayersWriteAllSixteenAndReadOnlyTheNamedOnes)
{
	FBFVisibleLayers Layers;
	const std::shared_ptr<FJsonObject> Form = Layers.GetJSONObject();
	const FJsonValueArrayType& Written = Form->GetArrayField("visibilityLayers");
	ASSERT_EQ(Written.size(), 16u);
	EXPECT_EQ(Written[1]->AsObject()->GetStringField("layerName"), "program");
	EXPECT_EQ(Written[1]->AsObject()->GetStringField("__schemaId"), "visibilityLayer_1.0.0");

	FJsonValueArrayType Three;
	for (const char* Name : {"site", "grid", "guides"})
	{
		auto Element = std::make_shared<FJsonObject>();
		Element->SetStringField("layerName", Name);
		Element->SetBoolField("visible", false);
		Element->SetBoolField("editable", false);
		Three.push_back(std::make_shared<FJsonValueObject>(Element));
	}
	// Neither name belongs to a layer, so both elements must be passed over without touching a
	// layer or ending the reading.
	for (const char* Name : {"count", "nothing"})
	{
		auto Element = std::make_shared<FJsonObject>();
		Element->SetStringField("layerName", Name);
		Three.push_back(std::make_shared<FJsonValueObject>(Element));
	}
	auto Read = std::make_shared<FJsonObject>();
	Read->SetArrayField("visibilityLayers", Three);
	FBFVisibleLayers Target(/*bVisible=*/true);
	// Leaves the target with three layers, all visible. The reader has to fill the list up to
	// sixteen again before it can apply a name beyond the third.
	Target.GetLayers().resize(3);
	Target.InitFromJSONObject(Read, nullptr);
	ASSERT_EQ(Target.GetLayers().size(), 16u);
	int32 Changed = 0;
	for (int32 Index = 0; Index < 16; ++Index)
	{
		const FBFVisibilityLayer* Layer = Target.GetLayer(static_cast<EBFVisibilityLayerName>(Index));
		const bool bNamed = Index == 7 || Index == 8 || Index == 9;
		Changed += bNamed ? 1 : 0;
		// Layers 0 to 2 survived the cut and stay visible, while the refilled ones start hidden
		// but editable. So layer 1 is visible and editable, layer 5 is only editable, and layer 8,
		// which the form names, is neither.
		EXPECT_EQ(Layer->bVisible, !bNamed && Index < 3) << Index;
		EXPECT_EQ(Layer->bEditable, !bNamed) << Index;
		EXPECT_FLOAT_EQ(Layer->Opacity, 1.0f) << Index;
	}
	EXPECT_EQ(Changed, 3);
}

TEST_F(JsonFormsTest, TheFocusChainKeepsItsEntriesThroughItsForm)
{
	FBFFocusChain Chain;
	Chain.Entries.emplace_back(FGuid::NewGuid());
	Chain.Entries.emplace_back(FGuid::NewGuid());
	FBFFocusChain Read;
	// The GUIDs belong to no object and no project is passed, so the entries must come back as
	// plain ids, without being resolved.
	Read.InitFromJSONObject(Chain.GetJSONObject(), nullptr);
	ASSERT_EQ(Read.Entries.size(), 2u);
	EXPECT_EQ(Read.Entries[0].GetId(), Chain.Entries[0].GetId());
	EXPECT_EQ(Read.Entries[1].GetHash(), Chain.Entries[1].GetHash());
}
}
