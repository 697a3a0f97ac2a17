/*
 * Keeps the on-screen overlays of measuring polylines in step with the data. Changes to polylines,
 * focus or overlay settings lead to UpdateOnscreenOverlay, which measures, decides on visibility,
 * projects to the screen and queues a request by object id; a consumer collects the queue with
 * TakePendingUpdates. A tracked id sits in either OnscreenOverlays or OffscreenOverlays, and both
 * sets together supply the text floaties. Initialize has to run and ScreenProjection has to be set
 * before any overlay can show.
 */
#include "Source/Brackenfold/Data/Polyline/Behaviors/BFOverlayManager.h"

#include "Platform/Framework/World/World.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Properties/Property.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibility.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"
#include "Source/Brackenfold/Utils/BFUnitUtils.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// The common gate of the methods below: a non-null result has a role with an overlay, so they use
// GetRoleComponent() without testing it again.
const UBFPolyLineData* AsPolylineWithOverlay(const UBFBaseDataObject* Object)
{
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object);
	const UBFPolylineRole* Role = Polyline != nullptr ? Polyline->GetRoleComponent() : nullptr;
	return Role != nullptr && Role->HasOnscreenOverlay() ? Polyline : nullptr;
}

// Index must lie within the node list, which callers ensure through NumNodes; a null node reads as
// the origin.
FVector2D NodeAt(const UBFPolyLineData& Polyline, int32 Index)
{
	const UBFNodeData* Node = Polyline.GetNodes()[static_cast<std::size_t>(Index)];
	return Node != nullptr ? Node->GetNodeCoords() : FVector2D(0.0, 0.0);
}

// A vector whose squared length is not above 1e-8 has no direction.
FVector2D UnitOrZero(const FVector2D& Vector)
{
	const double Squared = Vector.X * Vector.X + Vector.Y * Vector.Y;
	return Squared > 1e-8 ? Vector / std::sqrt(Squared) : FVector2D(0.0, 0.0);
}

// The measured value a floatie shows: lengths in feet, inches and eighths, angles in degrees.
std::string FloatieText(const UBFBaseDataObject* Object)
{
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object);
	const UBFPolylineRole* Role = Polyline != nullptr ? Polyline->GetRoleComponent() : nullptr;
	if (const auto* Length = Cast<UBFLengthMeasurePolylineRole>(Role))
	{
		return BFUnitUtils::FormatFeetAndInches(Length->Distance).ToString();
	}
	if (const auto* Angle = Cast<UBFAngleMeasurePolylineRole>(Role))
	{
		return FStringUtils::Printf("%.2f\u00B0", Angle->Angle);
	}
	if (const auto* DepthWidth = Cast<UBFDepthWidthMeasurePolylineRole>(Role))
	{
		return "Depth " + BFUnitUtils::FormatFeetAndInches(DepthWidth->Depth).ToString() + ", Width "
			+ BFUnitUtils::FormatFeetAndInches(DepthWidth->Width).ToString();
	}
	// Other objects get an empty text.
	return std::string();
}

bool HasComponentAbove(const FVector2D& Vector, double Threshold)
{
	return std::abs(Vector.X) > Threshold || std::abs(Vector.Y) > Threshold;
}

// The focusable that shows the polyline: of the focus chain, from the tip, the one whose canvas
// items the polyline stands in; else the focusable the polyline lies in.
const UBFFocusableDataObject* GetOwningFocusable(const UBFPolyLineData& Polyline, const FBFFocusChain& FocusChain, const UBFProjectData* Project)
{
	if (Project != nullptr)
	{
		const std::vector<UBFBaseDataObject*> Focusables = FocusChain.GetFocusables(Project);
		for (auto It = Focusables.rbegin(); It != Focusables.rend(); ++It)
		{
			UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(*It);
			// A polyline's outer is the owner of the canvas items, which need not be the focusable
			// itself, hence the comparison through GetCanvasOwner.
			if (Focusable != nullptr && Focusable->GetCanvasOwner() == Polyline.GetOuter())
			{
				return Focusable;
			}
		}
	}
	return Cast<UBFFocusableDataObject>(Polyline.GetOuter());
}
}

