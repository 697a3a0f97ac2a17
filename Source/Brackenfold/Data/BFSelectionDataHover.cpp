// How a mouse trace becomes the hover: the key the selection-id buffer names under the cursor (wall
// faces taken at the height the ray meets them), then the snap candidates, ordered and filtered,
// and the candidate the cycling index points at.
#include "Source/Brackenfold/Data/BFSelectionData.h"

#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFHoverIdTables.h"
#include "Source/Brackenfold/Data/BFHoverPartGathering.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeys.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/Utils/Cursor/BFWallFaceHit.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace
{
FGuid IdOf(const UObject* Object)
{
	const UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object);
	return DataObject != nullptr ? DataObject->GetObjectId() : FGuid();
}

// The five fields that make two candidates the same.
bool SameCandidate(const FBFSelectionKey& A, const FBFSelectionKey& B)
{
	return A == B;
}

UBFGameViewportClient* FindViewportClient(const UObject* Object)
{
	const UWorld* World = Object != nullptr ? Object->GetWorld() : nullptr;
	const UGameInstance* GameInstance = World != nullptr ? World->GetGameInstance() : nullptr;
	return GameInstance != nullptr ? Cast<UBFGameViewportClient>(GameInstance->GetGameViewportClient()) : nullptr;
}

// The wall taken at the height where the ray meets it, or the edge at its end when the hit lies
// within the pick radius of one; OutWallDistance is how far that height lies from the selection
// plane. None when the ray misses the wall.
std::optional<FBFSelectionKey> HoverWallFace(const UBFSelectionData& Selection, const UBFSelectionData::FHoverFocus& Focus,
	const FBFHoverIdTables& Tables, FBFSelectionKey Wall, float& OutWallDistance)
{
	const FBFCursorContext& LastCursorContext = Selection.LastCursorContext;
	float Along = 0.0f;
	float Length = 0.0f;
	const std::optional<FPlane> HitPlane = BFEdgeUtils::GetWallFaceHit(LastCursorContext, Wall, Along, Length);
	if (!HitPlane.has_value())
	{
		return std::nullopt;
	}
	const float HitHeight = static_cast<float>(HitPlane->W);
	Wall.Elevation = HitHeight;
	OutWallDistance = std::abs(HitHeight - static_cast<float>(Selection.GetSelectionPlane().W));
	FBFSelectionKey Hover = Wall;
	const float EndRadius = Focus.PickRadius / Length;
	const UObject* EndNode = std::abs(Along) <= EndRadius ? Wall.SubObject1.Get() : std::abs(1.0f - Along) <= EndRadius ? Wall.SubObject2.Get() : nullptr;
	const UBFFocusableDataObject* Owner = BFSelectionKeys::FindInnermostParent<UBFFocusableDataObject>(Wall);
	if (EndNode != nullptr && Owner != nullptr)
	{
		if (const FBFSelectionKey* Edge = Tables.FindByOwner(Owner->GetObjectId(), IdOf(EndNode), FGuid()))
		{
			Hover = *Edge;
			Hover.Elevation = HitHeight;
		}
	}
	if (Focus.Root != nullptr)
	{
		Focus.Root->RefineHoverKey(LastCursorContext, Hover);
	}
	return Hover;
}

// The refreshes the broker made of its snapshot so far.
int32 CountRefreshes(const UBFDataObjectChangeBroker* Broker)
{
	return Broker != nullptr ? Broker->GetRefreshCounts().Walks + Broker->GetRefreshCounts().InPlace : 0;
}

// Index modulo a positive count, never negative.
int32 WrapIndex(int32 Index, int32 Count)
{
	const int32 Remainder = Index % Count;
	return Remainder < 0 ? Remainder + Count : Remainder;
}
}

// The id tables of the keys gathered under a focus, kept by the focusable part each key lies in.
// A reported change marks the part the changed object lies in (found among the objects its keys
// name, else through the object's outers: a key plan none names marks the levels showing it) and
// the next trace gathers only what is so marked. A
// change of an object outside every part, of a part the root cannot gather alone, a new snapshot
// or registry with no change reported, or another focus gathers everything.
struct UBFSelectionData::FHoverIdCache
{
	~FHoverIdCache()
	{
		if (UBFDataObjectChangeBroker* Live = Broker.Get())
		{
			Live->OnChangePublished.Remove(Published);
		}
	}

