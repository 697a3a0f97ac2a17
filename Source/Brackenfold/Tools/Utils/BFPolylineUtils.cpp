/*
 * Tells what kind of polyline an object is from its role, gathers the guides and measures of a
 * container, and removes nodes left redundant beside given segments. The clean-up finds nodes by
 * identity, not by stored index, because each removal shifts the nodes behind it. A removal has to
 * pass both a geometric test and the polyline's own permission.
 */
#include "Source/Brackenfold/Tools/Utils/BFPolylineUtils.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <optional>

namespace
{
	int32 IndexOfNode(const UBFPolyLineData& Polyline, const UBFBaseDataObject* Node)
	{
		const auto& Nodes = Polyline.GetNodes();
		const auto Found = std::find(Nodes.begin(), Nodes.end(), Node);
		return Found == Nodes.end() ? INDEX_NONE : static_cast<int32>(Found - Nodes.begin());
	}

	// In C++ the remainder keeps the sign of the dividend, so Count is added before the second
	// one: with a count of 5, -1 gives 4 and 6 gives 1. Count must not be zero.
	int32 WrapIndex(int32 Index, int32 Count) { return ((Index % Count) + Count) % Count; }

	// Whether From-Via and Via-To lie on one line, running on or folding back: the shared node makes
	// their projections touch, so a negative overlap tolerance accepts every parallel pair.
	bool IsStraightOrFolded(const UBFPolyLineData& Polyline, int32 From, int32 Via, int32 To)
	{
		const auto& Nodes = Polyline.GetNodes();
		const FVector2D A = Nodes[From]->GetNodeCoords();
		const FVector2D B = Nodes[Via]->GetNodeCoords();
		const FVector2D C = Nodes[To]->GetNodeCoords();
		// With A at (0, 0) and B at (10, 0), C passes at (20, 0), where the line runs on, and at
		// (4, 0), where it folds back, but not at (10, 5).
		return BFUtils2D::SegmentsOverlap(A, B, B, C, /*Tolerance=*/-1.0f);
	}

	// The middle node goes when it is redundant and the role lets the polyline lose a node, so no
	// clean-up leaves a polyline below its kind's minimum.
	bool RemoveIfRedundant(UBFPolyLineData& Polyline, int32 From, int32 Middle, int32 To)
	{
		if (!IsStraightOrFolded(Polyline, From, Middle, To) || !Polyline.CanRemoveNode(Polyline.GetNodeKey(Middle)))
		{
			return false;
		}
		// False can therefore also mean that the removal itself failed.
		return Polyline.RemoveNode(Middle);
	}

	// The role of a polyline, none for other objects and polylines without a role.
	std::optional<EBFPolylineRoleType> RoleTypeOf(const UObject* Object)
	{
		const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object);
		const UBFPolylineRole* Role = Polyline != nullptr ? Polyline->GetRoleComponent() : nullptr;
		return Role != nullptr ? std::optional(Role->GetRoleType()) : std::nullopt;
	}

	bool IsSegmentKeyOf(const FBFSelectionKey& Key, const UBFPolyLineData* Polyline)
	{
		return Key.MainObject == Polyline && Cast<UBFNodeData>(Key.SubObject1.Get()) != nullptr
			&& Cast<UBFNodeData>(Key.SubObject2.Get()) != nullptr;
	}
}

bool FBFPolylineUtils::IsGuideOrMeasurePolyline(const UObject* Object)
{
	return IsMeasurePolyline(Object) || RoleTypeOf(Object) == EBFPolylineRoleType::Guide;
}

bool FBFPolylineUtils::IsMeasurePolyline(const UObject* Object)
{
	// An empty optional equals no role type, so null, other objects and polylines without a role
	// come out false without a check of their own.
	const std::optional<EBFPolylineRoleType> Type = RoleTypeOf(Object);
	return Type == EBFPolylineRoleType::LengthMeasure || Type == EBFPolylineRoleType::AngleMeasure
		|| Type == EBFPolylineRoleType::DepthWidthMeasure;
}

std::vector<UBFPolyLineData*> FBFPolylineUtils::GetGuideAndMeasurePolylines(const UBFFocusableDataObject* Container)
{
	std::vector<UBFPolyLineData*> Polylines;
	const FBFCanvasArray* Objects = Container != nullptr ? Container->GetCanvasArray() : nullptr;
	if (Objects == nullptr)
	{
		return Polylines;
	}
	UClass* RoleClasses[] = {UBFGuidePolylineRole::StaticClass(), UBFLengthMeasurePolylineRole::StaticClass(),
		UBFAngleMeasurePolylineRole::StaticClass(), UBFDepthWidthMeasurePolylineRole::StaticClass()};
	// The result is grouped by role in the order of this array, guides first, not in canvas order.
	for (UClass* RoleClass : RoleClasses)
	{
		for (UBFBaseDataObject* Object : Objects->GetByClassPair(UBFPolyLineData::StaticClass(), RoleClass))
		{
			if (UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Object))
			{
				Polylines.push_back(Polyline);
			}
		}
	}
	return Polylines;
}

bool FBFPolylineUtils::CleanUpFoldedEdges(UBFPolyLineData* Polyline, const std::vector<FBFSelectionKey>& Keys)
{
	if (Polyline == nullptr)
	{
		return false;
	}
	// Stays open until the method returns, so it spans all the removals below.
	FBFChangeBrokerBatchScope Batch(Polyline->GetChangeBroker());
	// Two nodes make a single segment, which has no middle node to take out.
	if (!Polyline->CanDeleteNodes() || Polyline->NumNodes() <= 2)
	{
		return false;
	}
	const bool bClosed = Polyline->IsClosed();
	bool bRemovedAny = false;
	for (auto It = Keys.rbegin(); It != Keys.rend(); ++It)
	{
		const FBFSelectionKey& Key = *It;
		if (!IsSegmentKeyOf(Key, Polyline))
		{
			continue;
		}
		const int32 First = IndexOfNode(*Polyline, Key.SubObject1);
		if (First == INDEX_NONE)
		{
			BF_REPORT_ASSERTION_FAILED();
			continue;
		}
		// An open polyline needs two nodes before First: at 1 there is only node 0, so the step is
		// skipped. A closed one wraps round: First at 0 of 5 tests nodes 4 and 3, and 4 is the one
		// that may go.
		if (bClosed || First >= 2)
		{
			const int32 Count = Polyline->NumNodes();
			// The right side of |= runs even when the flag is already true, so an earlier removal
			// does not suppress a later one.
			bRemovedAny |= RemoveIfRedundant(*Polyline, First, WrapIndex(First - 1, Count), WrapIndex(First - 2, Count));
		}
		// Looked up only now, since the removal above may have moved it: in an open polyline with
		// the segment at 2 and 3, losing node 1 puts Second at 2.
		const int32 Second = IndexOfNode(*Polyline, Key.SubObject2);
		if (Second == INDEX_NONE)
		{
			BF_REPORT_ASSERTION_FAILED();
			continue;
		}
		// Read again because the polyline may just have lost a node; the old count would wrap to
		// the wrong place.
		const int32 Count = Polyline->NumNodes();
		// Of five open nodes, Second at 2 still has 3 and 4 after it, while Second at 3 has only
		// one and is skipped.
		if (bClosed || Second + 2 < Count)
		{
			bRemovedAny |= RemoveIfRedundant(*Polyline, Second, WrapIndex(Second + 1, Count), WrapIndex(Second + 2, Count));
		}
	}
	return bRemovedAny;
}