FBFOverlayManager::FBFOverlayManager()
{
	OnUpdateEnqueued.SetName("FBFOverlayManager::OnUpdateEnqueued");
}

// Binds once: while the first owner lives, further calls do nothing, so no event is subscribed
// twice.
void FBFOverlayManager::Initialize(UBFDataOwner* InDataOwner)
{
	if (DataOwner.IsValid() || InDataOwner == nullptr)
	{
		return;
	}
	DataOwner = InDataOwner;
	BindEvents();
}

// Needs DataOwner to be set, as the owner is used without a null test.
void FBFOverlayManager::BindEvents()
{
	UBFDataOwner* Owner = DataOwner.Get();
	if (Owner->Broker != nullptr)
	{
		using namespace BFSubscriptionKeys;
		constexpr uint16 AddedOrChanged = 105;
		Owner->Broker->Subscribe(Owner, Make(__FILE__, OverlayUpdate))
			.WithClassFilter<UBFPolyLineData>()
			.OnChangeTypes(AddedOrChanged)
			.SetCallback([this](UBFBaseDataObject* Object) { HandlePolylineChanged(Object); })
			.Done();
		// Removal has its own subscription because a removed polyline must leave both sets instead
		// of being measured again.
		Owner->Broker->Subscribe(Owner, Make(__FILE__, OverlayRemoval))
			.WithClassFilter<UBFPolyLineData>()
			.OnChangeTypes(EBFDataObjectChangeFlags::Removed)
			.SetCallback([this](UBFBaseDataObject* Object) { HandlePolylineRemoved(Object); })
			.Done();
	}
	if (UBFFocusManager* Focus = Owner->GetFocusManager())
	{
		Focus->OnFocusChanged.AddWeakLambda(Owner, [this] { HandleFocusChanged(); });
	}
	Owner->OnOverlaySettingsChanged.AddWeakLambda(Owner, [this, Owner](const FBFOverlaySettings&) {
		if (UWorld* World = Owner->GetWorld())
		{
			// The work waits for the next tick and is dropped if the owner is gone by then;
			// without a world nothing is scheduled. Overlays go first because the floaties read
			// the sets and locations they update.
			World->GetTimerManager().SetTimerForNextTick(FTimerDelegate::CreateWeakLambda(Owner, [this] {
				UpdateAllTrackedOverlays();
				RefreshFloaties();
			}));
		}
	});
	RefreshFloaties();
}

void FBFOverlayManager::HandlePolylineChanged(UBFBaseDataObject* Object)
{
	if (const UBFPolyLineData* Polyline = AsPolylineWithOverlay(Object))
	{
		UpdateOnscreenOverlay(Polyline);
		RefreshFloaties();
	}
}

void FBFOverlayManager::HandlePolylineRemoved(UBFBaseDataObject* Object)
{
	if (const UBFPolyLineData* Polyline = AsPolylineWithOverlay(Object))
	{
		// Only an overlay that was shown needs a Remove request; an offscreen one is just
		// forgotten. HideOverlay would not do here, since it keeps the id tracked.
		if (OnscreenOverlays.Contains(Polyline->GetObjectId()))
		{
			RemoveOnscreenOverlay(MakeOverlayRecord(Polyline));
		}
		OffscreenOverlays.Remove(Polyline->GetObjectId());
		RefreshFloaties();
	}
}

