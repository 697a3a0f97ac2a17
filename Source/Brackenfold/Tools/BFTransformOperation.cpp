/*
 * Turns a drag into increments: each application compares the constrained cursor with
 * LastAppliedPoint, hands the difference to every target that is still valid, then stores the new
 * point and anchor key. The three gestures share that state and the same order: open a broker
 * batch, resolve the anchor, prepare the context, apply a typed constraint, work out the step,
 * apply it. A step that is rejected returns before the point is stored, so it stays part of the
 * next one.
 */
#include "Source/Brackenfold/Tools/BFTransformOperation.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRotatableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFScalableData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
constexpr double MinimumStep = 0.0001;
constexpr float MinimumAngle = 0.0001f;

const IBFPlaceableData* FocusedPlaceable(const UBFToolsManagerComponent* ToolsManager)
{
	UBFProjectData* Project = ToolsManager != nullptr ? ToolsManager->GetProjectData() : nullptr;
	if (Project == nullptr || ToolsManager->FocusManager == nullptr)
	{
		return nullptr;
	}
	return ToolsManager->FocusManager->GetFocusChain(Project).GetFocusedPlaceable(Project);
}

// A vector no longer than about 0.0001 gives zero, which avoids dividing by a vanishing length.
FVector2D UnitOrZero(const FVector2D& Vector)
{
	const double SquaredLength = Vector.SizeSquared();
	return SquaredLength > 9.99999993922529e-9 ? Vector / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
}
}

FBFTransformOperation::FBFTransformOperation(
	const FBFPlanePoint& StartPoint, std::span<const FBFSelectionKey> SelectedKeys, const FBFCursorContext& InOriginContext)
	: OriginContext(InOriginContext)
	, LastAppliedPoint(StartPoint)
{
	AnchorPoints.Add(0, StartPoint);
	FTargetKeys Grouped;
	// Maps each object to its index in Grouped, which keeps first-named order and stays valid when
	// the vector grows. Keys on A, B, A give entry 0 with two keys and entry 1 with one.
	std::unordered_map<const UObject*, std::size_t> EntryOf;
	for (const FBFSelectionKey& Key : SelectedKeys)
	{
		UObject* Object = Key.MainObject.Get();
		// Applies to every gesture: an object that can be rotated or scaled but not moved is left
		// out as well.
		if (Cast<IBFMoveableData>(Object) == nullptr)
		{
			continue;
		}
		const auto [Entry, bAdded] = EntryOf.try_emplace(Object, Grouped.size());
		if (bAdded)
		{
			Grouped.emplace_back(TWeakObjectPtr<UObject>(Object), std::vector<FBFWeakSelectionKey>{});
		}
		Grouped[Entry->second].second.emplace_back(Key);
	}
	SetTargetKeys(Grouped);
}

// Anchors, LastAppliedPoint and LastAnchorKey stay as they are, so new targets receive only the
// steps from here on, not the distance already covered. Nothing is filtered here, which is why the
// gestures still check each target's interface.
void FBFTransformOperation::SetTargetKeys(const FTargetKeys& InTargets)
{
	Targets.clear();
	Targets.reserve(InTargets.size());
	for (const auto& [Object, Keys] : InTargets)
	{
		Targets.push_back({Object, FBFWeakKeyList(Keys)});
	}
}

IBFMoveableData* FBFTransformOperation::FTarget::AsMoveable(UObject& Target) const
{
	// A failed cast is remembered too, as a null Moveable for this object.
	if (MoveableOf != &Target)
	{
		Moveable = Cast<IBFMoveableData>(&Target);
		MoveableOf = &Target;
	}
	return Moveable;
}

template <typename FuncType> bool FBFTransformOperation::ForEachValidTarget(FuncType&& Func) const
{
	bool bChanged = false;
	for (std::size_t Entry = 0; Entry < Targets.size(); ++Entry)
	{
		// The next target's objects load while this one is handled.
		if (Entry + 1 < Targets.size())
		{
			Targets[Entry + 1].Keys.Prefetch();
		}
		UObject* Target = Targets[Entry].Object.Get();
		if (Target == nullptr)
		{
			continue;
		}
		const std::vector<FBFSelectionKey>& Valid = Targets[Entry].Keys.GetValidKeys();
		if (!Valid.empty())
		{
			// The call runs whatever bChanged already holds; a short-circuiting test would stop at
			// the first changed target and leave the others behind.
			bChanged |= Func(Targets[Entry], *Target, Valid);
		}
	}
	return bChanged;
}

