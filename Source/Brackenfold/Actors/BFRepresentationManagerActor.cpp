/*
 * Drives the actor's frame: Tick traces the cursor, rebuilds when ShouldRebuild asks for it, then
 * draws the overlay from whatever the last rebuild left in the label, line and point lists. A
 * rebuild runs in a fixed order: gather every content into one set, sort its entries into groups,
 * hide, style, regroup by material flags, then hand the result to UpdateInstanceComponents. From
 * sorting onwards, members are positions in that one set, so its entries must not be reordered in
 * between. Asset reloads arrive through a delegate that just raises a flag, which the next rebuild
 * consumes.
 */
#include "Source/Brackenfold/Actors/BFRepresentationManagerActor.h"

#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/BFRepresentationInstanceGroup.h"
#include "Source/Brackenfold/Actors/BFRepresentationOverlayDrawing.h"
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/AssetStreaming/BFMeshAssetCache.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFMaterialStyleFlags.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFProductRepresentationUtils.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyleFilter.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <algorithm>

namespace
{
	// Null without a world, without a first player controller, or when that controller is of
	// another class; callers must check.
	ABFPlayerControllerV2* FirstController(const UWorld* World)
	{
		return World ? Cast<ABFPlayerControllerV2>(World->GetFirstPlayerController()) : nullptr;
	}

	// Every representation's content appended into one, indices rewritten to the combined lists.
	void GatherCombinedSet(const FBFRepresentationManager& Manager, FBFRepresentationContent& Combined)
	{
		// A first pass counts everything so that the appends below do not have to grow the lists
		// again and again.
		std::size_t Entries = 0;
		std::size_t Styles = 0;
		TMap<EBFRepresentationElementKind, std::size_t> Elements;
		for (auto It = Manager.GetContents().begin(); It != Manager.GetContents().end(); ++It)
		{
			Entries += It.Value().Entries.size();
			Styles += It.Value().Styles.size();
			for (auto Kind = It.Value().Elements.begin(); Kind != It.Value().Elements.end(); ++Kind)
			{
				Elements.FindOrAdd(Kind.Key()) += Kind.Value().size();
			}
		}
		Combined.Entries.reserve(Entries);
		Combined.Transforms.reserve(Entries);
		Combined.Keys.reserve(Entries);
		Combined.Styles.reserve(Styles);
		for (auto Kind = Elements.begin(); Kind != Elements.end(); ++Kind)
		{
			Combined.Elements.FindOrAdd(Kind.Key()).reserve(Kind.Value());
		}

		for (auto It = Manager.GetContents().begin(); It != Manager.GetContents().end(); ++It)
		{
			const FBFRepresentationContent& Content = It.Value();
			// The offsets are the list sizes before this content is appended. If the first content
			// brought 3 keys, KeyOffset is 3 for the second, and its KeyIndex 1 becomes 4. Taking
			// the sizes after the insert would point past this content's own keys.
			const int32 KeyOffset = static_cast<int32>(Combined.Keys.size());
			const int32 StyleOffset = static_cast<int32>(Combined.Styles.size());
			// Elements are kept in one list per kind, so each kind needs an offset of its own; a
			// single one would mix up contents with different numbers of quads and lines.
			TMap<EBFRepresentationElementKind, int32> ElementOffsets;
			Combined.Keys.insert(Combined.Keys.end(), Content.Keys.begin(), Content.Keys.end());
			Combined.Styles.insert(Combined.Styles.end(), Content.Styles.begin(), Content.Styles.end());
			for (auto Kind = Content.Elements.begin(); Kind != Content.Elements.end(); ++Kind)
			{
				std::vector<FBFRepresentationElement>& Target = Combined.Elements.FindOrAdd(Kind.Key());
				ElementOffsets.Add(Kind.Key(), static_cast<int32>(Target.size()));
				Target.insert(Target.end(), Kind.Value().begin(), Kind.Value().end());
			}
			for (const FBFRepresentationEntry& Entry : Content.Entries)
			{
				FBFRepresentationEntry Rewritten = Entry;
				// The transform is copied once per entry, even when several entries share one.
				// Transforms therefore grows in step with Entries, and the new index is that of
				// the element just pushed.
				Combined.Transforms.push_back(Content.Transforms[static_cast<std::size_t>(Entry.TransformIndex)]);
				Rewritten.TransformIndex = static_cast<int32>(Combined.Transforms.size()) - 1;
				Rewritten.KeyIndex = Entry.KeyIndex + KeyOffset;
				Rewritten.StyleIndex = Entry.StyleIndex + StyleOffset;
				const int32* ElementOffset = ElementOffsets.Find(Entry.Kind);
				Rewritten.ElementIndex = Entry.ElementIndex + (ElementOffset ? *ElementOffset : 0);
				Combined.Entries.push_back(Rewritten);
			}
		}
	}