// A new focus can reveal measures that were never tracked, so this walks all focusables nested in
// the project rather than the two id sets.
void FBFOverlayManager::HandleFocusChanged()
{
	UBFDataOwner* Owner = DataOwner.Get();
	UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	if (Project == nullptr)
	{
		return;
	}
	std::vector<UObject*> Nested;
	GetObjectsWithOuter(Project, Nested, /*bIncludeNestedObjects=*/true);
	for (UObject* Object : Nested)
	{
		UBFFocusableDataObject* Focusable = Cast<UBFFocusableDataObject>(Object);
		const FBFCanvasArray* Items = Focusable != nullptr ? Focusable->GetCanvasArray() : nullptr;
		if (Items == nullptr)
		{
			continue;
		}
		// Guides have no overlay: they are passed over, and the walk goes on to the measures and to
		// the focusables after them.
		for (const UBFBaseDataObject* Item : Items->GetAllItems())
		{
			if (const UBFPolyLineData* Measure = AsPolylineWithOverlay(Item))
			{
				UpdateOnscreenOverlay(Measure);
			}
		}
	}
	// Once after the walk, since each refresh rebuilds all floaties.
	RefreshFloaties();
}

// Null while the owner, its focus manager or its project is missing; callers then treat the
// overlay as not showable.
const FBFFocusChain* FBFOverlayManager::GetFocusChain() const
{
	UBFDataOwner* Owner = DataOwner.Get();
	UBFFocusManager* Focus = Owner != nullptr ? Owner->GetFocusManager() : nullptr;
	UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	return Focus != nullptr && Project != nullptr ? &Focus->GetFocusChain(Project) : nullptr;
}

// Writes the measured values and the overlay's location into the role, even though the object
// comes in as const. On false the role keeps its earlier values.
bool FBFOverlayManager::UpdateMeasurementValues(const UBFBaseDataObject* Object)
{
	const UBFPolyLineData* Polyline = AsPolylineWithOverlay(Object);
	if (Polyline == nullptr)
	{
		return false;
	}
	const int32 Count = Polyline->NumNodes();
	UBFPolylineRole* Role = Polyline->GetRoleComponent();
	if (auto* Length = Cast<UBFLengthMeasurePolylineRole>(Role))
	{
		if (Count < 2)
		{
			return false;
		}
		// Only the last two nodes count: (0, 0) and (3, 4) give distance 5 and put the overlay at
		// (1.5, 2).
		const FVector2D A = NodeAt(*Polyline, Count - 2);
		const FVector2D B = NodeAt(*Polyline, Count - 1);
		Length->Distance = static_cast<float>(FVector2D::Distance(A, B));
		const FVector2D Middle = (A + B) * 0.5;
		Length->OverlayRelativeLocation = FVector(Middle.X, Middle.Y, 0.0);
		return true;
	}
	// The remaining kinds need three nodes; P1 is the corner between the two measured sides.
	if (Count < 3)
	{
		return false;
	}
	const FVector2D P0 = NodeAt(*Polyline, 0);
	const FVector2D P1 = NodeAt(*Polyline, 1);
	const FVector2D P2 = NodeAt(*Polyline, 2);
	if (auto* Angle = Cast<UBFAngleMeasurePolylineRole>(Role))
	{
		const FVector2D U = UnitOrZero(P0 - P1);
		const FVector2D W = UnitOrZero(P2 - P1);
		// Set first, so that an arm too short to have a direction reads as 0 degrees.
		Angle->Angle = 0.0f;
		if (HasComponentAbove(U, 1e-4) && HasComponentAbove(W, 1e-4))
		{
			const float Cross = static_cast<float>(U.X * W.Y - U.Y * W.X);
			const float Dot = static_cast<float>(U.X * W.X + U.Y * W.Y);
			// The angle is signed, from the arm P1-P0 to the arm P1-P2, within -180 to 180. With
			// P1 (0, 0), P0 (10, 0) and P2 (0, 5) the cross product is 1 and the dot product 0,
			// giving 90; exchanging P0 and P2 gives -90.
			Angle->Angle = std::atan2(Cross, Dot) * 180.0f / 3.14159265358979323846f;
		}
		const double Half = static_cast<double>(Angle->Angle) * 0.5 * 3.14159265358979323846 / 180.0;
		// Turns the first arm by half the signed angle, which lands on the bisector, and goes out
		// as far as the shorter arm. In the 90 degree example that is 5 units along (0.707,
		// 0.707), so about (3.54, 3.54).
		const FVector2D Turned(U.X * std::cos(Half) - U.Y * std::sin(Half), U.X * std::sin(Half) + U.Y * std::cos(Half));
		const double Reach = std::min(FVector2D::Distance(P2, P1), FVector2D::Distance(P0, P1));
		const FVector2D At = P1 + Turned * Reach;
		Angle->OverlayRelativeLocation = FVector(At.X, At.Y, Angle->ZHeight);
		return true;
	}
	if (auto* DepthWidth = Cast<UBFDepthWidthMeasurePolylineRole>(Role))
	{
		// Nodes (0, 0), (4, 0), (4, 3) give width 4 and depth 3, with the overlay at (2, 0), the
		// middle of the width side.
		DepthWidth->Depth = static_cast<float>(FVector2D::Distance(P2, P1));
		DepthWidth->Width = static_cast<float>(FVector2D::Distance(P1, P0));
		const FVector2D Middle = (P0 + P1) * 0.5;
		DepthWidth->OverlayRelativeLocation = FVector(Middle.X, Middle.Y, 0.0);
		return true;
	}
	return false;
}