// Snapping comes after the projection and the axis lock, so it starts from the constrained
// position. The callers apply a typed length or angle to the result, which gives the typed value
// the last word over the snap.
FBFCursorContext FBFTransformOperation::PrepareContext(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context) const
{
	FBFCursorContext Projected = Context.GetProjectedOntoPlane(OriginContext.GetEffectivePoint().Plane);
	if (bAxisLock)
	{
		Projected = Projected.ConstrainToAxes(OriginContext, FVector2D(1.0, 0.0));
	}
	if (ToolsManager != nullptr)
	{
		Projected.EvaluateSnapping(*ToolsManager);
	}
	return Projected;
}

int32 FBFTransformOperation::ResolveAnchorKey(int32 AnchorKey) const { return AnchorPoints.Contains(AnchorKey) ? AnchorKey : 0; }

FBFPlanePoint FBFTransformOperation::LastPointOr(int32 FallbackAnchor) const
{
	// Equality with anchor 0 stands for a gesture that has not been applied; bApplied cannot tell,
	// because the gestures set it before they get here.
	const FBFPlanePoint* Start = AnchorPoints.Find(0);
	if (Start == nullptr || !LastAppliedPoint.Equals(*Start))
	{
		return LastAppliedPoint;
	}
	const FBFPlanePoint* Fallback = AnchorPoints.Find(FallbackAnchor);
	return Fallback != nullptr ? *Fallback : *Start;
}

bool FBFTransformOperation::MoveTo(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context, int32 AnchorKey)
{
	// Set on entry, so it is true even when the step turns out too small or no target changes.
	bApplied = true;
	// Lives until the method returns, so the changes of all targets fall within one batch.
	const FBFChangeBrokerBatchScope Batch(ToolsManager != nullptr ? ToolsManager->GetChangeBroker() : nullptr);
	AnchorKey = ResolveAnchorKey(AnchorKey);
	FBFCursorContext Constrained = PrepareContext(ToolsManager, Context);
	if (bUseTypedLength)
	{
		Constrained = Constrained.ConstrainToDistance(OriginContext, TypedLength);
	}
	const FBFPlanePoint NewPoint = Constrained.GetEffectivePoint();
	FVector2D Offset = NewPoint.Point2D - LastAppliedPoint.Point2D;
	// Changing the anchor shifts the objects so that the new anchor, not the old one, lands on the
	// cursor. With anchor 0 at X 0, anchor 1 at X 100, nothing moved yet and the cursor at X 150,
	// switching to anchor 1 gives 150 + 0 - 100 = 50.
	if (AnchorKey != LastAnchorKey)
	{
		const FBFPlanePoint* Previous = AnchorPoints.Find(LastAnchorKey);
		const FBFPlanePoint* Chosen = AnchorPoints.Find(AnchorKey);
		if (Previous != nullptr && Chosen != nullptr)
		{
			Offset += Previous->Point2D - Chosen->Point2D;
		}
	}
	// The point is not stored here, so slow movement adds up: two steps of 0.00006 are rejected
	// once, then applied together as 0.00012.
	if (std::abs(Offset.X) <= MinimumStep && std::abs(Offset.Y) <= MinimumStep)
	{
		return false;
	}
	const FVector Offset3D(Offset.X, Offset.Y, 0.0);
	const bool bMoved = ForEachValidTarget([&Offset3D](const FTarget& Entry, UObject& Target, const std::vector<FBFSelectionKey>& Keys) {
		IBFMoveableData* Moveable = Entry.AsMoveable(Target);
		return Moveable != nullptr && Moveable->OffsetObjectPosition(Keys, Offset3D);
	});
	// Stored whatever bMoved says, so a target that refused this step is not offered it again.
	LastAppliedPoint = NewPoint;
	LastAnchorKey = AnchorKey;
	return bMoved;
}

bool FBFTransformOperation::RotateTo(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context, int32 AnchorKey)
{
	bApplied = true;
	const FBFChangeBrokerBatchScope Batch(ToolsManager != nullptr ? ToolsManager->GetChangeBroker() : nullptr);
	AnchorKey = ResolveAnchorKey(AnchorKey);
	FBFCursorContext Constrained = PrepareContext(ToolsManager, Context);
	if (bUseTypedAngle)
	{
		Constrained = Constrained.ConstrainToAngle(OriginContext, TypedReferencePoint.Point2D, TypedAngle);
	}
	const FBFPlanePoint* Reference = AnchorPoints.Find(2);
	if (Reference == nullptr)
	{
		return false;
	}
	const FBFPlanePoint& OriginPoint = OriginContext.GetEffectivePoint();
	const FVector2D O = OriginPoint.Point2D;
	const FBFPlanePoint NewPoint = Constrained.GetEffectivePoint();
	const FVector2D Last = LastPointOr(1).Point2D;
	const FVector2D ReferenceArm = Reference->Point2D - O;
	// Both angles are measured from the same reference arm, so their difference is the turn still
	// to be made: last point at 30 degrees and cursor at 45 gives 15.
	const float Angle =
		BFUtils2D::SignedAngleBetween(ReferenceArm, NewPoint.Point2D - O) - BFUtils2D::SignedAngleBetween(ReferenceArm, Last - O);
	if (std::abs(Angle) < MinimumAngle)
	{
		return false;
	}
	// The angle uses the plane points as they are; only the pivot goes through the focused
	// placeable's space.
	const FVector Pivot = OriginPoint.GetInLocalSpace(FocusedPlaceable(ToolsManager)).WorldLocation;
	const bool bTurned = ForEachValidTarget([&Pivot, Angle](const FTarget&, UObject& Target, const std::vector<FBFSelectionKey>& Keys) {
		IBFRotatableData* Rotatable = Cast<IBFRotatableData>(&Target);
		return Rotatable != nullptr && Rotatable->RotateObject(Keys, Pivot, Angle);
	});
	LastAppliedPoint = NewPoint;
	LastAnchorKey = AnchorKey;
	return bTurned;
}

