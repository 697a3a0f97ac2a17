// UBFSelectionData: what is selected and hovered: driver keys, product instances, the hovered
// inferenceable, the hover candidates of the last trace and the clipboard. Every change of the
// driver selection or the hover is announced through OnSelectionStateChanged (at once) and
// OnAnySelectionStateChanged (deferred to the end of the current event context), every change of
// products through OnSelectionProductStateChanged and OnAnySelectionStateChanged (both deferred).
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Components/ActorComponent.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionDriverKeyFuncs.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyFilterSet.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKeyStateChange.h"
#include "Source/Brackenfold/Data/Structures/BFClipboard.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Enums/BFSelectionMode.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"
#include "Source/Brackenfold/Utils/Cursor/BFAppSnapState.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdRegistry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class FReferenceCollector;
class UBFFocusableDataObject;
class UBFPolyLineData;
class UBFProjectData;
class UBFToolsManagerComponent;
class UBFTopLevelDesignOptionData;
struct FBFVisibilityState;

class UBFSelectionData : public UActorComponent
{
	DECLARE_CLASS(UBFSelectionData, UActorComponent)

public:
	using FDriverStateMap = TMap<FBFSelectionKey, FBFSelectionDriverState, FBFSelectionDriverKeyFuncs>;
	using FKeyStatePredicate = std::function<bool(const FBFSelectionKey& Key, EBFSelectionState State)>;

	UBFSelectionData();

	// Driver selection and object hover.
	bool AddSelectedDriverObject(const FBFSelectionKey& Key, bool bWithExtendedKeys);
	// Each key without extended keys; the last call's answer (false for none).
	bool AddSelectedDriverObjects(const std::vector<FBFSelectionKey>& Keys);
	void SetObjectsSelected(std::vector<FBFSelectionKey> Keys);
	// SetObjectsSelected for a caller that holds the outcome of its previous call, while every entry
	// is selected: the added keys that are not filtered out become selected, the removed entries
	// leave, in one announcement under the same name.
	void ChangeObjectsSelected(const std::vector<const FBFSelectionKey*>& Added, const std::vector<const FBFSelectionKey*>& Removed);
	void RemoveSelectedObject(const FBFSelectionKey& Key);
	void RemoveSelectedKeys(const std::vector<FBFSelectionKey>& Keys);
	void ClearDriverSelection();
	void SetHoveredObject(const FBFSelectionKey& Key);
	void ClearHoveredObjects();
	void RecalculateExtendedSelection();
	void RebroadcastSelectionState();
	void RemoveKeysReferencing(UObject* Object);
	void SelectHoveredObject(EBFSelectionMode Mode);

	// Product instances.
	bool AddSelectedProductObject(const FBFProductInstanceKey& Key);
	void SetHoveredProduct(const FBFProductInstanceKey& Key);
	void ClearHoveredProducts();
	void ClearProductSelection();
	void SetProductSelectionKeys(const TSet<FBFProductInstanceKey>& Selected, const TSet<FBFProductInstanceKey>& Hovered);
	void SelectHoveredProduct(EBFSelectionMode Mode);

	// Queries, in map order.
	std::vector<FBFSelectionKey> GetSelectedKeys() const;
	int32 GetSelectedKeyCount() const;
	std::vector<FBFSelectionKey> GetSelectedKeysMatching(const FKeyStatePredicate& Predicate) const;
	// The selected keys; in fuse mode with the keys linked to them by their geometry.
	std::vector<FBFSelectionKey> GetSelectedKeysInFocus(const FBFVisibilityState& VisibilityState, const FBFFocusChain& FocusChain) const;
	bool GetFirstHoveredKey(FBFSelectionKey& OutKey) const;
	// The selected polylines a copy takes, each with the focusable that owns it (the first object
	// of the key's hierarchy, from its top down, whose canvas items hold it), in selection order;
	// OutOwnerPath becomes the hierarchy above the owner of the last polyline taken, top first.
	// Keys without a hierarchy, other objects and lines marked DoNotCopy are left out. Whether
	// any polyline was taken.
	bool GetCopyablePolylines(std::vector<FBFDataObjectKey>& OutOwnerPath, TMap<UBFPolyLineData*, UBFFocusableDataObject*>& OutOwners) const;
	int32 GetHoveredCount(const FBFSelectionKeyFilterSet* FilterSet = nullptr) const;
	bool ContainsKey(const FBFSelectionKey& Key) const { return DriverStates.Contains(Key); }
	TSet<FBFProductInstanceKey> GetSelectedProductKeys() const;
	// Exactly Hovered: a hovered product that is also selected is left out.
	TSet<FBFProductInstanceKey> GetHoveredProductKeys() const;
	bool GetFirstHoveredProductKey(FBFProductInstanceKey& OutKey) const;
	int32 GetHoveredProductCount() const;
	const FDriverStateMap& GetDriverStates() const { return DriverStates; }
	// Moves on with every announced change of the driver map and with a project change: an equal
	// revision means the same entries.
	uint64 GetDriverRevision() const { return DriverRevision; }
	const TMap<FBFProductInstanceKey, EBFSelectionState>& GetProductStates() const { return ProductStates; }