// Captures the role as it stands, which is why UpdateOnscreenOverlay measures first. Without an
// overlay role the record has null Data, which AddScreenLocation turns down.
FBFOverlayRecord FBFOverlayManager::MakeOverlayRecord(const UBFBaseDataObject* Object)
{
	const UBFPolyLineData* Polyline = AsPolylineWithOverlay(Object);
	if (Polyline == nullptr)
	{
		return FBFOverlayRecord();
	}
	return FBFOverlayRecord{Polyline->GetObjectId(), Polyline->GetRoleComponent()->GetJSONObject()};
}

// Starts from the role's relative location and carries it through the placements that apply. On
// false the location is not usable: it is left untouched for an object without an overlay and
// zeroed for a focusable outside the chain.
bool FBFOverlayManager::GetOverlayWorldLocation(const UBFBaseDataObject* Object, FVector& OutLocation, const FBFFocusChain& FocusChain) const
{
	const UBFPolyLineData* Polyline = AsPolylineWithOverlay(Object);
	if (Polyline == nullptr)
	{
		return false;
	}
	const UBFPolylineRole* Role = Polyline->GetRoleComponent();
	OutLocation = Role->OverlayRelativeLocation;
	UBFDataOwner* Owner = DataOwner.Get();
	const UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : Polyline->GetProjectData(/*bThroughDataOwner=*/false);
	const UBFFocusableDataObject* Focusable = GetOwningFocusable(*Polyline, FocusChain, Project);
	// With no focusable around the polyline there is nothing to transform by, so the relative
	// location is the result.
	if (Focusable == nullptr)
	{
		return true;
	}
	if (!FocusChain.Contains(Focusable))
	{
		OutLocation = FVector(0.0, 0.0, 0.0);
		return false;
	}
	if (Cast<UBFTopLevelDesignOptionData>(Focusable) != nullptr)
	{
		return true;
	}
	// Reads and overwrites OutLocation, so repeated calls chain the transforms.
	const auto Place = [&](const IBFPlaceableData& Placeable) {
		const FVector2D OnCanvas = Placeable.TransformPointToCanvas(FVector2D(OutLocation.X, OutLocation.Y));
		OutLocation = FVector(OnCanvas.X, OnCanvas.Y, Role->ZHeight);
	};
	// A placeable focusable applies its own transform alone; the chain is walked only for the
	// other kinds.
	if (const IBFPlaceableData* Placeable = Cast<IBFPlaceableData>(Focusable))
	{
		Place(*Placeable);
		return true;
	}
	const std::vector<UBFBaseDataObject*> Focusables = FocusChain.GetFocusables(Project);
	// From the tip outwards, because each transform takes the result of the one inside it.
	for (auto It = Focusables.rbegin(); It != Focusables.rend(); ++It)
	{
		if (const IBFPlaceableData* Placeable = Cast<IBFPlaceableData>(*It))
		{
			Place(*Placeable);
		}
	}
	// Covers a chain without any placeable, where Place never set the height.
	OutLocation.Z = Role->ZHeight;
	return true;
}

