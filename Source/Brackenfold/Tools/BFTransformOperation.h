// FBFTransformOperation: one move, rotate or scale gesture, applied one mouse trace at a time: the
// objects taking part with the keys selected on them, the origin, the anchor points, the point at
// which the objects were last placed and the typed constraints. A tool holds it by shared pointer
// and replaces it, never edits it, when the set of moved objects changes.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/Keys/BFWeakKeyList.h"
#include "Source/Brackenfold/Data/Keys/BFWeakSelectionKey.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"
#include "Source/Brackenfold/Utils/Cursor/BFPlanePoint.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

class IBFMoveableData;
class UBFNodeData;
class UBFToolsManagerComponent;
class UObject;

class FBFTransformOperation
{
public:
	// Anchor 0 and the last applied point are the start point; each key whose main object can be
	// moved joins that object's entry (objects that cannot be moved take part in no gesture).
	FBFTransformOperation(const FBFPlanePoint& StartPoint, std::span<const FBFSelectionKey> SelectedKeys, const FBFCursorContext& InOriginContext);

	// Moves the targets by the step from the last applied point to the constrained, snapped cursor;
	// whether some target changed. Steps of at most 0.0001 on both axes move nothing.
	bool MoveTo(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context, int32 AnchorKey);
	// Turns the targets about the origin by the change of the cursor's angle from the reference
	// (anchor 2) since the last application; nothing before the reference exists.
	bool RotateTo(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context, int32 AnchorKey);
	// Scales the targets about the origin by the ratio of the cursor's distance to the last applied
	// distance, along the reference direction; nothing within 1 unit of the origin.
	bool ScaleTo(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context, int32 AnchorKey);

	// The live movable targets that still have a valid key.
	std::vector<UObject*> GetTargetObjects() const;
	// The anchor of the key, else anchor 0, else none.
	std::optional<FBFPlanePoint> FindAnchorPoint(int32 Key) const;
	// Some live target key has the node as its first sub-object.
	bool ContainsNode(const UBFNodeData* Node) const;

	// The objects taking part, each with its keys, in the order the objects were first named.
	using FTargetKeys = std::vector<std::pair<TWeakObjectPtr<UObject>, std::vector<FBFWeakSelectionKey>>>;
	std::size_t GetTargetCount() const { return Targets.size(); }
	const std::vector<FBFWeakSelectionKey>& GetTargetKeys(std::size_t Target) const { return Targets[Target].Keys.GetKeys(); }
	// Replaces the objects taking part and their keys.
	void SetTargetKeys(const FTargetKeys& InTargets);

	bool bUseTypedLength = false;
	float TypedLength = 10000.0f;
	bool bUseTypedAngle = false;
	FBFPlanePoint TypedReferencePoint;
	float TypedAngle = 0.0f;
	bool bAxisLock = false;
	bool bApplied = false;
	FBFCursorContext OriginContext;
	TMap<int32, FBFPlanePoint> AnchorPoints;
	FBFPlanePoint LastAppliedPoint;
	int32 LastAnchorKey = 0;

private:
	// The context on the origin's plane, held to the axes while the axis lock is on (only the move
	// tool sets it), snapped by the tools manager.
	FBFCursorContext PrepareContext(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context) const;
	// Anchor key 0 for a key without an anchor.
	int32 ResolveAnchorKey(int32 AnchorKey) const;
	// The point the last application started from: the last applied point, or the fallback anchor
	// while nothing has moved yet.
	FBFPlanePoint LastPointOr(int32 FallbackAnchor) const;
	// Each live target with its valid keys.
	template <typename FuncType> bool ForEachValidTarget(FuncType&& Func) const;

	struct FTarget
	{
		TWeakObjectPtr<UObject> Object;
		// Checked afresh at each ask; the answers only are kept.
		mutable FBFWeakKeyList Keys;
		// The object's moveable side, cast for MoveableOf: while the weak pointer resolves it names
		// that one object, so the cast is made once.
		mutable IBFMoveableData* Moveable = nullptr;
		mutable const UObject* MoveableOf = nullptr;

		IBFMoveableData* AsMoveable(UObject& Target) const;
	};
	std::vector<FTarget> Targets;
};
