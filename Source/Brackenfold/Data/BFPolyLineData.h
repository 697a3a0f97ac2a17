// UBFPolyLineData: an open or closed chain of nodes whose role component says what it is, with the
// priority that orders overlapping polylines (higher lies on top, unique in a project).
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolylineNodeBounds.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasBuildablePolyline.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRestorableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFRotatableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFScalableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFGuidCollection.h"
#include "Source/Brackenfold/Enums/BFPolylineAttributes.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypesFwd.h"

#include <functional>
#include <limits>
#include <optional>
#include <memory>
#include <vector>

class FJsonObject;
class UBFProjectData;
class UBFDataOwner;
struct FBFKeptOutgoingPath;

class UBFAppState;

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
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	// The priority of a polyline that has none yet.
	static constexpr int32 UnassignedPriority = std::numeric_limits<int32>::min();

	UBFPolyLineData();
	~UBFPolyLineData() override;

	// A new polyline in Outer, registered in Outer's project, in this order: closed flag, priority
	// (reported 96), the creation report (1), one node per point (each reported 32 unless it stays
	// at (0, 0)), then a role of RoleClass. The nodes are bound by BindDataEvents or SetNodes.
	static UBFPolyLineData* CreatePolyLine(UObject* Outer, const UClass* RoleClass, bool bClosed, const std::vector<FVector2D>& Points,
		FName Name = NAME_None, bool bTransient = false);

	const std::vector<TObjectPtr<UBFNodeData>>& GetNodes() const { return Nodes; }
	int32 NumNodes() const { return static_cast<int32>(Nodes.size()); }
	// Plain appends and stores for readers and fixtures; no report, no binding.
	void AddNode(UBFNodeData* Node);
	void SetIsClosed(bool bClosed) { bIsClosed = bClosed; }
	void SetRoleComponent(UBFPolylineRole* Role)
	{
		RoleComponent = Role;
		if (Role != nullptr)
		{
			KindWithoutRole = EBFPolylineRoleType::None;
		}
	}
	void SetPriority(int32 NewPriority) { Priority = NewPriority; }

	// Replaces the nodes: the broker's snapshot is refreshed and every node of the new list is bound
	// to HandleNodeDeleted; dropped nodes are unbound. The same list changes nothing.
	void SetNodes(const std::vector<TObjectPtr<UBFNodeData>>& NewNodes);
	// Always reports 64 and binds again, even when the flag does not change.
	void SetClosed(bool bClosed);
	bool IsClosed() const { return bIsClosed; }
	UBFPolylineRole* GetRoleComponent() const { return RoleComponent; }
	// The kind of a line no role class stands for (a core), as it was read; None for every other line.
	EBFPolylineRoleType GetKindWithoutRole() const { return KindWithoutRole; }
	int32 GetPriority() const { return Priority; }

	// The node graph edits of the editing tools; they do not ask the role, the caller does.
	// A new registered node on the segment between the nodes at the two indices, at the segment's
	// point nearest to Point, placed right after the first node (right before it when both indices
	// name one node that is not the last); its index, or -1 with nothing changed for an index
	// outside the nodes.
	int32 InsertNode(int32 FirstIndex, int32 SecondIndex, const FVector2D& Point);
	// Takes every occurrence of the node at the index out and deletes it; false, with nothing
	// changed, for an index outside the nodes or a polyline of one node.
	bool RemoveNode(int32 Index);
	// Takes every occurrence of the given nodes out and deletes them; false, with nothing changed,
	// when fewer than two nodes would remain.
	bool RemoveNodes(const std::vector<UBFNodeData*>& RemovedNodes);

	// The role's answers; without a role nothing may be edited.
	bool CanDeleteNodes() const;
	bool CanInsertNode(const FBFSelectionKey& Key) const;
	bool CanRemoveNode(const FBFSelectionKey& Key) const;

	// The flags the role class gives (none without a role), with DoNotSerialize and DoNotCopy added
	// for a transient polyline.
	EBFPolylineAttributes GetAttributes() const;

	// A new priority beyond the top (or bottom) of the project's range, reported 96, whether or not
	// the polyline already had one.
	void SetHighestPriority();
	void SetLowestPriority();
	// A priority for a polyline that has none: on top when the tools manager puts new polylines on
	// top, else at the bottom; reported 96. Nothing for a polyline that has one.
	void EnsurePriority();
	// Whether two polylines below the context's project share a priority.
	static bool HasDuplicatePriorities(const UObject* Context);
	// Gives the polylines new priorities on top of the range, keeping their order by priority;
	// polylines of equal priority keep their order in the list.
	static void ReassignPriorities(std::vector<UBFPolyLineData*> Polylines);
	// Renumbers every polyline of the app state's project 0, 1, 2, ... in priority order; an empty
	// project and a project of one polyline both end with the range 0..1.
	static void ReassignAllPriorities(UBFAppState* AppState);

	// Told by a node whose outer is the polyline each time it stores its coordinates.
	void NoteNodeCoordsStored(const FVector2D& Coords) const { NodeBounds.Grow(Coords); }

	// Asks the views to flash the polyline for the duration in seconds.
	void RequestPing(float Duration);
	// Bound on every node's OnUserDeleteRejected. With a role that does not keep its polyline whole
	// (every role but the boundary), the node goes while the polyline keeps two nodes (a closed
	// polyline left with two opens); with fewer the whole polyline is asked to go.
	void HandleNodeDeleted(UObject* Node);

	// Whether an analysis marked the segment between the two nodes invalid.
	bool IsSegmentInvalid(const UBFNodeData* A, const UBFNodeData* B) const;
	void SetInvalidSegments(int32 Key, const FBFGuidCollection& Guids);
	const TMap<int32, FBFGuidCollection>& GetInvalidSegments() const { return InvalidSegments; }

	// The key of the node at the index (an Edge key), and of the segment between two nodes (a
	// WallFace key; no second node for a negative J).
	FBFSelectionKey GetNodeKey(int32 Index) const;
	FBFSelectionKey GetSegmentKey(int32 I, int32 J) const;

	// The polyline's place in the shared document.
	FBFCrdtChangePath GetChangePath() const;
	// Queues that place with Owner's outgoing changes. A polyline of a key plan keeps the path it
	// queued, and the form the queue compares it in, while it has the same id and the key plan's own
	// path stays the same build: a drag queues every moved polyline again at each mouse move.
	void QueueOutgoingChangeTo(UBFDataOwner& Owner) const;
	// The polyline's whole schema object: nodes, priority, closed flag, role and, for a bay, its
	// column orientation, heading and assembly.
	std::shared_ptr<BFSchema::polyline> WriteCrdtObject() const;
	// The whole polyline from the document: nodes, priority, closed flag and the role of the
	// document's role index (none for an index out of range, reported); a bay also takes its
	// column orientation, heading and assembly.
	void InitFromCrdt(const BFSchema::polyline& Object, UBFProjectData* Project);
	// A page change of the polyline: below its assembly, a bay takes the document's assembly with
	// its column orientation and heading; anywhere else the polyline takes the document's shape.
	void UpdateFromCrdt(
		std::shared_ptr<BFSchema::polyline> Object, std::vector<FBFCrdtPathSegment> RelativeSegments, UBFProjectData* Project);
	// The document's nodes (kept by id and moved, new ones made, missing ones deleted), closed flag,
	// priority and role (a new role component when the type differs), and a bay's column
	// orientation and heading; each change is reported as the native edit would be.
	void ApplyCrdtShape(const BFSchema::polyline& Object, UBFProjectData* Project);

	// Replaces the purlins of a closed frame bay of a key plan by two-point bays across it, each
	// with the bay's assembly less its columns and primary beams; the bay keeps no purlins. Does
	// nothing for a polyline that does not qualify.
	void ExplodePurlins(UBFProjectData* Project);

	void BindDataEvents(UBFProjectData* Project) override;

	// IBFRestorableData
	void RestoreAfterHistoryStep(UBFProjectData* Project) override;

	// IBFHasSpatialData: one record per segment, the closing one last.
	bool GetSpatialGeometry(std::vector<FBFSpatialCacheResult>& OutGeometry) const override;

	// IBFMoveableData
	bool OffsetObjectPosition(const FVector& Offset) override;
	bool OffsetObjectPosition(const std::vector<FBFSelectionKey>& Keys, const FVector& Offset) override;
	// IBFRotatableData: the points in single precision; a structural bay's heading turns too, once
	// per key that names the polyline.
	bool RotateObject(std::vector<FBFSelectionKey> Keys, const FVector& Pivot, float AngleDegrees) override;
	// IBFScalableData: a direction of squared length up to 1e-8 scales along nothing.
	bool ScaleObject(std::vector<FBFSelectionKey> Keys, const FVector& Origin, float Factor, std::optional<FVector2D> Direction) override;

	// IBFSnappableData: the nodes, midpoints and perpendicular feet, and the segments, within the
	// query's tolerance, on a visible layer; the polyline first in each record's ParentHierarchy.
	bool GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const override;
	bool GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const override;
	// Whether every snap candidate of the polyline lies farther from the cursor than the tolerance,
	// by the box around its nodes; false whenever in doubt.
	bool NodesLieBeyond(const FVector2D& Cursor, float Tolerance) const;

	// IBFSelectableData
	bool GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain) override;
	// Inside the node sequence; false without nodes.
	bool ContainsPoint(const FVector2D& Point) const override;
	// Within the distance of an edge of the node sequence; false without nodes.
	bool IsPointNear(const FVector2D& Point, float Distance) const override;
	// Near first, then inside.
	bool HitTestPoint(const FVector2D& Point, float Distance) const override;
	bool GetRoleSelectionKeys(std::vector<FBFSelectionKey>& OutKeys) const override;

	// IBFHasBuildablePolyline: null once the polyline has nodes.
	std::shared_ptr<FBFDrawable> CreateDrawable() override;

	// Asks the owner to delete the polyline, after the user asked to delete one of its nodes.
	TBFNamedEvent<UBFPolyLineData*> OnPolyLineDeleteRequested;
	// Flashes the polyline for the duration in seconds.
	TBFNamedEvent<float> OnPing;