bool FBFOverlayManager::AddScreenLocation(const UBFBaseDataObject* Object, FBFOverlayRecord& Record) const
{
	const FBFFocusChain* Chain = GetFocusChain();
	FVector World;
	FVector2D Screen;
	FVector2D Viewport;
	// The order matters: the world location is filled in before the projection reads it, and an
	// unset projection is caught before the call.
	if (Record.Data == nullptr || Chain == nullptr || !GetOverlayWorldLocation(Object, World, *Chain) || !ScreenProjection ||
		!ScreenProjection(World, Screen, Viewport))
	{
		return false;
	}
	// The borders count as inside: in a viewport 1920 wide, X = 1920 passes and 1920.5 does not.
	if (Screen.X < 0.0 || Screen.Y < 0.0 || Screen.X > Viewport.X || Screen.Y > Viewport.Y)
	{
		return false;
	}
	Record.Data->SetObjectField("screenLocation", BFJsonUtils::Vector2DToJson(Screen));
	return true;
}

// Two tests have to pass: the polyline's layer is not hidden, and the focusable that shows the
// polyline is the tip of the focus chain. Measures of focusables further up the chain therefore
// stay hidden.
bool FBFOverlayManager::ShouldShowOverlay(const UBFBaseDataObject* Object) const
{
	if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object))
	{
		const std::optional<EBFVisibilityLayerName> Layer = BFVisibility::FindPolylineLayer(static_cast<uint64>(Polyline->GetAttributes()));
		const FBFVisibilityState State = FBFVisibilityManager::GetVisibilityState();
		const FBFVisibilityLayer* Entry = Layer.has_value() ? State.Layers.GetLayer(*Layer) : nullptr;
		// Transient polylines ignore a hidden layer, and a polyline that maps to no layer is not
		// held back here.
		if (!Polyline->IsTransient() && Entry != nullptr && !Entry->bVisible)
		{
			return false;
		}
	}
	const FBFFocusChain* Chain = GetFocusChain();
	UBFDataOwner* Owner = DataOwner.Get();
	const UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object);
	if (Chain == nullptr || Project == nullptr || Polyline == nullptr || Chain->Entries.empty() || !Chain->Entries.back().GetId().IsValid())
	{
		return false;
	}
	const UBFFocusableDataObject* Tip = Cast<UBFFocusableDataObject>(Chain->GetTipObject(Project));
	return Tip != nullptr && Tip == GetOwningFocusable(*Polyline, *Chain, Project);
}

// Returns true only when the overlay is visible and inside the viewport. An overlay that becomes
// so is added, one that already was is updated, and the others end up tracked as offscreen.
bool FBFOverlayManager::UpdateOnscreenOverlay(const UBFBaseDataObject* Object)
{
	if (AsPolylineWithOverlay(Object) == nullptr)
	{
		return false;
	}
	// A measure without the nodes it measures keeps its values and shows no overlay.
	const bool bMeasured = UpdateMeasurementValues(Object);
	const FGuid Id = Object->GetObjectId();
	// Both memberships are read before the branches below move the id between the sets.
	const bool bShown = OnscreenOverlays.Contains(Id);
	const bool bKnownOffscreen = OffscreenOverlays.Contains(Id);
	const bool bVisible = bMeasured && ShouldShowOverlay(Object);
	FBFOverlayRecord Record = MakeOverlayRecord(Object);
	const bool bOnScreen = AddScreenLocation(Object, Record);
	if (bVisible && bOnScreen)
	{
		if (!bShown)
		{
			// Leaves the offscreen set before joining the onscreen one, so the id is not in both.
			OffscreenOverlays.Remove(Id);
			AddOverlayOnscreen(Record);
		}
		else
		{
			EnqueueUpdate(EBFOverlayUpdateType::Update, Record);
			OnUpdateEnqueued.Broadcast("FBFOverlayManager::UpdateOnscreenOverlay::OnUpdateEnqueued", false);
		}
		return true;
	}
	if (bVisible)
	{
		if (bShown)
		{
			HideOverlay(Record);
		}
		else if (!bKnownOffscreen)
		{
			// Remembered without a request, so that UpdateAllTrackedOverlays tries it again later.
			OffscreenOverlays.Add(Id);
		}
		return false;
	}
	// A hidden or unmeasured overlay gets a Remove request whether or not it was shown, and its id
	// stays tracked so a later pass can bring it back.
	HideOverlay(Record);
	return false;
}

