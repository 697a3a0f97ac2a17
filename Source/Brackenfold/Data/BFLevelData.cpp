/*
 * Keeps a building's level in step with the key plan it shows and answers for its height, area,
 * bounds and selection. SetKeyPlan moves the event handlers to the new plan and then calls them
 * directly, so a new plan and a changed plan take the same path: bind, publish, notify.
 * BoundCanvasItems records which canvas items were bound, letting a later change bind just the run
 * that differs; a whole BindDataEvents forgets that record, so it has to be kept again afterwards.
 * Position, default height and neighbouring levels come from the building found among the outers,
 * with fallbacks when there is none.
 */
#include "Source/Brackenfold/Data/BFLevelData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/BFFixedNames.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/ObjectLiveness.h"
#include "Platform/Object/Properties/Property.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

#include <algorithm>
#include <cmath>

namespace
{
// Whether no other level of the building is on the key plan.
bool IsOnlyLevelOn(UBFLevelData& Level, const UBFKeyPlanData* Plan)
{
	UBFBuildingData* Building = Level.GetBuilding();
	// Without a building the other levels cannot be checked, so the answer is no and the caller
	// takes the whole binding.
	if (Building == nullptr)
	{
		return false;
	}
	const auto& Levels = Building->GetLevels();
	return std::none_of(Levels.begin(), Levels.end(), [&Level, Plan](const TObjectPtr<UBFLevelData>& Each) {
		return Each.Get() != &Level && Each != nullptr && Each->KeyPlan.Get() == Plan;
	});
}

}

UBFLevelData::UBFLevelData()
{
	OnChanged.SetName("UBFLevelData::OnChanged");
	OnLevelChanged.SetName("UBFLevelData::OnLevelChanged");
}

UBFBuildingData* UBFLevelData::GetBuilding() const
{
	return Cast<UBFBuildingData>(GetTypedOuter(UBFBuildingData::StaticClass()));
}

int32 UBFLevelData::GetFloorNumber()
{
	UBFBuildingData* Building = GetBuilding();
	return Building != nullptr ? Building->GetLevelNumber(this) : -1;
}

float UBFLevelData::GetElevation()
{
	UBFBuildingData* Building = GetBuilding();
	return Building != nullptr ? Building->GetLevelElevation(FBFDataObjectKey(GetObjectId())) : 0.0f;
}

float UBFLevelData::GetLevelHeight() const
{
	// An override counts only above zero: 3.2 is returned as it is, while 0 or a negative value
	// falls back to the building's default.
	if (OverriddenLevelHeight > 0.0f)
	{
		return OverriddenLevelHeight;
	}
	const UBFBuildingData* Building = GetBuilding();
	return Building != nullptr ? Building->GetDefaultLevelHeight() : 0.0f;
}

void UBFLevelData::SetOverriddenLevelHeight(float NewLevelHeight)
{
	// An unchanged value raises no events, and NaN is turned away because it compares unequal even
	// to itself.
	if (OverriddenLevelHeight == NewLevelHeight || std::isnan(NewLevelHeight) || std::isnan(OverriddenLevelHeight))
	{
		return;
	}
	// Stored before the broadcasts, so that listeners asking for the height already get the new
	// one.
	OverriddenLevelHeight = NewLevelHeight;
	OnOverriddenLevelHeightChanged.Broadcast("UBFLevelData::SetOverriddenLevelHeight::OnOverriddenLevelHeightChanged", this);
	OnLevelChanged.Broadcast("UBFLevelData::SetOverriddenLevelHeight::OnLevelChanged", this);
	OnChanged.Broadcast("UBFLevelData::SetOverriddenLevelHeight::OnChanged", this);
	QueueSharedStateUpdate();
}

void UBFLevelData::SetLevelName(const std::string& NewName)
{
	// The comparison ignores case, so going from Lobby to LOBBY counts as no change.
	if (FStringUtils::Equals(LevelName, NewName, ESearchCase::IgnoreCase))
	{
		return;
	}
	LevelName = NewName;
	OnLevelNameChanged.Broadcast("UBFLevelData::SetLevelName::OnLevelNameChanged", this);
	OnChanged.Broadcast("UBFLevelData::SetLevelName::OnChanged", this);
}