	void NoteChange(UBFBaseDataObject* Object, uint16)
	{
		bHeardChange = true;
		if (bWhole || Object == nullptr)
		{
			bWhole = true;
			return;
		}
		// A level reports its key plan's changes: the levels showing that plan are gathered again.
		// Its own change (another key plan, another height, which its building reports as well)
		// moves the keys of every level of its building, which may have shared either plan or stand
		// above it.
		if (const UBFLevelData* Level = Cast<UBFLevelData>(Object))
		{
			if (UBFBuildingData* Building = Level->GetBuilding())
			{
				const auto Seen = LevelsSeen.find(Level);
				const bool bOnlyItsPlan = Seen != LevelsSeen.end() && Seen->second.SameAs(*Level);
				for (const UBFLevelData* Each : Building->GetLevels())
				{
					if (!bOnlyItsPlan || (Each != nullptr && Each->KeyPlan.Get() == Level->KeyPlan.Get()))
					{
						Stale.insert(Each);
					}
				}
				return;
			}
		}
		if (Parts.contains(Object))
		{
			bWhole = true;
			return;
		}
		for (const UObject* Each = Object; Each != nullptr; Each = Each->GetOuter())
		{
			if (const auto Found = PartOf.find(Each); Found != PartOf.end())
			{
				if (Found->second != nullptr)
				{
					Stale.insert(Found->second);
				}
				else
				{
					bWhole = true;
				}
				return;
			}
			if (Each != Object && Parts.contains(Each))
			{
				Stale.insert(Each);
				return;
			}
			// A key plan no kept key names: the levels showing it show none of its keys now.
			if (const UBFKeyPlanData* Plan = Cast<UBFKeyPlanData>(Each))
			{
				MarkLevelsShowing(*Plan);
				return;
			}
		}
		bWhole = true;
	}

	void MarkLevelsShowing(const UBFKeyPlanData& Plan)
	{
		UBFBuildingData* Building = Cast<UBFBuildingData>(Plan.GetOuter());
		if (Building == nullptr)
		{
			bWhole = true;
			return;
		}
		for (const UBFLevelData* Level : Building->GetLevels())
		{
			if (Level != nullptr && Level->KeyPlan.Get() == &Plan)
			{
				Stale.insert(Level);
			}
		}
	}

	bool SameFocus(const UBFProjectData* InProject, const FHoverFocus& Focus, const UBFDataObjectChangeBroker* InBroker) const
	{
		return Broker.Get() != nullptr && Project.Get() == InProject && Root.Get() == Focus.Root && Broker.Get() == InBroker && Chain.Equals(Focus.Chain);
	}

	// Whether the kept tables are whole again after gathering the stale parts.
	bool Refresh(const UBFProjectData* InProject, const UBFDataObjectChangeBroker* InBroker)
	{
		const bool bRegistryMoved = RegistryGeneration != InProject->GetRegistryGeneration() || Refreshes != CountRefreshes(InBroker);
		if (bWhole || (bRegistryMoved && !bHeardChange))
		{
			return false;
		}
		std::unordered_set<const UObject*> Done;
		for (const UObject* Part : std::vector<const UObject*>(Stale.begin(), Stale.end()))
		{
			if (!Done.contains(Part) && !GatherPart(Part, Done))
			{
				return false;
			}
		}
		Stale.clear();
		bHeardChange = false;
		RegistryGeneration = InProject->GetRegistryGeneration();
		Refreshes = CountRefreshes(InBroker);
		return true;
	}

	void GatherWhole(const FHoverFocus& Focus)
	{
		TSet<FBFSelectionKey> Gathered;
		Focus.Root->GatherSelectionCandidates(Gathered, Focus.Chain);
		for (const FBFSelectionKey& Key : Gathered)
		{
			AddKey(Key);
		}
		for (const auto& Entry : Parts)
		{
			NoteLevelSeen(Entry.first);
		}
	}

	void NoteLevelSeen(const UObject* Part)
	{
		if (const UBFLevelData* Level = Cast<UBFLevelData>(Part))
		{
			LevelsSeen.insert_or_assign(Level, FLevelSeen(*Level));
		}
	}