// Queues a focus request for an overlay that could be shown right now. It does not measure again
// and leaves both id sets as they are; its broadcast passes true where the other requests pass
// false.
bool FBFOverlayManager::RequestUiFocus(const UBFBaseDataObject* Object)
{
	if (!ShouldShowOverlay(Object))
	{
		return false;
	}
	FBFOverlayRecord Record = MakeOverlayRecord(Object);
	if (!AddScreenLocation(Object, Record))
	{
		return false;
	}
	EnqueueUpdate(EBFOverlayUpdateType::Focus, Record);
	OnUpdateEnqueued.Broadcast("FBFOverlayManager::RequestUiFocus::OnUpdateEnqueued", true);
	return true;
}

// Calls back when a measured value of the polyline's role changes. A null polyline, role or owner,
// an empty callback or another kind of role subscribes nothing.
void FBFOverlayManager::AddOverlaysForPolyline(const UBFPolyLineData* Polyline, const UObject* Owner, std::function<void()> Callback)
{
	UBFPolylineRole* Role = Polyline != nullptr ? Polyline->GetRoleComponent() : nullptr;
	if (Role == nullptr || Owner == nullptr || !Callback)
	{
		return;
	}
	std::vector<FName> Names;
	if (Cast<UBFLengthMeasurePolylineRole>(Role) != nullptr)
	{
		// These names have to match the role's reflected property names, or the filter below lets
		// no change through.
		Names = {FName("Distance")};
	}
	else if (Cast<UBFAngleMeasurePolylineRole>(Role) != nullptr)
	{
		Names = {FName("Angle")};
	}
	else if (Cast<UBFDepthWidthMeasurePolylineRole>(Role) != nullptr)
	{
		Names = {FName("Depth"), FName("Width")};
	}
	if (Names.empty())
	{
		return;
	}
	// The names and the callback are captured by value because the subscription outlives this
	// call; the weak binding stops it once Owner is gone.
	Role->BrackenfoldPropertyChanged.AddWeakLambda(Owner, [Names, Callback](const FProperty* Property) {
		if (Property != nullptr && std::find(Names.begin(), Names.end(), Property->GetFName()) != Names.end())
		{
			Callback();
		}
	});
}

// Hands out the queue and empties it, so each request is delivered to one taker once.
TMap<FGuid, FBFOverlayManager::FPendingUpdate> FBFOverlayManager::TakePendingUpdates()
{
	TMap<FGuid, FPendingUpdate> Taken = PendingUpdates;
	PendingUpdates.Reset();
	return Taken;
}

void FBFOverlayManager::UpdateAllTrackedOverlays()
{
	UBFDataOwner* Owner = DataOwner.Get();
	UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	if (Project == nullptr)
	{
		return;
	}
	// The ids are copied first because UpdateOnscreenOverlay moves them between the two sets,
	// which would change a set while it is being walked.
	std::vector<FGuid> Tracked;
	for (const FGuid& Id : OnscreenOverlays)
	{
		Tracked.push_back(Id);
	}
	for (const FGuid& Id : OffscreenOverlays)
	{
		Tracked.push_back(Id);
	}
	for (const FGuid& Id : Tracked)
	{
		// An id without an object in the project is passed over and stays tracked.
		if (const UBFBaseDataObject* Object = Project->FindObjectByGuid(Id))
		{
			UpdateOnscreenOverlay(Object);
		}
	}
}