void UBFLevelData::SetKeyPlan(UBFKeyPlanData* NewKeyPlan, bool bForce)
{
	if (NewKeyPlan != KeyPlan.Get() || bForce)
	{
		// The old plan must be unbound before the pointer is replaced, since UnbindKeyPlanHandlers
		// works through KeyPlan.
		if (IsValid(KeyPlan.Get()))
		{
			UnbindKeyPlanHandlers();
		}
		KeyPlan = NewKeyPlan;
		if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
		{
			Broker->NoteReferencesChanged(this);
		}
		if (IsValid(KeyPlan.Get()))
		{
			BindKeyPlanHandlers();
		}
		// Called as if the plan itself had reported a change, which binds its items and tells the
		// level's listeners. This also runs when the new plan is null.
		HandleKeyPlanChanged(KeyPlan);
		HandleKeyPlanChangedReferenceGeometry(KeyPlan);
	}
	// Queued even when the plan stayed the same, for the level and for the plan.
	QueueSharedStateUpdate();
	if (KeyPlan != nullptr)
	{
		KeyPlan->QueueSharedStateUpdate();
	}
}

UBFLevelData* UBFLevelData::CreateLevel(UBFProjectData* Project, UBFBuildingData* Building, UBFKeyPlanData* InKeyPlan, const std::string& Name)
{
	// The building becomes the outer, which is how GetBuilding finds it later.
	UBFLevelData* Level = NewObject<UBFLevelData>(Building);
	if (Project != nullptr)
	{
		Project->RegisterCreatedObject(Level);
	}
	Level->LevelName = Name;
	// With a null key plan nothing differs from the new level's empty pointer, so no handler runs
	// and just the shared state update is queued.
	Level->SetKeyPlan(InKeyPlan, false);
	// This whole binding also drops any record SetKeyPlan left, so the next key plan change binds
	// everything once more.
	Level->BindDataEvents(Project);
	return Level;
}

float UBFLevelData::GetFloorThickness() const
{
	const UBFBuildingData* Building = GetBuilding();
	return Building != nullptr ? Building->StructuralData.LegacyDefaultFloorThickness : 0.0f;
}

void UBFLevelData::UnbindKeyPlanHandlers()
{
	// KeyPlan must not be null here; callers check it first.
	const UObject* Self = this;
	KeyPlan->OnKeyPlanChanged.RemoveAll(Self);
	KeyPlan->OnKeyPlanChangedReferenceGeometry.RemoveAll(Self);
}

void UBFLevelData::BindKeyPlanHandlers()
{
	// Adds without removing, so paths that may meet an already bound plan call
	// UnbindKeyPlanHandlers first.
	KeyPlan->OnKeyPlanChanged.AddUObject(this, &ThisClass::HandleKeyPlanChanged);
	KeyPlan->OnKeyPlanChangedReferenceGeometry.AddUObject(this, &ThisClass::HandleKeyPlanChangedReferenceGeometry);
}

// Binds what BindDataEvents would bind, then reports the level changed. The only level on its key
// plan binds just the polylines that came or moved since its last such binding, as long as no
// object went in between: the bindings end up as those of a whole binding.
void UBFLevelData::HandleKeyPlanChanged(UBFKeyPlanData* ChangedKeyPlan)
{
	(void)ChangedKeyPlan;
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	UBFKeyPlanData* Plan = IsValid(KeyPlan.Get()) ? KeyPlan.Get() : nullptr;
	const uint64 Liveness = ObjectLiveness::GetRevision();
	// Levels that share a plan, and a level without a plan or building, bind whole and keep no
	// record.
	if (Plan == nullptr || !IsOnlyLevelOn(*this, Plan))
	{
		BindDataEvents(Project);
	}
	else if (!BoundCanvasItems.Holds(Plan, Liveness))
	{
		BindDataEvents(Project);
		// Must follow BindDataEvents, which would otherwise forget the record just made.
		BoundCanvasItems.Keep(Plan, Liveness, Plan->KeyplanItems.GetAllItems());
	}
	else
	{
		// What BindDataEvents does, the polylines bound before and still in place left as they are.
		UBFBaseDataObject::BindDataEvents(Project);
		const std::vector<TObjectPtr<UBFBaseDataObject>>& Items = Plan->KeyplanItems.GetAllItems();
		// The run is half open: Begin 3 and End 5 bind items 3 and 4, and equal ends bind none.
		const FBFBoundCanvasItems::FRun Run = BoundCanvasItems.FindChangedRun(Items);
		for (std::size_t Index = Run.Begin; Index < Run.End; ++Index)
		{
			if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Items[Index].Get()))
			{
				BindCanvasItem(Polyline);
			}
		}
		UnbindKeyPlanHandlers();
		BindKeyPlanHandlers();
		// The record is updated after the run has been bound, so that it describes bindings that
		// exist.
		BoundCanvasItems.KeepRun(Run, Items);
	}
	PublishChange(EBFDataObjectChangeFlags::Level);
	{
		constexpr const char* NoticeName = "UBFLevelData::HandleKeyPlanChanged::OnLevelChanged";
		FBFScopedEvent Scope(NoticeName, true);
		OnLevelChanged.BroadcastOrDefer(NoticeName, BFDeferPriority::Notice, this);
	}
	OnChanged.Broadcast("UBFLevelData::HandleKeyPlanChanged::OnChanged", this);
	// The shared pointer holds the manager for the length of the broadcast; if the pin yields
	// nothing, the notice is skipped.
	if (const std::shared_ptr<FBFVisibilityManager> Visibility = BFInitializedSingleton<FBFVisibilityManager>::Pin())
	{
		Visibility->OnVisibilityPossiblyChanged.Broadcast("UBFLevelData::HandleKeyPlanChanged::FBFVisibilityManager::Get()->OnVisibilityPossiblyChanged");
	}
}