	bool GatherPart(const UObject* Part, std::unordered_set<const UObject*>& Done)
	{
		UBFTopLevelDesignOptionData* LiveRoot = Root.Get();
		TSet<FBFSelectionKey> Keys;
		std::vector<const UObject*> Settled;
		if (LiveRoot == nullptr || BFHoverParts::GatherPart(*LiveRoot, Part, Keys, Settled, Chain) != EBFPartGathering::Gathered)
		{
			return false;
		}
		for (const FBFSelectionKey& Key : Keys)
		{
			const UObject* KeyPart = BFSelectionKeys::FindInnermostParent<UBFFocusableDataObject>(Key);
			if (std::find(Settled.begin(), Settled.end(), KeyPart) == Settled.end())
			{
				return false;
			}
		}
		for (const UObject* Each : Settled)
		{
			Done.insert(Each);
			NoteLevelSeen(Each);
			if (const auto Found = Parts.find(Each); Found != Parts.end())
			{
				for (const FBFSelectionKey& Key : Found->second.Keys)
				{
					Tables.Remove(Key);
				}
				KeyCount -= Found->second.Count;
				Parts.erase(Found);
			}
		}
		for (const FBFSelectionKey& Key : Keys)
		{
			AddKey(Key);
		}
		return true;
	}