// Builds the texts anew from all tracked ids, onscreen and offscreen alike; does nothing unless
// the feature is enabled.
void FBFOverlayManager::RefreshFloaties()
{
	if (!FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::RepresentationFloaties))
	{
		return;
	}
	UBFDataOwner* Owner = DataOwner.Get();
	UBFProjectData* Project = Owner != nullptr ? Owner->ProjectData.Get() : nullptr;
	const std::shared_ptr<FBFRepresentationManager> Manager = Owner != nullptr ? Owner->GetRepresentationManager().lock() : nullptr;
	const FBFFocusChain* Chain = GetFocusChain();
	if (Project == nullptr || Manager == nullptr)
	{
		return;
	}
	std::vector<const UBFBaseDataObject*> Objects;
	for (const TSet<FGuid>* Ids : {&OnscreenOverlays, &OffscreenOverlays})
	{
		for (const FGuid& Id : *Ids)
		{
			if (const UBFBaseDataObject* Object = Id.IsValid() ? BFDataUtils::FindObjectByGuid(Project, Id, nullptr) : nullptr)
			{
				Objects.push_back(Object);
			}
		}
	}
	FBFRepresentationUpdate Update = Manager->BeginUpdate(Manager->GetOrCreateRepresentation("Floaties", {}));
	for (const UBFBaseDataObject* Object : Objects)
	{
		FVector Location(0.0, 0.0, 0.0);
		// An object without a usable location still gets its text, placed at the origin.
		if (Chain == nullptr || !GetOverlayWorldLocation(Object, Location, *Chain))
		{
			Location = FVector(0.0, 0.0, 0.0);
		}
		Update.AddText(Location, FloatieText(Object));
	}
	Update.Commit();
}

// Holds one pending request per id. A waiting Focus keeps its type and only takes the newer data,
// so a following Add or Update does not lose the focus; a Remove replaces it.
void FBFOverlayManager::EnqueueUpdate(EBFOverlayUpdateType Type, const FBFOverlayRecord& Record)
{
	if (FPendingUpdate* Pending = PendingUpdates.Find(Record.Id); Pending != nullptr && Type != EBFOverlayUpdateType::Remove &&
		Pending->Type == EBFOverlayUpdateType::Focus)
	{
		Pending->Data = Record.Data;
		return;
	}
	PendingUpdates.Add(Record.Id, FPendingUpdate{Type, Record.Data});
}

void FBFOverlayManager::AddOverlayOnscreen(const FBFOverlayRecord& Record)
{
	// Queued before the broadcast, so a listener that takes the updates at once finds this one;
	// the set changes only after the listeners ran.
	EnqueueUpdate(EBFOverlayUpdateType::Add, Record);
	OnUpdateEnqueued.Broadcast("FBFOverlayManager::AddOverlayOnscreen::OnUpdateEnqueued", false);
	OnscreenOverlays.Add(Record.Id);
}

void FBFOverlayManager::RemoveOnscreenOverlay(const FBFOverlayRecord& Record)
{
	EnqueueUpdate(EBFOverlayUpdateType::Remove, Record);
	OnUpdateEnqueued.Broadcast("FBFOverlayManager::RemoveOnscreenOverlay::OnUpdateEnqueued", false);
	OnscreenOverlays.Remove(Record.Id);
}

// Unlike RemoveOnscreenOverlay alone, this keeps the id tracked, so the overlay can return.
void FBFOverlayManager::HideOverlay(const FBFOverlayRecord& Record)
{
	RemoveOnscreenOverlay(Record);
	OffscreenOverlays.Add(Record.Id);
}
