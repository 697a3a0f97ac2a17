/*
 * Collects the structural bays of a plan into parallel arrays, where one bay index selects the
 * same bay in each. AddBay fills the arrays and the lookups by owner, edge and start node; the
 * getters check the index with IsBayIndex and fall back to a default. Outline areas are a separate
 * step, run once the bays are in. Reset returns everything to the start.
 */
#include "Source/Brackenfold/Utils/Analysis/BFProductAssemblyIndex.h"

#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

// Add a bay once between resets: its outline is appended to the owner's entry, and each call takes
// a new index. The role is checked before anything is stored, so a rejected polyline leaves no
// trace.
bool FBFProductAssemblyIndex::AddBay(const UBFPolyLineData* Bay, FBFKeyPlanNodeTable& NodeTable)
{
	const auto* Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent());
	if (Role == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("Polyline %s is no structural bay", Bay->GetObjectId().ToString().c_str());
		return false;
	}
	const FGuid OwnerId = Bay->GetObjectId();
	const std::vector<TObjectPtr<UBFNodeData>>& Nodes = Bay->GetNodes();
	std::vector<FVector2D>& Outline = OutlinesByOwner.FindOrAdd(OwnerId);
	for (const TObjectPtr<UBFNodeData>& Node : Nodes)
	{
		Outline.push_back(Node->GetNodeCoords());
	}

	FBFProductAssembly Assembly = Role->GetAssembly();
	// Stamps the bay's id on this local copy, so a precursor handed out later still tells which
	// bay it came from.
	for (FBFStructuralProductPrecursor& Precursor : Assembly.Products)
	{
		Precursor.OwnerId = OwnerId;
	}
	// Taken before the pushes below, so it is the position they all fill. A new per-bay array
	// needs its push here too, or the indices drift apart.
	const int32 BayIndex = static_cast<int32>(OwnerIds.size());
	// Only closed bays with three or four nodes are regular; GetBeamPrecursor picks beams
	// differently for the rest.
	const bool bRegular = Bay->IsClosed() && (Nodes.size() == 3 || Nodes.size() == 4);
	OwnerIds.push_back(OwnerId);
	IrregularFlags.push_back(bRegular ? 0 : 1);
	ClosedFlags.push_back(Bay->IsClosed());
	ColumnOrientationIndices.push_back(Role->ColumnOrientationIndex);
	BayHeadings.push_back(Role->BayHeading);
	Assemblies.push_back(std::move(Assembly));
	Priorities.push_back(Bay->GetPriority());
	IndexByOwner.Add(OwnerId, BayIndex);

	std::vector<FBFKeyPlanEdge> Edges;
	std::vector<FGuid> StartNodes;
	Edges.reserve(Nodes.size());
	StartNodes.reserve(Nodes.size());
	for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		const FGuid StartId = NodeTable.GetOrAddNodeId(Nodes[Index]);
		// The modulo joins the last node to the first: with four nodes, index 3 ends at node 0.
		// This edge is made for open polylines too.
		const FGuid EndId = NodeTable.GetOrAddNodeId(Nodes[(Index + 1) % Nodes.size()]);
		// The owner can stay empty because an edge's hash covers only its two nodes, in their
		// direction.
		const FBFKeyPlanEdge Edge{StartId, EndId, FGuid()};
		BaysByEdgeHash.Add(GetTypeHash(Edge), BayIndex);
		BayByStartNode.Add(StartId, BayIndex);
		Edges.push_back(Edge);
		StartNodes.push_back(StartId);
	}
	EdgesByBay.Add(BayIndex, std::move(Edges));
	StartNodesByBay.Add(BayIndex, std::move(StartNodes));
	return true;
}

const FBFProductAssembly& FBFProductAssemblyIndex::GetAssembly(const FGuid& OwnerId) const
{
	// Static, so the reference returned for an unknown id outlives the call.
	static const FBFProductAssembly NoAssembly;
	const int32* BayIndex = IndexByOwner.Find(OwnerId);
	if (BayIndex == nullptr || !IsBayIndex(*BayIndex))
	{
		BF_REPORT_FAILED_ASSERTION("No structural bay with the id %s", OwnerId.ToString().c_str());
		return NoAssembly;
	}
	return Assemblies[static_cast<std::size_t>(*BayIndex)];
}

// Reports a bad index itself, so callers need only choose a fallback.
bool FBFProductAssemblyIndex::IsBayIndex(int32 BayIndex) const
{
	if (BayIndex >= 0 && BayIndex < NumBays())
	{
		return true;
	}
	BF_REPORT_FAILED_ASSERTION("Bay index %d outside the %d bays", BayIndex, NumBays());
	return false;
}

int32 FBFProductAssemblyIndex::GetIrregularFlag(int32 BayIndex) const
{
	// An invalid index counts as irregular.
	return IsBayIndex(BayIndex) ? IrregularFlags[static_cast<std::size_t>(BayIndex)] : 1;
}

