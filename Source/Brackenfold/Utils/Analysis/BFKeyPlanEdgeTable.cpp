/*
 * Files each segment in three places at once: the whole set, the sets of both end nodes, and the
 * hashes of joined pairs.
 */
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanEdgeTable.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"

void FBFKeyPlanEdgeTable::AddEdge(const UBFNodeData* A, const UBFNodeData* B, const UBFBaseDataObject* Owner, FBFKeyPlanNodeTable& NodeTable)
{
	const FGuid StartId = NodeTable.GetOrAddNodeId(A);
	const FGuid EndId = NodeTable.GetOrAddNodeId(B);
	const FBFKeyPlanEdge Edge{StartId, EndId, Owner->GetObjectId()};
	Edges.Add(Edge);
	NodeEdges.FindOrAdd(StartId).Add(Edge);
	// Filed under its end as well, so a node's set holds incoming and outgoing edges; the
	// direction has to be read from the edge.
	NodeEdges.FindOrAdd(EndId).Add(Edge);
	EdgePairHashes.Add(BFHash::GetUnorderedGuidPairHash(FBFGuidPairKey{StartId, EndId}));
}

void FBFKeyPlanEdgeTable::Reset()
{
	Edges.Empty();
	EdgePairHashes.Empty();
	NodeEdges.Empty();
}