	bool CanShowSnapIndicator() const;

	// Stores the trace and turns it into the hover: one driver key, one product, or nothing.
	void UpdateHoverFromTrace(UBFProjectData* Project, const FBFCursorContext& CursorContext, const FBFAppSnapState& SnapState);
	// The stored trace again: an unchanged candidate list keeps the candidate index.
	void ReplayLastHoverTrace(UBFProjectData* Project);
	// The snap candidates within the pixel radius of the cursor (on each candidate's plane) that
	// are not filtered out; whether there are any.
	bool GetKeysNearCursor(UBFProjectData* Project, const FBFCursorContext& CursorContext, const FBFAppSnapState& SnapState,
		float PixelRadius, std::vector<FBFSelectionKey>& OutKeys) const;

	// The cursor context of a trace on the work plane: the offset plane of the last key the id
	// buffer hovered while there is one (a wall taken at some height), else the selection plane.
	FBFCursorContext MakeCursorContext(const FVector2D& ScreenPosition, const FVector& RayOrigin, const FVector& RayDirection,
		const FSceneViewProjectionData& ProjectionData, float FOV, float ViewportWidth, float ViewportHeight) const;

	// What a trace works with: the focus chain, its root design option and the pick radius in world units.
	struct FHoverFocus
	{
		FBFFocusChain Chain;
		UBFTopLevelDesignOptionData* Root = nullptr;
		float PickRadius = 0.0f;
	};

	// Filtering: objects not editable on their layer, then the selection filter.
	bool IsKeyFilteredOut(const FBFSelectionKey& Key) const;
	void AddIgnoredObject(UObject* Object);
	void RemoveIgnoredObject(UObject* Object);
	// Ignores the sub-objects of every selected key that has a main object; by how many the
	// ignored set grew.
	int32 IgnoreSelectedSubObjects();
	void ResetIgnoredObjects();
	void ClearIgnoredObjects();
	void ClearAllIgnoredObjects();
	// Adds the kind of the keys of single nodes to the secondary filter: the hover prefers them.
	void RestrictSecondaryFilterToNodes();
	// What the tools that edit nodes work on: hover and selection take only the keys of single nodes
	// and of edges (two nodes), and the tools manager's snapping any key, none of them on a level
	// shown for reference.
	void RestrictToEndPoints();
	// Whether the secondary filter lets the key through: the hover puts such candidates first.
	bool IsPreferredCandidate(const FBFSelectionKey& Key) const { return !SecondaryFilter.IsFilteredOut(Key); }

	UBFToolsManagerComponent* GetToolsManager() const;

	// Carries the driver selection over to a replacing project by GUID; announces nothing.
	void ConvertSelectionForNewProject(UBFProjectData* NewProject);
	// Deselects the keys whose objects are no longer editable.
	void HandleVisibilitySettingsChanged();
	// Clears the driver selection when there is any entry.
	void HandleFocusChanged();

	// The horizontal plane at the active canvas's selection plane height (0 without a canvas).
	FPlane GetSelectionPlane() const;
	// The directions the tools infer from the selection: along a selected segment, or the two
	// edges at a selected corner; empty unless the selected edges are collinear.
	std::vector<FVector2D> GetSelectionDirections() const;

