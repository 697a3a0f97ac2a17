/*
 * Works out, at one plan point where members meet, which nodes are marked as its top and which
 * nodes are linked to which. MarkTopNodes sets the flags; CalculateLinks then finds beams and
 * gravity walls that pass through the point without belonging to the nexus, and links by way of
 * accumulators, a single beam or a mated pair of through beams. CalculateLinks reads the top flag
 * of through beams and may clear it on the nexus's own accumulators, so the marking has to come
 * first.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLinkedInstanceNodeNexus.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFNearestInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <algorithm>
#include <unordered_map>

namespace BF::BuildingAnalysis
{
namespace
{
// The pipeline error of a takedown that cannot continue at a nexus.
constexpr int32 InternalTakedownErrorCode = 17;
constexpr float NexusSearchMargin = 10.0f;

// Instance is read without a test, so a structural wall node must have one.
bool IsGravityStructuralWall(const FConnectedInstanceNode& Node)
{
	return Node.GetRole() == EBFStructuralRole::StructuralWall && Node.Instance->bIsGravityStructure;
}

bool IsMatedBeam(const FConnectedInstanceNode& Node)
{
	return Node.bIsBeam && !Node.Instance->Mates.empty();
}

// Shared references compare by address, so two separate nodes of one instance count as different.
bool Contains(const std::vector<FConnectedInstanceNodeRef>& Nodes, const FConnectedInstanceNodeRef& Node)
{
	return std::find(Nodes.begin(), Nodes.end(), Node) != Nodes.end();
}

// The candidates of an accumulator when mated beams meet at a column: each unmated beam hangs on
// the mated beam nearest to it (through their connector, which then leaves the list), and the
// list holds the unmated beams without a nearest mated beam, the mated beams, then the
// remaining non-beams.
std::vector<FConnectedInstanceNodeRef> LinkUnmatedBeamsToMatedBeams(const std::vector<FConnectedInstanceNodeRef>& Others)
{
	std::vector<FConnectedInstanceNodeRef> MatedBeams;
	std::vector<FConnectedInstanceNodeRef> UnmatedBeams;
	FConnectedInstanceNodeSet NonBeams;
	for (const FConnectedInstanceNodeRef& Other : Others)
	{
		if (!Other->bIsBeam)
		{
			NonBeams.Add(Other);
		}
		else if (IsMatedBeam(*Other))
		{
			MatedBeams.push_back(Other);
		}
		else
		{
			UnmatedBeams.push_back(Other);
		}
	}

	std::vector<FBFProductInstance*> MatedInstances;
	// The nearest search answers with an instance, and this map leads back from it to the node. If
	// two nodes share an instance the first one stays, as try_emplace does not overwrite.
	std::unordered_map<const FBFProductInstance*, FConnectedInstanceNodeRef> MatedNodes;
	for (const FConnectedInstanceNodeRef& Mated : MatedBeams)
	{
		MatedInstances.push_back(Mated->Instance);
		MatedNodes.try_emplace(Mated->Instance, Mated);
	}

	std::vector<FConnectedInstanceNodeRef> Candidates;
	for (const FConnectedInstanceNodeRef& Unmated : UnmatedBeams)
	{
		FBFProductInstance* Nearest = FindUniqueNearestInstance(MatedInstances, *Unmated->Instance);
		if (Nearest == nullptr)
		{
			Candidates.push_back(Unmated);
			continue;
		}
		// The lookup throws for an unknown key; it relies on Nearest being one of MatedInstances,
		// each of which was entered above.
		const FConnectedInstanceNodeRef& Mated = MatedNodes.at(Nearest);
		if (FConnectedInstanceNodeRef Via = FindNodeConnectedToBoth(*Mated, *Unmated, NonBeams))
		{
			FConnectedInstanceNode::Connect(Mated, Via);
			FConnectedInstanceNode::Connect(Via, Unmated);
			// Once taken out, the connector can serve no further unmated beam and is not offered
			// to the accumulator as a candidate of its own.
			NonBeams.Remove(Via);
		}
		else
		{
			FConnectedInstanceNode::Connect(Mated, Unmated);
		}
	}
	// Take two mated beams, one unmated beam hung on the first through a connector, and one other
	// non-beam: the list is the two mated beams and that non-beam, and the unmated beam is reached
	// through its mated beam.
	Candidates.insert(Candidates.end(), MatedBeams.begin(), MatedBeams.end());
	for (const FConnectedInstanceNodeRef& NonBeam : NonBeams)
	{
		Candidates.push_back(NonBeam);
	}
	return Candidates;
}
}

// Beams and gravity walls come before columns: a nexus with a beam and a column marks only the
// beam, one with two columns and no beam or gravity wall marks both columns. Flags are set here
// but not cleared, so an earlier mark stays.
void FLinkedInstanceNodeNexus::MarkTopNodes()
{
	bool bAnyReceiver = false;
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		if (BeamRoles.Contains(Node->GetRole()) || IsGravityStructuralWall(*Node))
		{
			Node->bIsTopOfNexus = true;
			bAnyReceiver = true;
		}
	}
	if (bAnyReceiver)
	{
		return;
	}
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		if (Node->GetRole() == EBFStructuralRole::Column)
		{
			Node->bIsTopOfNexus = true;
		}
	}
}

// A through member is a beam or gravity wall that is not one of the nexus's own nodes but whose
// plan line passes within 1 unit of Location. Own nodes are ruled out because CalculateLinks
// handles them separately, and a node with fewer than two plan positions has no line to test.
bool FLinkedInstanceNodeNexus::IsThroughMember(const FConnectedInstanceNodeRef& Node) const
{
	if (!BeamRoles.Contains(Node->GetRole()) && !IsGravityStructuralWall(*Node))
	{
		return false;
	}
	if (Contains(Nodes, Node))
	{
		return false;
	}
	const std::vector<FVector2D>& Points = Node->GetPlanPositions();
	return Points.size() >= 2 && BFUtils2D::IsPointWithinDistanceOfSegment(Location, Points[0], Points[1], 1.0f);
}

void FLinkedInstanceNodeNexus::CalculateLinks(const FConnectedInstanceNodeLookup& NodeIndex, FBFPipelineErrorList& Errors)
{
	const std::vector<FVector2D> Point{Location};
	std::vector<FConnectedInstanceNodeRef> ThroughBeams;
	std::vector<FConnectedInstanceNodeRef> ThroughWalls;
	// The box query is a coarse filter: its margin of 10 is wider than the distance of 1 that
	// IsThroughMember then tests.
	for (const FConnectedInstanceNodeRef& Candidate : NodeIndex.QueryBox(BFUtils2D::GetBoundingBox(FBFPolygonView(Point), NexusSearchMargin)))
	{
		if (!IsThroughMember(Candidate))
		{
			continue;
		}
		if (BeamRoles.Contains(Candidate->GetRole()))
		{
			ThroughBeams.push_back(Candidate);
		}
		else
		{
			ThroughWalls.push_back(Candidate);
		}
	}

	const bool bAnyAccumulator =
		std::any_of(Nodes.begin(), Nodes.end(), [](const FConnectedInstanceNodeRef& Node) { return Node->bIsAccumulator; });
	// A through wall is enough to take this path even when no own node accumulates, since it joins
	// the accumulators there.
	if (bAnyAccumulator || !ThroughWalls.empty())
	{
		// Both flags look at the nexus's own nodes only; a mated beam that merely passes through
		// does not count.
		const bool bColumn = std::any_of(Nodes.begin(), Nodes.end(), [](const FConnectedInstanceNodeRef& Node) {
			return Node->bIsAccumulator && Node->GetRole() == EBFStructuralRole::Column;
		});
		const bool bMated = std::any_of(Nodes.begin(), Nodes.end(), [](const FConnectedInstanceNodeRef& Node) {
			return BeamRoles.Contains(Node->GetRole()) && IsMatedBeam(*Node);
		});
		// The loads of a beam passing over a column top are not taken at that column.
		const bool bThroughBeamOnTop =
			std::any_of(ThroughBeams.begin(), ThroughBeams.end(), [](const FConnectedInstanceNodeRef& Beam) { return Beam->bIsTopOfNexus; });
		if (bThroughBeamOnTop)
		{
			for (const FConnectedInstanceNodeRef& Node : Nodes)
			{
				// Accumulating walls keep their mark even under such a beam.
				if (Node->bIsAccumulator && !Node->bIsWall)
				{
					Node->bIsTopOfNexus = false;
				}
			}
		}
		CalculateLinksWithAccumulator(ThroughWalls, ThroughBeams, Errors, bColumn && bMated);
		return;
	}

	switch (ThroughBeams.size())
	{
	case 0:
	{
		// With no through beam, a lone primary beam of the nexus takes that part. The count
		// matters because PrimaryBeam holds the last one found; with two or more there is no
		// single choice and nothing is linked.
		FConnectedInstanceNodeRef PrimaryBeam;
		int32 NumPrimaryBeams = 0;
		for (const FConnectedInstanceNodeRef& Node : Nodes)
		{
			if (Node->GetRole() == EBFStructuralRole::PrimaryBeam)
			{
				PrimaryBeam = Node;
				++NumPrimaryBeams;
			}
		}
		if (NumPrimaryBeams == 1)
		{
			FConnectedInstanceNode::LinkAtNexus(PrimaryBeam, Nodes, *this, {});
		}
		break;
	}
	case 1:
		// Unlike the primary beam above, this beam is not itself among Nodes.
		FConnectedInstanceNode::LinkAtNexus(ThroughBeams[0], Nodes, *this, {});
		break;
	case 2:
	{
		// Two through beams are linked only as a mated pair; two that are not mates, like three or
		// more, give no links here.
		const std::vector<FGuid>& Mates = ThroughBeams[0]->Instance->Mates;
		if (std::find(Mates.begin(), Mates.end(), ThroughBeams[1]->InstanceId) != Mates.end())
		{
			LinkMatedThroughBeams(ThroughBeams, Nodes);
		}
		break;
	}
	default:
		break;
	}
}

void FLinkedInstanceNodeNexus::CalculateLinksWithAccumulator(const std::vector<FConnectedInstanceNodeRef>& ThroughWalls,
	const std::vector<FConnectedInstanceNodeRef>& ThroughBeams, FBFPipelineErrorList& Errors, bool bMatedBeamsAtColumn)
{
	std::vector<FConnectedInstanceNodeRef> Accumulators;
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		// Accumulators are picked by role here but left out of Others by bIsAccumulator, so the
		// two must agree: a node with the flag but not the role would be in neither list.
		if (AccumulatorRoles.Contains(Node->GetRole()))
		{
			Accumulators.push_back(Node);
		}
	}
	Accumulators.insert(Accumulators.end(), ThroughWalls.begin(), ThroughWalls.end());
	// Columns win over walls; walls alone all accumulate.
	const bool bAnyColumn =
		std::any_of(Accumulators.begin(), Accumulators.end(), [](const FConnectedInstanceNodeRef& Node) { return !Node->bIsWall; });
	// One column and two walls leave just the column. As a column is known to be present, the
	// erase cannot empty the list.
	if (Accumulators.size() > 1 && bAnyColumn)
	{
		std::erase_if(Accumulators, [](const FConnectedInstanceNodeRef& Node) { return Node->bIsWall; });
	}

	if (Accumulators.empty())
	{
		{
			// The inner block ends the builder's life before the failed assertion is reported.
			FBFPipelineErrorBuilder Error = Errors.AddError(InternalTakedownErrorCode);
			Error.SetDebugMessage("BFConnectedInstanceNodeNexus", 271,
				"BF::BuildingAnalysis::FLinkedInstanceNodeNexus::CalculateLinksWithAccumulator", "No takedown accumulator found");
			if (!Nodes.empty())
			{
				Error.AddObject(*Nodes.front()->Instance);
			}
		}
		BF::ReportFailedAssertion(ESentryLevel::Error, "BFConnectedInstanceNodeNexus", 272, "Unexpected Code Entry");
		return;
	}

	std::vector<FConnectedInstanceNodeRef> Others;
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		if (!Node->bIsAccumulator)
		{
			Others.push_back(Node);
		}
	}

	for (const FConnectedInstanceNodeRef& Accumulator : Accumulators)
	{
		// Built anew for each accumulator, because that accumulator is appended to its own list.
		// LinkUnmatedBeamsToMatedBeams is more than a filter: it also connects the unmated beams
		// it leaves out.
		std::vector<FConnectedInstanceNodeRef> Candidates = bMatedBeamsAtColumn ? LinkUnmatedBeamsToMatedBeams(Others) : Others;
		Candidates.push_back(Accumulator);
		FConnectedInstanceNode::LinkAtNexus(Accumulator, Candidates, *this, ThroughBeams);
	}
}

// Pairs each through beam with each beam of the nexus and links them only by way of a connector; a
// pair without one gets no direct link, unlike in LinkUnmatedBeamsToMatedBeams. Connectors stay in
// the set, so one may serve several pairs.
void FLinkedInstanceNodeNexus::LinkMatedThroughBeams(const std::vector<FConnectedInstanceNodeRef>& ThroughBeams, const std::vector<FConnectedInstanceNodeRef>& NexusNodes)
{
	std::vector<FConnectedInstanceNodeRef> NexusBeams;
	FConnectedInstanceNodeSet Connectors;
	for (const FConnectedInstanceNodeRef& Node : NexusNodes)
	{
		if (Node->bIsBeam)
		{
			NexusBeams.push_back(Node);
		}
		if (Node->bIsConnector)
		{
			Connectors.Add(Node);
		}
	}
	for (const FConnectedInstanceNodeRef& ThroughBeam : ThroughBeams)
	{
		for (const FConnectedInstanceNodeRef& Beam : NexusBeams)
		{
			if (FConnectedInstanceNodeRef Via = FindNodeConnectedToBoth(*Beam, *ThroughBeam, Connectors))
			{
				// The order of the arguments runs from the through beam by the connector to the
				// nexus beam, just as it runs from mated to unmated beam above.
				FConnectedInstanceNode::Connect(ThroughBeam, Via);
				FConnectedInstanceNode::Connect(Via, Beam);
			}
		}
	}
}
}