	void AddKey(const FBFSelectionKey& Key)
	{
		const UObject* KeyPart = BFSelectionKeys::FindInnermostParent<UBFFocusableDataObject>(Key);
		FPart& Part = Parts[KeyPart];
		++Part.Count;
		++KeyCount;
		if (!FBFHoverIdTables::IsNamable(Key))
		{
			return;
		}
		Part.Keys.push_back(Key);
		Tables.Add(Key);
		const auto Name = [this, KeyPart](const UObject* Object) {
			if (Object == nullptr || Object == KeyPart)
			{
				return;
			}
			// An object named under two parts maps to none: its change gathers everything.
			const auto [Found, bAdded] = PartOf.emplace(Object, KeyPart);
			if (!bAdded && Found->second != KeyPart)
			{
				Found->second = nullptr;
			}
		};
		Name(Key.MainObject.Get());
		Name(Key.SubObject1.Get());
		Name(Key.SubObject2.Get());
		for (const TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
		{
			if (Parent.Get() == KeyPart)
			{
				break;
			}
			Name(Parent.Get());
		}
	}

	struct FPart
	{
		std::vector<FBFSelectionKey> Keys;
		int64 Count = 0;
	};

	// What a level's keys were gathered under besides its key plan's content: a level reporting
	// itself with both as they were reports a change of its key plan only.
	struct FLevelSeen
	{
		explicit FLevelSeen(const UBFLevelData& InLevel)
			: KeyPlan(InLevel.KeyPlan.Get())
			, Height(InLevel.GetLevelHeight())
		{
		}
		bool SameAs(const UBFLevelData& Now) const { return Now.KeyPlan.Get() == KeyPlan && Now.GetLevelHeight() == Height; }

		const UBFKeyPlanData* KeyPlan = nullptr;
		float Height = 0.0f;
	};

	TWeakObjectPtr<UBFProjectData> Project;
	TWeakObjectPtr<UBFTopLevelDesignOptionData> Root;
	TWeakObjectPtr<UBFDataObjectChangeBroker> Broker;
	FDelegateHandle Published;
	FBFFocusChain Chain;
	uint64 RegistryGeneration = 0;
	int32 Refreshes = 0;
	bool bWhole = false;
	bool bHeardChange = false;
	int64 KeyCount = 0;
	FBFHoverIdTables Tables;
	// By the innermost focusable among the keys' containers (none for keys outside every one).
	std::unordered_map<const UObject*, FPart> Parts;
	std::unordered_map<const UObject*, const UObject*> PartOf;
	std::unordered_set<const UObject*> Stale;
	std::unordered_map<const UObject*, FLevelSeen> LevelsSeen;
};

FBFCursorContext UBFSelectionData::MakeCursorContext(const FVector2D& ScreenPosition, const FVector& RayOrigin, const FVector& RayDirection,
	const FSceneViewProjectionData& ProjectionData, float FOV, float ViewportWidth, float ViewportHeight) const
{
	const FPlane SelectionPlane = GetSelectionPlane();
	const FPlane WorkPlane = LastIdBufferHoverKey.has_value() ? LastIdBufferHoverKey->GetOffsetPlane(SelectionPlane) : SelectionPlane;
	return FBFCursorContext(ScreenPosition, WorkPlane, RayOrigin, RayDirection, ProjectionData, FOV, ViewportWidth, ViewportHeight);
}

void UBFSelectionData::ReplayLastHoverTrace(UBFProjectData* Project)
{
	UpdateHoverFromTrace(Project, LastCursorContext, LastSnapState);
}

void UBFSelectionData::UpdateHoverFromTrace(UBFProjectData* Project, const FBFCursorContext& CursorContext, const FBFAppSnapState& SnapState)
{
	if (&CursorContext != &LastCursorContext)
	{
		LastCursorContext = CursorContext;
	}
	if (&SnapState != &LastSnapState)
	{
		LastSnapState = SnapState;
	}
	if (bHoverSuspended && bToolIdle)
	{
		return;
	}
	FHoverFocus Focus = GatherHoverFocus(Project);
	std::vector<FBFSelectionKey> Candidates;
	TSet<FBFProductInstanceKey> ProductsUnderCursor;
	float WallDistance = -1.0f;
	std::optional<FBFSelectionKey> IdBufferKey;
	if (!BFDataUtils::IsSelectionRefactorEnabled())
	{
		IdBufferKey = HoverFromIdBuffer(Focus, Candidates, ProductsUnderCursor, WallDistance);
	}
	LastIdBufferHoverKey = IdBufferKey;

	const FBFSelectionKey SnapKey = GetSnapKey(LastSnapState);
	AppendSnapCandidates(LastSnapState, Candidates);
	if (IdBufferKey.has_value())
	{
		if (Candidates.empty())
		{
			Candidates.push_back(*IdBufferKey);
		}
		else if (Focus.PickRadius < WallDistance)
		{
			Candidates.insert(Candidates.begin(), *IdBufferKey);
		}
	}
	const bool bObjectHovered = !Candidates.empty() && HoverCandidate(Project, Focus, SnapKey, std::move(Candidates));
	FinishHover(bObjectHovered, ProductsUnderCursor);
}

UBFSelectionData::FHoverFocus UBFSelectionData::GatherHoverFocus(UBFProjectData* Project) const
{
	FHoverFocus Focus;
	const UBFToolsManagerComponent* ToolsManager = GetToolsManager();
	UBFFocusManager* FocusManager = ToolsManager != nullptr ? ToolsManager->FocusManager.Get() : nullptr;
	if (FocusManager != nullptr && Project != nullptr)
	{
		Focus.Chain = FocusManager->GetFocusChain(Project).EnsureNotEmpty(Project);
		Focus.Root = Cast<UBFTopLevelDesignOptionData>(Focus.Chain.GetRootFocus(Project));
	}
	const UBFDataOwner* DataOwner = Project != nullptr ? Project->GetDataOwner() : nullptr;
	const bool bPlan = DataOwner != nullptr && DataOwner->GetCameraMode() == EBFCameraMode::Plan;
	Focus.PickRadius = LastCursorContext.GetWorldSizePerPixel(bPlan) * BFWorldAccess::GetTuneablesOfObject(this)->SelectionParams.PixelSelectionRadius;
	return Focus;
}

std::optional<FBFSelectionKey> UBFSelectionData::HoverFromIdBuffer(const FHoverFocus& Focus,
	std::vector<FBFSelectionKey>& OutCandidates, TSet<FBFProductInstanceKey>& OutProducts, float& OutWallDistance)
{
	const UBFGameViewportClient* Viewport = FindViewportClient(this);
	const uint16 Id = Viewport != nullptr ? Viewport->GetSelectionIdUnderCursor() : 0;
	if (Id == 0 || Focus.Root == nullptr)
	{
		return std::nullopt;
	}
	UBFProjectData* Project = Focus.Root->GetProjectData(/*bThroughDataOwner=*/false);
	UBFDataObjectChangeBroker* Broker = Project != nullptr ? Project->GetChangeBroker() : nullptr;
	const bool bKept = Project != nullptr && HoverIdCache != nullptr && HoverIdCache->SameFocus(Project, Focus, Broker)
		&& HoverIdCache->Refresh(Project, Broker);
	if (!bKept)
	{
		HoverIdCache = std::make_shared<FHoverIdCache>();
		HoverIdCache->Project = Project;
		HoverIdCache->Root = Focus.Root;
		HoverIdCache->Broker = Broker;
		HoverIdCache->Chain = Focus.Chain;
		HoverIdCache->RegistryGeneration = Project != nullptr ? Project->GetRegistryGeneration() : 0;
		HoverIdCache->Refreshes = CountRefreshes(Broker);
		// Without a broker no change is heard: the tables serve this trace only.
		HoverIdCache->bWhole = Broker == nullptr;
		if (Broker != nullptr)
		{
			HoverIdCache->Published = Broker->OnChangePublished.AddSP(HoverIdCache, &FHoverIdCache::NoteChange);
		}
		HoverIdCache->GatherWhole(Focus);
	}
	if (HoverIdCache->KeyCount == 0)
	{
		return std::nullopt;
	}
	// Held by this call: a callback below that reports a change leaves these tables usable to the end.
	const std::shared_ptr<FHoverIdCache> Cache = HoverIdCache;
	std::optional<FBFSelectionKey> Hover;
	if (const std::optional<FBFSelectionIdKey> IdKey = SelectionIdRegistry->FindKey(Id))
	{
		const FBFHoverIdTables& Tables = Cache->Tables;
		if (const FBFSelectionKey* Found = Tables.Find(*IdKey); Found != nullptr && !IsKeyFilteredOut(*Found))
		{
			if (Found->KeyType == EBFSelectionKeyType::WallFace)
			{
				Hover = HoverWallFace(*this, Focus, Tables, *Found, OutWallDistance);
			}
			else
			{
				OutCandidates.push_back(*Found);
			}
		}
	}
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductSelection) && bHoverProducts)
	{
		if (const FBFProductInstanceKey* Product = SelectionIdRegistry->GetProductIds().GetKey(Id))
		{
			OutProducts.Add(*Product);
		}
	}
	return Hover;
}

