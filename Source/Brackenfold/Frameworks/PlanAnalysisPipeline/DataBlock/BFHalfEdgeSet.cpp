#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFHalfEdgeSet.h"

void FBFHalfEdgeSet::Add(const FBFHalfEdge& Record)
{
	Records.Add(Record);
	HalfEdgesByFullEdge.FindOrAdd(Record.Key.Edge.GetVertexPair()).push_back(Record.Key);
	FullEdgeByHalfEdge.Add(Record.Key, Record.Key.Edge);
}

void FBFHalfEdgeSet::AddTwins(const FBFHalfEdge& First, const FBFHalfEdge& Second)
{
	Records.Add(First);
	Records.Add(Second);
	std::vector<FBFHalfEdgeKey>& Listed = HalfEdgesByFullEdge.FindOrAdd(First.Key.Edge.GetVertexPair());
	Listed.reserve(Listed.size() + 2);
	Listed.push_back(First.Key);
	Listed.push_back(Second.Key);
	FullEdgeByHalfEdge.Add(First.Key, First.Key.Edge);
	FullEdgeByHalfEdge.Add(Second.Key, Second.Key.Edge);
}

void FBFHalfEdgeSet::Reset()
{
	Records.Empty();
	HalfEdgesByFullEdge.Empty();
	FullEdgeByHalfEdge.Empty();
}
