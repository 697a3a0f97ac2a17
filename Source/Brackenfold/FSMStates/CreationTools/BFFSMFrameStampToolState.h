// UBFFSMFrameStampToolState: the stamp state that places structural frames. It is entered with the
// assembly the page chose and gives the stamp tool what makes a stamp a frame: the footprint (the
// assembly's perimeter), how a stamp is made and removed, the layers and attributes of frames, and
// the dead zones: the frames stamped during this visit, which no new stamp may overlap. Frames that
// were there before the state was entered do not block a stamp.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/Brackenfold/Enums/BFVisibilityLayerName.h"
#include "Source/Brackenfold/FSMStates/CreationTools/BFFSMStampToolBaseState.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <vector>

struct FBFCanvasArray;
class UBFBaseDataObject;
class UBFKeyPlanData;
class UBFPolyLineData;

class UBFFSMFrameStampToolState : public UBFFSMStampToolBaseState
{
	DECLARE_CLASS(UBFFSMFrameStampToolState, UBFFSMStampToolBaseState)

public:
	// Forgets the dead zones of an earlier visit, then starts the tool.
	void BeforeActive() override;
	// The entry's assembly, the stamp bindings, then the tool's callbacks.
	void BindInputs() override;

	// The tool's callbacks, one member each.
	// A closed structural bay on the points with the assembly (and a fresh instance id), added to
	// the key plan; its changes are dispatched together.
	UBFPolyLineData* CreateStamp(const std::vector<FVector2D>& Points, UBFKeyPlanData* KeyPlan);
	// Deletes the polyline when it is one of the structural bays of the key plan the stamp tool
	// works in, and refreshes the dead zones; nothing otherwise.
	void RemoveStamp(UBFPolyLineData* Polyline);
	EBFPolylineAttributes GetCollisionAttributes() const { return EBFPolylineAttributes::CollisionFrameStampTool; }
	std::vector<FVector2D> GetStampPoints() const { return Assembly.PerimeterPoints; }
	std::vector<EBFVisibilityLayerName> GetVisibilityLayers() const { return {EBFVisibilityLayerName::StructuralSkeleton}; }
	// A stamp placed or copied during this visit becomes a dead zone of its key plan.
	void OnStampPlaced(UBFPolyLineData* Polyline, UBFKeyPlanData* KeyPlan);
	// No dead zone overlaps the outline by more than 1 unit; touching along edges or at corners
	// is allowed.
	bool IsOutlineFree(const std::vector<FVector2D>& Loop) const;
	void SetStampPoints(const std::vector<FVector2D>& Points) { Assembly.PerimeterPoints = Points; }

	// The key plan items' structural bays, in their order.
	static std::vector<UBFBaseDataObject*> GetStructuralBayPolylines(const FBFCanvasArray& KeyplanItems);
	// The dead zones and their overlays from the stamps of this visit still in the key plan.
	void RefreshDeadZones();

	FBFProductAssembly Assembly;
	FBFDataObjectKey DeadZoneKeyPlanRef;
	TSet<FGuid> PlacedStampIds;
	std::vector<std::vector<FVector2D>> DeadZones;
};