FBFSelectionKey UBFSelectionData::GetSnapKey(const FBFAppSnapState& SnapState)
{
	if (!SnapState.bValid)
	{
		return FBFSelectionKey();
	}
	if (const FBFSnappablePoint* Point = std::get_if<FBFSnappablePoint>(&SnapState.Snapped))
	{
		FBFSelectionKey Key = BFSelectionKeys::KeyFromSnappablePoint(*Point);
		return Key.MainObject != nullptr ? Key : FBFSelectionKey();
	}
	if (const FBFSnappableLineSegment* Segment = std::get_if<FBFSnappableLineSegment>(&SnapState.Snapped))
	{
		return Segment->Key.MainObject != nullptr ? Segment->Key : FBFSelectionKey();
	}
	return FBFSelectionKey();
}

void UBFSelectionData::AppendSnapCandidates(const FBFAppSnapState& SnapState, std::vector<FBFSelectionKey>& OutCandidates)
{
	for (const FBFSnappableLineSegment& Segment : SnapState.Segments)
	{
		if (Segment.Key.MainObject != nullptr)
		{
			OutCandidates.push_back(Segment.Key);
		}
	}
	for (const FBFSnappablePoint& Point : SnapState.Points)
	{
		if (Point.Key.MainObject == nullptr)
		{
			continue;
		}
		FBFSelectionKey Key = BFSelectionKeys::KeyFromSnappablePoint(Point);
		if (Key.MainObject != nullptr)
		{
			OutCandidates.push_back(std::move(Key));
		}
	}
}