private:
	// A new node under the polyline, registered in its project, in no node list yet.
	UBFNodeData* CreateRegisteredNode();
	// A new registered node under the polyline, appended, at the point.
	UBFNodeData* AppendNewNode(const FVector2D& Point);
	void BindNode(UBFNodeData* Node);
	void ApplyCrdtRole(const BFSchema::polyline& Object, UBFProjectData* Project);
	// The nodes of the polyline's segments, once each in segment order, on the given layers.
	std::vector<UBFNodeData*> GatherSegmentNodes(uint64 LayerMask = ~0ull) const;
	// The node coordinates of the polyline's segments as one sequence.
	std::vector<FVector2D> GatherNodeSequence() const;
	// What the role says to moving the nodes the keys name; yes without a role.
	bool CanMoveKeyedNodes(const std::vector<FBFSelectionKey>& Keys) const;
	// Sets each node named by the keys once, to what Transform makes of its coordinates; false
	// when the role refuses the move or no node was named.
	bool TransformKeyedNodes(const std::vector<FBFSelectionKey>& Keys, const std::function<FVector2D(const FVector2D&)>& Transform);

	std::vector<TObjectPtr<UBFNodeData>> Nodes;
	bool bIsClosed = false;
	// Copied and duplicated with the line, so a copy of a core writes as a core.
	EBFPolylineRoleType KindWithoutRole = EBFPolylineRoleType::None;
	TObjectPtr<UBFPolylineRole> RoleComponent;
	TMap<int32, FBFGuidCollection> InvalidSegments;
	int32 Priority = UnassignedPriority;
	// For NodesLieBeyond, which snapping asks at every cursor move.
	mutable FBFPolylineNodeBounds NodeBounds;
	// Made by the first QueueOutgoingChangeTo under a key plan.
	mutable std::unique_ptr<FBFKeptOutgoingPath> KeptOutgoingPath;
};