bool FBFProductAssemblyIndex::IsClosed(int32 BayIndex) const
{
	return IsBayIndex(BayIndex) && ClosedFlags[static_cast<std::size_t>(BayIndex)];
}

int32 FBFProductAssemblyIndex::GetColumnOrientationIndex(int32 BayIndex) const
{
	return IsBayIndex(BayIndex) ? ColumnOrientationIndices[static_cast<std::size_t>(BayIndex)] : 0;
}

FVector2D FBFProductAssemblyIndex::GetBayHeading(int32 BayIndex) const
{
	return IsBayIndex(BayIndex) ? BayHeadings[static_cast<std::size_t>(BayIndex)] : FVector2D(0.0, 0.0);
}

std::optional<FBFStructuralProductPrecursor> FBFProductAssemblyIndex::GetBeamPrecursor(int32 BayIndex, int32 EdgeIndex) const
{
	if (!IsBayIndex(BayIndex))
	{
		return std::nullopt;
	}
	const FBFProductAssembly& Assembly = Assemblies[static_cast<std::size_t>(BayIndex)];
	if (IrregularFlags[static_cast<std::size_t>(BayIndex)] != 0)
	{
		// Edges of an irregular bay do not alternate, so each gets the primary beam, or the
		// secondary one where the assembly has no primary.
		std::optional<FBFStructuralProductPrecursor> Primary = Assembly.GetPrecursorByRole(EBFStructuralRole::PrimaryBeam);
		return Primary.has_value() ? Primary : Assembly.GetPrecursorByRole(EBFStructuralRole::SecondaryBeam);
	}
	// In a regular bay, edges 1 and 3 take the primary beam and edges 0 and 2 the secondary one,
	// with no fallback between the roles.
	const bool bOddEdge = EdgeIndex % 2 != 0;
	return Assembly.GetPrecursorByRole(bOddEdge ? EBFStructuralRole::PrimaryBeam : EBFStructuralRole::SecondaryBeam);
}

// Gives two directions per edge, its unit vector and that vector turned left, so edge i fills
// entries 2i and 2i + 1. Three closed points give six entries.
std::vector<FVector2D> FBFProductAssemblyIndex::GetColumnOrientations(const std::vector<FVector2D>& Points, const FVector2D& Heading, bool bClosed)
{
	const auto TurnLeft = [](const FVector2D& V) { return FVector2D(-V.Y, V.X); };
	std::vector<FVector2D> Orientations;
	if (Points.size() == 1)
	{
		if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SinglePointDrivers))
		{
			FVector2D Turned = Heading;
			// A lone point has no edges, so the heading is turned through four quarters: (1, 0),
			// (0, 1), (-1, 0), (0, -1). With the feature off the result is empty.
			for (int32 Turn = 0; Turn < 4; ++Turn, Turned = TurnLeft(Turned))
			{
				Orientations.push_back(Turned);
			}
		}
		return Orientations;
	}
	const auto AddEdge = [&](const FVector2D& From, const FVector2D& To) {
		const FVector2D Delta = To - From;
		// An edge of almost no length adds zero vectors instead of being skipped, which keeps two
		// entries per edge.
		const FVector2D Unit = Delta.SizeSquared() > 1e-8 ? Delta / Delta.Size() : FVector2D(0.0, 0.0);
		Orientations.push_back(Unit);
		Orientations.push_back(TurnLeft(Unit));
	};
	for (std::size_t Index = 0; Index + 1 < Points.size(); ++Index)
	{
		AddEdge(Points[Index], Points[Index + 1]);
	}
	// Two points are already joined by the loop above, so closing them would only repeat that
	// edge.
	if (bClosed && Points.size() > 2)
	{
		AddEdge(Points.front(), Points.back());
	}
	return Orientations;
}

TSet<FBFOwnerPriority> FBFProductAssemblyIndex::MakeOwnerPrioritySet() const
{
	TSet<FBFOwnerPriority> Set;
	Set.Reserve(NumBays());
	for (std::size_t Index = 0; Index < OwnerIds.size(); ++Index)
	{
		// Id and priority together form the element, so the same id with another priority would be
		// a second entry.
		Set.Add(FBFOwnerPriority{OwnerIds[Index], static_cast<int64>(Priorities[Index])});
	}
	return Set;
}

// Call after the last AddBay; a bay added later has no area until this runs again.
void FBFProductAssemblyIndex::ComputeOutlineAreas()
{
	for (const auto& Entry : OutlinesByOwner)
	{
		// The outline is passed as the only loop, so no holes are subtracted.
		AreasByOwner.Add(Entry.Key, BFUtils2D::CalculateAreaWithHoles({Entry.Value}));
	}
}

void FBFProductAssemblyIndex::Reset()
{
	*this = FBFProductAssemblyIndex();
}