bool UBFSelectionData::HoverCandidate(
	UBFProjectData* Project, const FHoverFocus& Focus, const FBFSelectionKey& SnapKey, std::vector<FBFSelectionKey> Candidates)
{
	TSet<const UObject*> SelectedMains;
	for (const FBFSelectionKey& Key : GetSelectedKeys())
	{
		SelectedMains.Add(Key.MainObject.Get());
	}
	// One strict order, compared field by field: a key of the kinds the active tool prefers first,
	// then a selected main object, then the snapped key, then the smaller kind. Equal candidates keep
	// the order they came in.
	const auto Rank = [&](const FBFSelectionKey& Key) {
		return std::make_tuple(!IsPreferredCandidate(Key), !SelectedMains.Contains(Key.MainObject.Get()), !SameCandidate(Key, SnapKey),
			static_cast<int32>(Key.KeyType));
	};
	std::stable_sort(Candidates.begin(), Candidates.end(), [&](const FBFSelectionKey& A, const FBFSelectionKey& B) { return Rank(A) < Rank(B); });
	if (bHoverSuspended)
	{
		return false;
	}
	std::erase_if(Candidates, [this](const FBFSelectionKey& Key) { return IsKeyFilteredOut(Key); });
	if (Candidates.empty())
	{
		return false;
	}
	PutContainerInFront(Project, Focus, Candidates);
	const bool bUnchanged = Candidates.size() == SelectionCandidates.size()
		&& std::equal(Candidates.begin(), Candidates.end(), SelectionCandidates.begin(), &SameCandidate);
	if (!bUnchanged)
	{
		SelectionCandidates = Candidates;
		CurrentSelectionCandidateIndex = 0;
	}
	SetHoveredObject(SelectionCandidates[static_cast<std::size_t>(WrapIndex(CurrentSelectionCandidateIndex, static_cast<int32>(SelectionCandidates.size())))]);
	return true;
}

void UBFSelectionData::PutContainerInFront(UBFProjectData* Project, const FHoverFocus& Focus, std::vector<FBFSelectionKey>& Candidates) const
{
	const FBFSelectionKey& First = Candidates.front();
	UBFBuildingPlacementData* Placement = BFSelectionKeys::FindInnermostParent<UBFBuildingPlacementData>(First);
	UBFDesignCanvas* Canvas = BFSelectionKeys::FindInnermostParent<UBFDesignCanvas>(First);
	if (!IsValid(Placement) || Focus.Chain.Entries.empty())
	{
		return;
	}
	const UBFFocusableDataObject* Deepest = Cast<UBFFocusableDataObject>(Project->ResolveKey(Focus.Chain.Entries.back()));
	if (Deepest == nullptr || !Deepest->CanBeFocusRoot())
	{
		return;
	}
	FBFSelectionKey Building;
	Building.MainObject = Placement;
	Building.ParentHierarchy.emplace_back(Canvas);
	Candidates.insert(Candidates.begin(), std::move(Building));
}

void UBFSelectionData::FinishHover(bool bObjectHovered, const TSet<FBFProductInstanceKey>& ProductsUnderCursor)
{
	const bool bProductSelection = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductSelection);
	if (bObjectHovered)
	{
		if (bProductSelection)
		{
			ClearHoveredProducts();
		}
		return;
	}
	if (!bProductSelection)
	{
		ClearHoveredObjects();
		return;
	}
	bool bProductHovered = false;
	if (!ProductsUnderCursor.IsEmpty() && GetSelectedKeyCount() == 0)
	{
		SetHoveredProduct(*ProductsUnderCursor.begin());
		bProductHovered = true;
	}
	ClearHoveredObjects();
	if (!bProductHovered)
	{
		ClearHoveredProducts();
	}
}

bool UBFSelectionData::GetKeysNearCursor(
	UBFProjectData* Project, const FBFCursorContext& CursorContext, const FBFAppSnapState& SnapState, float PixelRadius, std::vector<FBFSelectionKey>& OutKeys) const
{
	if (bHoverSuspended)
	{
		return false;
	}
	const UBFDataOwner* DataOwner = Project != nullptr ? Project->GetDataOwner() : nullptr;
	const bool bPlan = DataOwner != nullptr && DataOwner->GetCameraMode() == EBFCameraMode::Plan;
	const auto Consider = [&](const FBFSnappableObject& Candidate) {
		if (Candidate.Key.MainObject == nullptr)
		{
			return;
		}
		const float Radius = CursorContext.GetProjectedOntoPlane(Candidate.Plane).GetWorldSizePerPixel(bPlan) * PixelRadius;
		if (Candidate.DistanceSquared < Radius * Radius && !IsKeyFilteredOut(Candidate.Key))
		{
			OutKeys.push_back(Candidate.Key);
		}
	};
	for (const FBFSnappableLineSegment& Segment : SnapState.Segments)
	{
		Consider(Segment);
	}
	for (const FBFSnappablePoint& Point : SnapState.Points)
	{
		Consider(Point);
	}
	return !OutKeys.empty();
}