	// The group key of a mesh instance or procedural entry, all style flags clear.
	FBFInstancedRenderStreamableAssetType MakeGroupKey(const FBFRepresentationEntry& Entry, const FBFRepresentationElement& Element)
	{
		FBFInstancedRenderStreamableAssetType Key;
		// The kind's numeric value becomes part of the key. The component code compares it with 1
		// to choose the procedural layout, so renumbering the kinds changes which groups get it.
		Key.MeshDescriptorType = static_cast<uint8>(Entry.Kind);
		if (const auto* Instance = std::get_if<FBFRepresentationMeshInstance>(&Element))
		{
			Key.AssetGuid = Instance->AssetId;
			Key.bOldProceduralTextureHack = Instance->bDisableProceduralTextureScaling;
		}
		else if (const auto* Quad = std::get_if<FBFRepresentationExtrudedQuad>(&Element))
		{
			Key.AssetGuid = Quad->MaterialAssetId;
		}
		return Key;
	}

	// The focused level's position in the focused placement's building; unset unless a level is
	// the tip.
	std::optional<int32> FindFocusedLevelIndex(const FBFVisibilityState& State, const UBFProjectData* Project, const UBFBaseDataObject* Tip)
	{
		// The level alone does not tell which building it is seen in, so the last placement in the
		// focus chain supplies the building whose level list is searched. With levels A, B, C and
		// B as the tip the result is 1; a level that is not in that list gives an unset value, not
		// -1.
		const auto* Level = Cast<UBFLevelData>(Tip);
		UBFBuildingPlacementData* Placement = Level ? State.FocusChain.FindLastOfType<UBFBuildingPlacementData>(Project) : nullptr;
		if (Placement == nullptr || Placement->BuildingDesign == nullptr)
		{
			return std::nullopt;
		}
		const std::vector<TObjectPtr<UBFLevelData>>& Levels = Placement->BuildingDesign->GetLevels();
		const auto Found = std::find_if(Levels.begin(), Levels.end(), [Level](const TObjectPtr<UBFLevelData>& Candidate) { return Candidate.Get() == Level; });
		return Found == Levels.end() ? std::nullopt : std::optional<int32>(static_cast<int32>(Found - Levels.begin()));
	}
}

ABFRepresentationManagerActor::ABFRepresentationManagerActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_LastDemotable;
	// A zero interval means a tick in each frame, which the overlay needs because it is flushed
	// and redrawn every time.
	PrimaryActorTick.TickInterval = 0.0f;
	SetRootComponent(CreateDefaultSubobject<USceneComponent>("RepresentationRoot"));
}

ABFRepresentationManagerActor::~ABFRepresentationManagerActor() = default;

void ABFRepresentationManagerActor::BeginPlay()
{
	Super::BeginPlay();
	if (ABFPlayerControllerV2* Controller = FirstController(GetWorld()); Controller && Controller->MeshAssetCache)
	{
		// The handler does no loading itself. It sets bAssetReloadPending, which makes
		// ShouldRebuild return true and UpdateInstanceComponents request every mesh again.
		Controller->MeshAssetCache->OnAssetReload.AddUObject(this, &ThisClass::HandleAssetReload);
	}
}

void ABFRepresentationManagerActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	if (ABFPlayerControllerV2* Controller = FirstController(GetWorld()); Controller && Controller->MeshAssetCache)
	{
		// The cache belongs to the controller and may outlive this actor, so the binding made in
		// BeginPlay is taken back here. If the controller or its cache is already gone, there is
		// nothing to unbind from.
		Controller->MeshAssetCache->OnAssetReload.RemoveAll(this);
	}
}

void ABFRepresentationManagerActor::Tick(float DeltaSeconds)
{
	ABFPlayerControllerV2* Controller = FirstController(GetWorld());
	std::optional<FBFCursorContext> CursorContext;
	if (Controller != nullptr)
	{
		// Traces again from the last known screen position, because the scene can move under a
		// resting cursor. If the trace yields nothing, the stored one stands in, so the context is
		// unset just when there is no controller.
		CursorContext = Controller->TraceUnderScreenPosition(Controller->LastMouseTrace.ScreenPosition);
		if (!CursorContext)
		{
			CursorContext = Controller->LastMouseTrace;
		}
	}
	// The locked pointer keeps the manager alive for the whole rebuild. ShouldRebuild stands last
	// in the condition below because it records the visibility state: if it ran without a manager
	// or controller, the change would count as seen although nothing was rebuilt.
	const std::shared_ptr<FBFRepresentationManager> Manager = RepresentationManager.lock();
	// Without the manager or the controller nothing can be gathered or filtered this frame.
	if (Manager != nullptr && Controller != nullptr && ShouldRebuild())
	{
		Rebuild(*Manager, DeltaSeconds);
	}
	DrawOverlay(CursorContext ? &*CursorContext : nullptr);
}

// Has a side effect: a changed visibility state is stored as the new reference, so a second call
// would not report the same change again. Call it once per frame and rebuild whenever it returns
// true.
bool ABFRepresentationManagerActor::ShouldRebuild()
{
	const std::shared_ptr<FBFRepresentationManager> Manager = RepresentationManager.lock();
	if (Manager != nullptr && Manager->IsDirty())
	{
		// Returns before the comparison and leaves LastVisibilityState alone, so a visibility
		// change in the same frame is still reported by the next call.
		return true;
	}
	FBFVisibilityState Current = FBFVisibilityManager::GetVisibilityState();
	// On the first comparison there is no earlier state, which counts as a change.
	if (!LastVisibilityState || Current != *LastVisibilityState)
	{
		LastVisibilityState = std::move(Current);
		return true;
	}
	return bAssetReloadPending;
}

