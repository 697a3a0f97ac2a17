#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"

void FBFHalfEdgeSet::Add(const FBFHalfEdge& Record)
{
	Records.Add(Record);
	HalfEdgesByFullEdge.FindOrAdd(Record.Key.Edge.GetVertexPair()).push_back(Record.Key);
	FullEdgeByHalfEdge.Add(Record.Key, Record.Key.Edge);
}

void FBFHalfEdgeSet::Reset()
{
	Records.Empty();
	HalfEdgesByFullEdge.Empty();
	FullEdgeByHalfEdge.Empty();
}