void UBFLevelData::HandleKeyPlanChangedReferenceGeometry(UBFKeyPlanData* ChangedKeyPlan)
{
	(void)ChangedKeyPlan;
	// Renews just this event's handler. Canvas items are not bound again, no change is published
	// to the broker from here, and the record of bound items stays valid.
	if (IsValid(KeyPlan.Get()))
	{
		KeyPlan->OnKeyPlanChangedReferenceGeometry.RemoveAll(static_cast<const UObject*>(this));
		KeyPlan->OnKeyPlanChangedReferenceGeometry.AddUObject(this, &ThisClass::HandleKeyPlanChangedReferenceGeometry);
	}
	{
		constexpr const char* NoticeName = "UBFLevelData::HandleKeyPlanChangedReferenceGeometry::OnLevelChanged";
		FBFScopedEvent Scope(NoticeName, true);
		OnLevelChanged.BroadcastOrDefer(NoticeName, BFDeferPriority::Notice, this);
	}
	OnChanged.Broadcast("UBFLevelData::HandleKeyPlanChangedReferenceGeometry::OnChanged", this);
}

void UBFLevelData::ForgetBoundCanvasItemsOnKeyPlan()
{
	// The level's own record goes first, so it is dropped even when the missing building or key
	// plan ends the method early.
	BoundCanvasItems.Forget();
	UBFBuildingData* Building = GetBuilding();
	if (Building == nullptr || KeyPlan == nullptr)
	{
		return;
	}
	// The other levels on the same plan lose their records too, so none of them continues from a
	// state that predates this whole binding.
	for (const TObjectPtr<UBFLevelData>& Each : Building->GetLevels())
	{
		if (Each != nullptr && Each->KeyPlan.Get() == KeyPlan.Get())
		{
			Each->BoundCanvasItems.Forget();
		}
	}
}

void UBFLevelData::BindDataEvents(UBFProjectData* Project)
{
	// Forgotten before anything is bound; HandleKeyPlanChanged relies on this when it makes its
	// new record afterwards.
	ForgetBoundCanvasItemsOnKeyPlan();
	Super::BindDataEvents(Project);
	if (IsValid(KeyPlan.Get()))
	{
		UnbindKeyPlanHandlers();
		BindKeyPlanHandlers();
	}
}

float UBFLevelData::GetKeyPlanSpaceArea(EBFSpaceTypeContributionsFlags Flags) const
{
	if (KeyPlan == nullptr)
	{
		return 0.0f;
	}
	float Area = 0.0f;
	for (const TObjectPtr<UBFSpaceData>& Space : KeyPlan->Spaces)
	{
		// An invalid space is reported and left out, and the sum goes on. Areas of 20, 15 and 5,
		// where the last does not contribute to the flags, give 35.
		if (!IsValid(Space.Get()))
		{
			BF_REPORT_UNEXPECTED_CODE_ENTRY();
			continue;
		}
		Area += Space->ContributesTo(Flags) ? Space->Area : 0.0f;
	}
	return Area;
}