void ABFRepresentationManagerActor::Rebuild(FBFRepresentationManager& Manager, float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this);
	const UBFSelectionData* Selection = Owner ? Owner->GetSelectionData() : nullptr;

	// Filters by the class of the focus tip; hovered and selected products always stay visible.
	TSet<FBFProductInstanceKey> AlwaysVisible;
	if (Selection != nullptr)
	{
		AlwaysVisible = Selection->GetHoveredProductKeys();
		AlwaysVisible.Append(Selection->GetSelectedProductKeys());
	}
	// The filters are given the hovered and selected keys when they are constructed, so they are
	// made anew in each rebuild instead of being kept.
	VisibilityFilters.Empty(3);
	VisibilityFilters.Add(UBFLevelData::StaticClass(), FBFRepresentationVisibilityFilter(/*bInLevelFilter=*/true, AlwaysVisible));
	VisibilityFilters.Add(UBFBuildingPlacementData::StaticClass(), FBFRepresentationVisibilityFilter(/*bInLevelFilter=*/false, AlwaysVisible));
	VisibilityFilters.Add(UBFTopLevelDesignOptionData::StaticClass(), FBFRepresentationVisibilityFilter(/*bInLevelFilter=*/false, AlwaysVisible));

	// These lists survive between rebuilds, since the overlay is also drawn in frames without one.
	// They must be emptied before the sorting below appends to them.
	LineGroups.clear();
	PointGroups.clear();
	Labels.clear();

	// The groups hold a raw pointer to this local set. It has to outlive both group maps, and no
	// group may be stored beyond this function.
	FBFRepresentationContent Combined;
	GatherCombinedSet(Manager, Combined);
	Manager.ClearDirty();

	// Sort by kind.
	FInstanceGroupMap Groups;
	for (std::size_t Index = 0; Index < Combined.Entries.size(); ++Index)
	{
		const FBFRepresentationEntry& Entry = Combined.Entries[Index];
		const FBFRepresentationElement& Element = Combined.GetElement(Entry);
		const FTransform& Transform = Combined.Transforms[static_cast<std::size_t>(Entry.TransformIndex)];
		switch (Entry.Kind)
		{
		case EBFRepresentationElementKind::MeshInstance:
		case EBFRepresentationElementKind::ExtrudedQuad:
		{
			// Entries with an equal key land in one group and so share one component, whichever
			// content they came from.
			FBFRepresentationInstanceGroup& Group = Groups.FindOrAdd(MakeGroupKey(Entry, Element));
			Group.Set = &Combined;
			Group.Members.push_back(static_cast<int32>(Index));
			break;
		}
		case EBFRepresentationElementKind::Reserved:
			break;
		case EBFRepresentationElementKind::Lines:
			// std::get throws if the element does not hold the type that the entry's kind
			// promises, so kind and element must agree. The data is copied because the list
			// outlives the combined set.
			LineGroups.push_back({Transform, std::get<std::vector<FBFRepresentationLine>>(Element)});
			break;
		case EBFRepresentationElementKind::Points:
			PointGroups.push_back({Transform, std::get<std::vector<FBFRepresentationPoint>>(Element)});
			break;
		case EBFRepresentationElementKind::Text:
			Labels.push_back({Transform, static_cast<int32>(Index), std::get<FBFRepresentationText>(Element)});
			break;
		}
	}

	// Visibility: the filter of the focus tip's exact class decides per descriptor.
	const double Time = GetWorld()->GetTimeSeconds();
	const FBFVisibilityState State = FBFVisibilityManager::GetVisibilityState();
	const UBFProjectData* Project = Owner ? Owner->ProjectData.Get() : nullptr;
	const UBFBaseDataObject* Tip = State.FocusChain.GetTipObject(Project);
	// Unset when the focus tip is not a level; the visibility filter and the style filter both
	// receive it in that form.
	const std::optional<int32> FocusedLevel = FindFocusedLevelIndex(State, Project, Tip);
	// Without a tip, or with a tip of a class that has no filter, nothing is hidden. Lines, points
	// and labels are already sorted out and are not touched by this step.
	if (const FBFRepresentationVisibilityFilter* Filter = Tip ? VisibilityFilters.Find(Tip->GetClass()) : nullptr)
	{
		// The verdict is worked out once per style and then looked up per member. With styles
		// shown as true, false and members 0, 1, 2 using styles 0, 1, 0, the group keeps 0 and 2,
		// in their old order. A group that loses all its members stays in the map.
		std::vector<bool> bShown(Combined.Styles.size());
		for (std::size_t Style = 0; Style < Combined.Styles.size(); ++Style)
		{
			bShown[Style] = Filter->Evaluate(Time, FocusedLevel, State, Combined.Styles[Style]);
		}
		for (auto It = Groups.begin(); It != Groups.end(); ++It)
		{
			std::vector<int32>& Members = It.Value().Members;
			std::erase_if(Members, [&](int32 Member) { return !bShown[static_cast<std::size_t>(Combined.Entries[static_cast<std::size_t>(Member)].StyleIndex)]; });
		}
	}

	// Style assignment by the installed pair.
	const std::optional<FBFInstalledRepresentationStyle>& Installed = Manager.GetInstalledStyle();
	// Both halves of the pair are needed; if either is missing, every member stays unstyled.
	if (Installed && Installed->Filter && Installed->Strategy)
	{
		for (auto It = Groups.begin(); It != Groups.end(); ++It)
		{
			for (const int32 Member : It.Value().Members)
			{
				// Each member starts from a fresh copy, so FocusedLevel stays the same whatever
				// the call does with its argument.
				std::optional<int32> LevelIndex = FocusedLevel;
				const FBFRepresentationStyle& Descriptor = Combined.Styles[static_cast<std::size_t>(Combined.Entries[static_cast<std::size_t>(Member)].StyleIndex)];
				if (Installed->Filter->ShouldApplyStyle(Time, LevelIndex, State.Layers, Descriptor))
				{
					// The strategy is borrowed from the installed style, which must stay installed
					// until the components have been updated.
					It.Value().StyleAssignments.Add(Member, Installed->Strategy.get());
				}
			}
		}
	}

	// Regroup by the material flags each style gives its members.
	FInstanceGroupMap FinalGroups;
	// Material flags are part of the component key, so members of one group may have to part here.
	// If members 0, 1, 2 share a mesh and the style makes 1 transparent, 1 moves to the key with
	// bTransparent set, while 0 and 2 stay under the plain key. A styled member without flags also
	// ends up under the plain key.
	for (auto It = Groups.begin(); It != Groups.end(); ++It)
	{
		const FBFRepresentationInstanceGroup& Group = It.Value();
		for (auto Assignment = Group.StyleAssignments.begin(); Assignment != Group.StyleAssignments.end(); ++Assignment)
		{
			const FBFRepresentationStyle& Descriptor =
				Combined.Styles[static_cast<std::size_t>(Combined.Entries[static_cast<std::size_t>(Assignment.Key())].StyleIndex)];
			const uint8 Flags = BFProductRepresentationUtils::GetMaterialFlags(*Assignment.Value(), Descriptor, Time, State.Layers);
			FBFInstancedRenderStreamableAssetType Key = It.Key();
			Key.bTransparent = (Flags & FBFMaterialStyleFlags::Transparent) != 0;
			Key.bDrawOnTop = (Flags & FBFMaterialStyleFlags::DrawOnTop) != 0;
			Key.bOutlined = (Flags & FBFMaterialStyleFlags::Outlined) != 0;
			FBFRepresentationInstanceGroup& Final = FinalGroups.FindOrAdd(Key);
			Final.Set = Group.Set;
			// The whole map is copied, including members that went to other groups. That has no
			// effect, as the component update looks up just the members listed in the group.
			Final.StyleAssignments = Group.StyleAssignments;
			Final.Members.push_back(Assignment.Key());
		}
		// The plain key is added even when no member is left for it. Its component then stays
		// alive with no instances instead of being destroyed as unused.
		FBFRepresentationInstanceGroup& Final = FinalGroups.FindOrAdd(It.Key());
		Final.Set = Group.Set;
		Final.StyleAssignments = Group.StyleAssignments;
		for (const int32 Member : Group.Members)
		{
			if (!Group.StyleAssignments.Contains(Member))
			{
				Final.Members.push_back(Member);
			}
		}
	}

	UpdateInstanceComponents(FinalGroups, State, Time);
	// Must come after the component update, which reads the flag to decide whether to reload the
	// meshes.
	bAssetReloadPending = false;
}

// The flush runs whether or not there is a cursor context; the labels need one and are left out
// without it.
void ABFRepresentationManagerActor::DrawOverlay(const FBFCursorContext* CursorContext)
{
	BFRepresentationOverlayDrawing::FlushRepresentationPrimitives(*this);
	if (CursorContext != nullptr)
	{
		BFRepresentationOverlayDrawing::DrawRepresentationLabels(*this, *CursorContext);
	}
}

IMPLEMENT_CLASS(ABFRepresentationManagerActor, "/Script/Brackenfold")
{
}
