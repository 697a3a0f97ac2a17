// The roles' JSON forms with their gathered properties: every kind written and read back, and a
// measure copied and pasted whose overlay record reaches the page with its measured value.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Platform/Json/JsonObject.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"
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
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "tests/Support/ModelTestFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
using FProperties = std::vector<std::pair<std::string, double>>;

// The form's "properties" hold these display names, in order, with these values.
void ExpectProperties(const FJsonObject& Properties, const FProperties& Expected, const std::string& Name)
{
	// An ASSERT leaves only this helper, so a wrong count skips the indexing below while the
	// calling test runs on to its next check.
	const FJsonValueArrayType& Records = Properties.GetArrayField("PropertySet");
	ASSERT_EQ(Records.size(), Expected.size()) << Name;
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		const std::shared_ptr<FJsonObject> Record = Records[Index]->AsObject();
		EXPECT_EQ(Record->GetStringField("DisplayName"), Expected[Index].first) << Name;
		EXPECT_NEAR(Record->GetNumberField("Value"), Expected[Index].second, 1e-3) << Name;
	}
}

// The one object the properties name.
std::string OwnerOf(const FJsonObject& Properties)
{
	// Any count but one gives a text that is no Guid, so the caller's comparison fails with a
	// readable value instead of indexing an empty array.
	const FJsonValueArrayType& Owners = Properties.GetArrayField("PrimaryObjectSet");
	return Owners.size() == 1 ? Owners[0]->AsObject()->GetStringField("Guid") : std::string("not one owner");
}

// Gives a test a default project with its first design option, and an overlay manager with a fixed
// projection and an empty queue. The manager is a singleton, so what it holds is not tied to one
// fixture object.
class PolylineRoleForms : public FBFModelTestFixture
{
protected:
	PolylineRoleForms()
	{
		Owner()->CreateDefaultProject();
		// The option list is filled by CreateDefaultProject, so this must come after it; front()
		// on an empty list is undefined.
		Option = Project()->DesignOptions.front();
		Overlays().Initialize(Owner());
		// Stands in for a camera: world X and Y become the screen position unchanged, inside a
		// 1000 by 1000 viewport. The node (400, 500) therefore lands on screen at (400, 500), and
		// returning true reports the projection as successful.
		Overlays().SetScreenProjection([](const FVector& World, FVector2D& OutScreen, FVector2D& OutViewport) {
			OutScreen = FVector2D(World.X, World.Y);
			OutViewport = FVector2D(1000.0, 1000.0);
			return true;
		});
		// Taking the updates empties the queue, so nothing left from setup can be mistaken for a
		// record caused by the test body.
		Overlays().TakePendingUpdates();
	}

	static FBFOverlayManager& Overlays() { return BFInitializedSingleton<FBFOverlayManager>::Get(); }

	// The copy is read into a project of its own, apart from the one that holds the original.
	// Library and AppState are created by hand here, with the new project as their outer.
	UBFProjectData* MakeReadingProject()
	{
		UBFProjectData* Reading = NewObject<UBFProjectData>(Owner());
		Reading->Library = NewObject<UBFLibraryData>(Reading);
		Reading->AppState = NewObject<UBFAppState>(Reading);
		return Reading;
	}

	UBFTopLevelDesignOptionData* Option = nullptr;
};

