// UBFPolyLineData: an open or closed chain of nodes whose role component says what it is, with the
// priority that orders overlapping polylines.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasBuildablePolyline.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRotatableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFScalableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFGuidCollection.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <limits>
#include <vector>

class UBFPolyLineData : public UBFBaseDataObject,
						public IBFRestorableData,
						public IBFHasSpatialData,
						public IBFMoveableData,
						public IBFRotatableData,
						public IBFScalableData,
						public IBFSnappableData,
						public IBFSelectableData,
						public IBFDeleteableData,
						public IBFHasBuildablePolyline
{
	DECLARE_CLASS(UBFPolyLineData, UBFBaseDataObject)

public:
	UBFPolyLineData();

	const std::vector<TObjectPtr<UBFNodeData>>& GetNodes() const { return Nodes; }
	int32 NumNodes() const { return static_cast<int32>(Nodes.size()); }
	void AddNode(UBFNodeData* Node) { Nodes.emplace_back(Node); }
	bool IsClosed() const { return bIsClosed; }
	void SetIsClosed(bool bClosed) { bIsClosed = bClosed; }
	UBFPolylineRole* GetRoleComponent() const { return RoleComponent; }
	void SetRoleComponent(UBFPolylineRole* Role) { RoleComponent = Role; }
	int32 GetPriority() const { return Priority; }
	void SetPriority(int32 NewPriority) { Priority = NewPriority; }
	// The flags the role class gives (none without a role), with DoNotSerialize and DoNotCopy added
	// for a transient polyline.
	EBFPolylineAttributes GetAttributes() const;
	// The polyline's place in the shared document.
	FBFCrdtChangePath GetChangePath() const;
	// The polyline's whole schema object: nodes, priority, closed flag, role and, for a bay, its
	// column orientation, heading and assembly.
	std::shared_ptr<BFSchema::polyline> WriteCrdtObject() const;

	// A new polyline in Outer with a role of RoleClass, the priority and one new node per point,
	// open, registered with the project when Outer lies in one.
	static UBFPolyLineData* CreatePolyLine(UObject* Outer, const UClass* RoleClass, int32 InPriority, const std::vector<FVector2D>& Points);
	// Replaces the purlins of a closed frame bay of a key plan by two-point bays across it, each
	// with the bay's assembly less its columns and primary beams; the bay keeps no purlins. Does
	// nothing for a polyline that does not qualify.
	void ExplodePurlins(UBFProjectData* Project);

	// Asks the owner to delete the polyline, after a node deletion left it unusable.
	TBFNamedEvent<UBFPolyLineData*> OnPolyLineDeleteRequested;
	// Flashes the polyline for the duration in seconds.
	TBFNamedEvent<UBFPolyLineData*, float> OnPing;

private:
	std::vector<TObjectPtr<UBFNodeData>> Nodes;
	bool bIsClosed = false;
	TObjectPtr<UBFPolylineRole> RoleComponent;
	TMap<int32, FBFGuidCollection> InvalidSegments;
	// Below every priority handed out until the polyline is placed.
	int32 Priority = std::numeric_limits<int32>::min();
};