bool FBFTransformOperation::ScaleTo(UBFToolsManagerComponent* ToolsManager, const FBFCursorContext& Context, int32 AnchorKey)
{
	bApplied = true;
	const FBFChangeBrokerBatchScope Batch(ToolsManager != nullptr ? ToolsManager->GetChangeBroker() : nullptr);
	AnchorKey = ResolveAnchorKey(AnchorKey);
	FBFCursorContext Constrained = PrepareContext(ToolsManager, Context);
	if (bUseTypedLength)
	{
		Constrained = Constrained.ConstrainToDistance(OriginContext, TypedLength);
	}
	const FBFPlanePoint* Reference = AnchorPoints.Find(2);
	if (Reference == nullptr)
	{
		return false;
	}
	const FBFPlanePoint& OriginPoint = OriginContext.GetEffectivePoint();
	const FVector2D O = OriginPoint.Point2D;
	const FBFPlanePoint NewPoint = Constrained.GetEffectivePoint();
	const float Previous = static_cast<float>((LastPointOr(2).Point2D - O).Size());
	const float Current = static_cast<float>((NewPoint.Point2D - O).Size());
	// Previous is the divisor, so zero must be stopped first. A cursor within 1 unit of the origin
	// would shrink the targets towards nothing; as the last point is kept, scaling resumes from
	// the last accepted distance once the cursor moves out.
	if (Previous == 0.0f || Current <= 1.0f || std::abs(Current / Previous - 1.0f) < 0.0001f)
	{
		return false;
	}
	// Factors multiply up over the gesture: distances 10, 15 and 30 give 1.5 and then 2, together
	// the 3 of 30 / 10.
	const float Factor = Current / Previous;
	const FVector2D LocalOrigin = OriginPoint.GetInLocalSpace(FocusedPlaceable(ToolsManager)).Point2D;
	const FVector Pivot(LocalOrigin.X, LocalOrigin.Y, 0.0);
	// Always holds a value; a reference lying on the origin yields the zero vector, not an empty
	// optional.
	const std::optional<FVector2D> Direction = UnitOrZero(Reference->Point2D - O);
	const bool bScaled = ForEachValidTarget([&Pivot, Factor, &Direction](const FTarget&, UObject& Target, const std::vector<FBFSelectionKey>& Keys) {
		IBFScalableData* Scalable = Cast<IBFScalableData>(&Target);
		return Scalable != nullptr && Scalable->ScaleObject(Keys, Pivot, Factor, Direction);
	});
	LastAppliedPoint = NewPoint;
	LastAnchorKey = AnchorKey;
	return bScaled;
}

std::vector<UObject*> FBFTransformOperation::GetTargetObjects() const
{
	std::vector<UObject*> Objects;
	for (const FTarget& Entry : Targets)
	{
		UObject* Target = Entry.Object.Get();
		// The predicate accepts every key, so this asks only whether any valid key is left.
		if (Target != nullptr && Cast<IBFMoveableData>(Target) != nullptr && Entry.Keys.AnyValid([](const FBFSelectionKey&) { return true; }))
		{
			Objects.push_back(Target);
		}
	}
	return Objects;
}

std::optional<FBFPlanePoint> FBFTransformOperation::FindAnchorPoint(int32 Key) const
{
	if (const FBFPlanePoint* Point = AnchorPoints.Find(Key))
	{
		return *Point;
	}
	if (const FBFPlanePoint* Start = AnchorPoints.Find(0))
	{
		return *Start;
	}
	return std::nullopt;
}

bool FBFTransformOperation::ContainsNode(const UBFNodeData* Node) const
{
	// Without this check a null node would match any valid key that has no first sub-object.
	if (Node == nullptr)
	{
		return false;
	}
	return std::any_of(Targets.begin(), Targets.end(), [Node](const FTarget& Entry) {
		return Entry.Keys.AnyValid([Node](const FBFSelectionKey& Key) { return Key.SubObject1.Get() == Node; });
	});
}