TEST_F(PolylineRoleForms, EachKindWritesItsGatheredPropertiesAndReadsBackTheSameRole)
{
	struct FCase
	{
		UClass* Role;
		std::vector<FVector2D> Nodes;
		// Empty for a role without measured values. The test also uses that emptiness to decide
		// whether the read role must match before it is measured again.
		FProperties Expected;
	};
	// The measures have easily checked nodes: (0,0) to (300,400) is the root of 90000 + 160000, so
	// 500; the angle is taken at the middle node, between the X and Y axes, so 90; the rectangle
	// runs 30 along X for its width and 40 along Y for its depth.
	const FCase Cases[] = {
		{UBFStructuralBayPolylineRole::StaticClass(), {{0, 0}, {500, 0}, {500, 500}}, {}},
		{UBFDeckPartitionPolylineRole::StaticClass(), {{0, 0}, {500, 0}}, {}},
		{UBFDeckBoundaryPolylineRole::StaticClass(), {{0, 0}, {500, 0}, {500, 500}}, {}},
		{UBFSpatialPolylineRole::StaticClass(), {{0, 0}, {500, 0}}, {}},
		{UBFBoundaryPolylineRole::StaticClass(), {{0, 0}, {500, 0}}, {}},
		{UBFGuidePolylineRole::StaticClass(), {{0, 0}, {500, 0}}, {}},
		{UBFSitePolylineRole::StaticClass(), {{0, 0}, {500, 0}, {500, 500}}, {}},
		{UBFLengthMeasurePolylineRole::StaticClass(), {{0, 0}, {300, 400}}, {{"Distance", 500.0}}},
		{UBFAngleMeasurePolylineRole::StaticClass(), {{100, 0}, {0, 0}, {0, 100}}, {{"Angle", 90.0}}},
		{UBFDepthWidthMeasurePolylineRole::StaticClass(), {{0, 0}, {30, 0}, {30, 40}, {0, 40}}, {{"Depth", 40.0}, {"Width", 30.0}}},
	};
	for (const FCase& Case : Cases)
	{
		const std::string Name = Case.Role->GetName();
		UBFPolyLineData* Polyline = UBFPolyLineData::CreatePolyLine(Option, Case.Role, false, Case.Nodes);
		UBFPolylineRole* Role = Polyline->GetRoleComponent();
		ASSERT_NE(Role, nullptr) << Name;
		// A new role starts at Center and Middle, so these two values come back only if the form
		// really carries them.
		Role->HorizontalAlignment = EBFHorizontalAlignment::Right;
		Role->VerticalAlignment = EBFVerticalAlignment::Bottom;
		if (auto* Bay = Cast<UBFStructuralBayPolylineRole>(Role))
		{
			// This field belongs to the bay role alone; setting it brings it into the comparison
			// of the written and read roles.
			Bay->ColumnOrientationIndex = 2;
		}
		// The overlay manager measures a measure before every record it sends.
		FBFOverlayManager::UpdateMeasurementValues(Polyline);

		const std::shared_ptr<FJsonObject> Form = Polyline->GetJSONObject();
		const std::shared_ptr<FJsonObject> Properties = Form->GetObjectField("RoleComponent")->GetObjectField("properties");
		EXPECT_EQ(Properties->GetStringField("Type"), Name);
		// The owner is the role's own id, not that of the polyline around it.
		EXPECT_EQ(OwnerOf(*Properties), Role->GetObjectId().ToString()) << Name;
		EXPECT_EQ(Properties->GetNumberField("Source"), 3.0) << Name;
		ExpectProperties(*Properties, Case.Expected, Name);

		UBFProjectData* Reading = MakeReadingProject();
		UBFPolyLineData* Read = NewObject<UBFPolyLineData>(Reading);
		Read->InitFromJSONObject(Form, Reading);
		UBFPolylineRole* ReadRole = Read->GetRoleComponent();
		ASSERT_NE(ReadRole, nullptr) << Name;
		EXPECT_EQ(ReadRole->GetClass(), Case.Role);
		// The measured values are not read: they follow from the nodes once measured again.
		EXPECT_EQ(BFJsonUtils::ToJsonString(*ReadRole) == BFJsonUtils::ToJsonString(*Role), Case.Expected.empty()) << Name;
		FBFOverlayManager::UpdateMeasurementValues(Read);
		// The values are now computed from the nodes that were read, so equal text also shows that
		// those nodes give the same measure as the originals.
		EXPECT_EQ(BFJsonUtils::ToJsonString(*ReadRole), BFJsonUtils::ToJsonString(*Role)) << Name;
	}
}

TEST_F(PolylineRoleForms, APastedMeasureReachesThePageWithItsMeasuredValueUnderItsOwnRole)
{
	FInProcessClipboard SystemClipboard;
	// Declared after the clipboard it refers to, so it is destroyed first and the service never
	// outlives its object.
	const TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};
	// The ends are 300 and 400 apart, giving the 500 expected of the pasted copy.
	UBFPolyLineData* Measure = UBFPolyLineData::CreatePolyLine(Option, UBFLengthMeasurePolylineRole::StaticClass(), false, {{100, 100}, {400, 500}});
	Option->GetCanvasArray()->Add(Measure);
	Project()->RestoreObjects();
	ASSERT_TRUE(Overlays().UpdateOnscreenOverlay(Measure));
	// Drops the update just queued for the original measure, leaving the queue empty before the
	// paste.
	Overlays().TakePendingUpdates();

	UBFSelectionData* Selection = Owner()->GetSelectionData();
	FBFSelectionKey Key;
	Key.MainObject = Measure;
	Key.KeyType = EBFSelectionKeyType::Object;
	Key.ParentHierarchy = {Option};
	Selection->ClearDriverSelection();
	Selection->SetObjectsSelected({Key});
	Selection->Clipboard.CopySelection(Selection);
	const FBFClipboardPasteResult Result = Selection->Clipboard.Paste(Owner()->GetToolsManager(), Project());
	ASSERT_EQ(Result.Created.size(), 1u) << Result.Refusal;
	auto* Pasted = Cast<UBFPolyLineData>(Result.Created[0].Resolve(Project()));
	ASSERT_NE(Pasted, nullptr);
	ASSERT_NE(Pasted->GetRoleComponent(), nullptr);
	Tick();

	// The map is kept in a local because Update points into it; searching the returned temporary
	// directly would leave that pointer dangling.
	const TMap<FGuid, FBFOverlayManager::FPendingUpdate> Pending = Overlays().TakePendingUpdates();
	// The record is filed under the polyline's id, while the owner named inside it is the role's
	// id, so both have to be new for the copy.
	const FBFOverlayManager::FPendingUpdate* Update = Pending.Find(Pasted->GetObjectId());
	ASSERT_NE(Update, nullptr) << "the pasted measure's overlay is sent";
	const std::shared_ptr<FJsonObject> Properties = Update->Data->GetObjectField("properties");
	ExpectProperties(*Properties, {{"Distance", 500.0}}, "pasted");
	EXPECT_EQ(OwnerOf(*Properties), Pasted->GetRoleComponent()->GetObjectId().ToString()) << "the page edits the pasted role";
	// Without this check a paste that reused the source's role id could still pass the owner
	// comparison above.
	EXPECT_NE(Pasted->GetRoleComponent()->GetObjectId(), Measure->GetRoleComponent()->GetObjectId());
}
}