std::vector<TObjectPtr<UBFKeyPlanData>> UBFLevelData::GetRelevantKeyPlans(TSet<FBFDataSourceValue>& OutAdditionalEntries)
{
	// This entry is a command rather than a key plan: choosing it arrives in
	// HandlePropertyOptionChosen, which calls AssignNewKeyPlan. It is offered even when there is
	// no building to list plans from.
	OutAdditionalEntries.Add(FBFDataSourceValue::FromName(BFFixedNames::NewKeyPlan, EBFDataSourceBehaviorFlags::SetOnceAndDuplicateAcross));
	UBFBuildingData* Building = GetBuilding();
	return Building != nullptr ? Building->GetKeyPlans() : std::vector<TObjectPtr<UBFKeyPlanData>>{};
}

void UBFLevelData::AssignNewKeyPlan()
{
	UBFBuildingData* Building = GetBuilding();
	UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Building == nullptr || Project == nullptr)
	{
		return;
	}
	// A level left without a key plan gets an empty one rather than a copy of nothing.
	UBFKeyPlanData* Copy = IsValid(KeyPlan.Get()) ? Project->DuplicateKeyPlan(KeyPlan, KeyPlan->GetOuter())
												  : UBFKeyPlanData::CreateKeyPlan(Project, Building, std::string());
	if (Copy == nullptr)
	{
		return;
	}
	Copy->CreationTime = static_cast<uint64>(FDateTime::UtcNow().ToUnixTimestamp());
	// The building gets the plan before the level does, so listeners told by SetKeyPlan can
	// already find it among the building's key plans.
	Building->AddKeyPlan(Copy);
	Building->UpdateSharedState();
	SetKeyPlan(Copy, false);
}

void UBFLevelData::QueueSharedStateUpdate()
{
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}

void UBFLevelData::OnBrackenfoldPropertyChanged(const FProperty* Property)
{
	Super::OnBrackenfoldPropertyChanged(Property);
	if (Property != nullptr && Property->GetFName() == FName("KeyPlan"))
	{
		// The property already holds the new plan, so SetKeyPlan would see no difference; forcing
		// it makes the handlers and notices run.
		SetKeyPlan(KeyPlan, true);
	}
}

void UBFLevelData::HandlePropertyOptionChosen(const FProperty* Property, FName Option)
{
	if (Property != nullptr && Property->GetFName() == FName("KeyPlan") && Option == FName(BFFixedNames::NewKeyPlan))
	{
		AssignNewKeyPlan();
	}
}

bool UBFLevelData::CanBeDeleted() const
{
	const UBFBuildingData* Building = GetBuilding();
	// The last level has to stay: a count of 2 allows deletion, a count of 1 does not, and neither
	// does a missing building.
	return Building != nullptr && Building->GetLevelCount() > 1;
}

bool UBFLevelData::OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset)
{
	// The move is made in the key plan, so it shows on other levels that use the same plan.
	return KeyPlan != nullptr && KeyPlan->OffsetObjectPosition(Keys, Offset);
}

bool UBFLevelData::GetSpatialTransform(FTransform& OutTransform) const
{
	// Plan coordinates serve as X and Y unchanged; the level adds just its elevation as Z.
	OutTransform = FTransform(FVector(0.0, 0.0, const_cast<UBFLevelData*>(this)->GetElevation()));
	return true;
}

void UBFLevelData::SelectionStateChanged(FBFSelectionKey Key, EBFSelectionState State)
{
	OnSelectionStateChanged.Broadcast("UBFLevelData::SelectionStateChanged::OnSelectionStateChanged", Key, State);
}

bool UBFLevelData::MakeSelectionKeyFor(UObject* Object, FBFSelectionKey& OutKey) const
{
	OutKey = FBFSelectionKey();
	OutKey.MainObject = const_cast<UBFLevelData*>(this);
	// Another kind of object leaves SubObject1 null, and the key then names the level alone.
	OutKey.SubObject1 = Cast<UBFBaseDataObject>(Object);
	OutKey.KeyType = EBFSelectionKeyType::Object;
	return true;
}

bool UBFLevelData::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	if (KeyPlan == nullptr)
	{
		return false;
	}
	// Gathered in a set of its own, so that this level is added as a parent to the plan's keys
	// alone and not to those already in OutCandidates.
	TSet<FBFSelectionKey> Keys;
	KeyPlan->GatherSelectionCandidates(Keys, FocusChain);
	// Each key is copied, because changing an element inside a hashed set could leave it under the
	// wrong hash.
	for (FBFSelectionKey Key : Keys)
	{
		Key.ParentHierarchy.emplace_back(this);
		OutCandidates.Add(std::move(Key));
	}
	// Tells whether the plan offered any keys, whatever OutCandidates held before.
	return Keys.Num() > 0;
}

