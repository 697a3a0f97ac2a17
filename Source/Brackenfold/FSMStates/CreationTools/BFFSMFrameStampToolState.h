// UBFFSMFrameStampToolState: the tool state of the frame stamp. It hands the stamp tool its
// operations as callbacks: making and deleting the structural bays it stamps, the stamp outline,
// the kinds it stamps, where it stamps, and whether an outline is free of the key plan's bays.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMStampToolBaseState.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <vector>

class FBFCanvasArray;
class UBFBaseDataObject;
class UBFKeyPlanData;
class UBFPolyLineData;

class UBFFSMFrameStampToolState : public UBFFSMStampToolBaseState
{
	DECLARE_CLASS(UBFFSMFrameStampToolState, UBFFSMStampToolBaseState)

public:
	// A closed structural bay on the points with the current assembly (and a fresh instance id),
	// added to the key plan; its changes are dispatched together.
	UBFPolyLineData* CreateStampedBay(const std::vector<FVector2D>& Points, UBFKeyPlanData* KeyPlan);
	// Deletes the polyline when it is one of the structural bays of the key plan the stamp tool
	// works in; nothing otherwise.
	void DeleteStampedBay(UBFPolyLineData* Polyline);
	std::vector<FVector2D> GetStampOutline() const { return StampOutline; }
	// The stamp places structural bays only.
	std::vector<uint8> GetStampedKinds() const { return {2}; }
	// The tool reported a target: remembers it and where it lies, and reloads the bay outlines.
	void OnStampTargetChanged(UBFBaseDataObject* Object, UBFKeyPlanData* KeyPlan);
	// No edge of the loop meets an existing bay's within 1 unit.
	bool IsOutlineFree(const std::vector<FVector2D>& Loop) const;
	void SetStampOutline(const std::vector<FVector2D>& Points) { StampOutline = Points; }

	// The key plan items' structural bays, in their order.
	static std::vector<UBFBaseDataObject*> GetStructuralBayPolylines(const FBFCanvasArray& KeyplanItems);
	// Reloads ExistingBayOutlines from the bays of the target key plan.
	void RefreshBayOutlines();

	std::vector<FVector2D> StampOutline;
	TSet<FGuid> StampedObjectIds;
	FBFDataObjectKey TargetKeyPlanKey;
	FBFProductAssembly CurrentAssembly;
	std::vector<std::vector<FVector2D>> ExistingBayOutlines;
	// The key plan the stamp tool works in, as the tool tells it; bound when the tool is set up.
	TDelegate<FBFDataObjectKey()> GetToolKeyPlanKey;
};