	// Keeps every object of a driver key alive while the key is in the map.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	TBFNamedEvent<const std::vector<FBFSelectionKeyStateChange>&> OnSelectionStateChanged;
	TBFNamedEvent<> OnSelectionProductStateChanged;
	TBFNamedEvent<> OnAnySelectionStateChanged;
	TBFNamedEvent<> OnSelectionSettingsChanged;

	// The selection ids of the meshes; made with the component (not for the class default object)
	// and shared with whoever writes or reads ids.
	std::shared_ptr<FBFSelectionIdRegistry> SelectionIdRegistry;
	int32 CurrentSelectionCandidateIndex = 0;
	FBFSelectionKey HoveredInferenceable;
	FBFClipboard Clipboard;
	bool bHoverSuspended = false;
	bool bToolIdle = false;
	bool bSnapOnlyWithoutSelection = false;
	bool bFuseMode = false;
	bool bHoverProducts = false;
	FBFSelectionKeyFilterSet SelectionFilter;
	FBFSelectionKeyFilterSet SecondaryFilter;
	std::optional<FBFSelectionKey> LastIdBufferHoverKey;
	FBFCursorContext LastCursorContext;
	FBFAppSnapState LastSnapState;
	std::vector<FBFSelectionKey> SelectionCandidates;

private:
	using FChanges = std::vector<FBFSelectionKeyStateChange>;

	// The two-step announcement of driver changes under the operation's name.
	void AnnounceDriverChanges(std::string_view Operation, const FChanges& Changes);
	void AnnounceProductChange(std::string_view Operation);
	// Broadcasts at once without an event context, else once at its end.
	void BroadcastOrDeferNotice(TBFNamedEvent<>& Event);

	void WriteEntry(const FBFSelectionKey& Key, EBFSelectionState State, std::optional<float> Elevation);
	EBFSelectionState GetState(const FBFSelectionKey& Key) const;
	// Writes the extended keys of Key as selected and records their changes.
	void AddExtendedKeys(const FBFSelectionKey& Key, FChanges& OutChanges);
	// Moves every entry whose state is in From to the matching state of To, recording each change,
	// announces, then drops the entries left unselected.
	void MoveStates(std::string_view Operation, EBFSelectionState FromA, EBFSelectionState ToA, EBFSelectionState FromB, EBFSelectionState ToB);
	FHoverFocus GatherHoverFocus(UBFProjectData* Project) const;
	// The key the id buffer names under the cursor: other kinds go straight to the candidates, a wall
	// face (or the edge at its end) comes back with how far its hit lies from the selection plane.
	std::optional<FBFSelectionKey> HoverFromIdBuffer(const FHoverFocus& Focus,
		std::vector<FBFSelectionKey>& OutCandidates, TSet<FBFProductInstanceKey>& OutProducts, float& OutWallDistance);
	static FBFSelectionKey GetSnapKey(const FBFAppSnapState& SnapState);
	static void AppendSnapCandidates(const FBFAppSnapState& SnapState, std::vector<FBFSelectionKey>& OutCandidates);
	// Orders and filters the candidates and hovers the one the index points at; whether one was.
	bool HoverCandidate(UBFProjectData* Project, const FHoverFocus& Focus, const FBFSelectionKey& SnapKey, std::vector<FBFSelectionKey> Candidates);
	// The whole building in front while the focus rests on the design option itself.
	void PutContainerInFront(UBFProjectData* Project, const FHoverFocus& Focus, std::vector<FBFSelectionKey>& Candidates) const;
	void FinishHover(bool bObjectHovered, const TSet<FBFProductInstanceKey>& ProductsUnderCursor);
	void MoveProductStates(std::string_view Operation, EBFSelectionState FromA, EBFSelectionState ToA, EBFSelectionState FromB, EBFSelectionState ToB);

	FDriverStateMap DriverStates;
	uint64 DriverRevision = 0;
	TMap<FBFProductInstanceKey, EBFSelectionState> ProductStates;
	// The id buffer's look-up tables over the keys gathered under the focus, kept while the focus,
	// the project's objects and their reported changes stay as they were.
	struct FHoverIdCache;
	std::shared_ptr<FHoverIdCache> HoverIdCache;
};