std::vector<FVector> UBFLevelData::GetBoundingPoints(std::optional<FTransform>& Transform) const
{
	UBFLevelData* Self = const_cast<UBFLevelData*>(this);
	const double Elevation = Self->GetElevation();
	const double Height = GetLevelHeight();
	std::vector<FVector> Points;
	for (const UBFPolyLineData* Polyline : GetCanvasPolylines())
	{
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			if (Node != nullptr)
			{
				// Each node gives a point at the floor and one at the top: a node at (4, 2) with
				// elevation 3 and height 2.5 gives Z = 3 and Z = 5.5.
				const FVector2D Coords = Node->GetNodeCoords();
				Points.emplace_back(Coords.X, Coords.Y, Elevation);
				Points.emplace_back(Coords.X, Coords.Y, Elevation + Height);
			}
		}
	}
	return ApplyFocusTransform(std::move(Points), Transform);
}

bool UBFLevelData::GetSiblingFocusState(const UObject* Other, EBFFocusState& OutState) const
{
	OutState = EBFFocusState::None;
	const UBFLevelData* OtherLevel = Cast<UBFLevelData>(Other);
	UBFBuildingData* Building = GetBuilding();
	if (OtherLevel == nullptr || Building == nullptr)
	{
		return false;
	}
	// Both orders are asked; if neither holds, the state stays None and the result is false.
	if (Building->IsLevelAbove(this, OtherLevel))
	{
		OutState = EBFFocusState::AfterFocused;
		return true;
	}
	if (Building->IsLevelAbove(OtherLevel, this))
	{
		OutState = EBFFocusState::BeforeFocused;
		return true;
	}
	return false;
}

void UBFLevelData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	Super::RestoreAfterHistoryStep(Project);
	if (Project != nullptr && CalculatedStructuralPlan != nullptr)
	{
		Project->EnsureObjectRegistered(CalculatedStructuralPlan);
	}
}

IMPLEMENT_CLASS(UBFLevelData, "/Script/Brackenfold")
{
	constexpr uint64 WithDescriptor = BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor;
	constexpr uint32 Getter = BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic;
	Class.Interface<IBFDeleteableData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFHasSpatialData>();
	Class.Property("LevelName", &ThisClass::LevelName, CPF_Edit | CPF_BlueprintVisible | WithDescriptor)
		.Meta("DisplayName", "Name")
		.Meta("Descriptor", "Type=Property, Unit=Text");
	Class.Property("OverriddenLevelHeight", &ThisClass::OverriddenLevelHeight, CPF_Edit | CPF_BlueprintVisible);
	// The name KeyPlan is compared as text in OnBrackenfoldPropertyChanged and
	// HandlePropertyOptionChosen, so a rename has to reach both. OptionsFunction likewise names
	// the function registered below.
	Class.Property("KeyPlan", &ThisClass::KeyPlan,
			 CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | WithDescriptor | BFPropertyMarkers::HasChoices |
				 BFPropertyMarkers::OrderedChildren)
		.Meta("DisplayName", "Key Plan")
		.Meta("OptionsFunction", "GetRelevantKeyPlans")
		.Meta("Descriptor", "Type=Property, Unit=Select");
	Class.Property("CalculatedStructuralPlan", &ThisClass::CalculatedStructuralPlan);
	Class.Function("GetFloorNumber", &ThisClass::GetFloorNumber, {});
	// Reading gives the effective height, default included, while writing goes through the named
	// setter to the override. Setting 0 therefore brings the building's default back.
	Class.Function("GetLevelHeight", &ThisClass::GetLevelHeight, {}, Getter | BFPropertyMarkers::GetterHasSetter)
		.Meta("DisplayName", "Level Height")
		.Meta("SetterFunction", "SetOverriddenLevelHeight")
		.Meta("Descriptor", "Type=Property, Unit=Length");
	Class.Function("GetRelevantKeyPlans", &ThisClass::GetRelevantKeyPlans, {"OutAdditionalEntries"});
	Class.Function("SetOverriddenLevelHeight", &ThisClass::SetOverriddenLevelHeight, {"NewLevelHeight"});
}
