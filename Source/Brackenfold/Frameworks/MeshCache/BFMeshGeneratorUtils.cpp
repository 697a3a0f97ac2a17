#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResultSet.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

namespace BFMeshGeneratorUtils
{
	std::vector<FBFNodeChainPoint> GatherNodeChain(IBFHasSpatialData* Polyline)
	{
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Polyline, /*NodeLimit=*/1);
		std::vector<const UBFNodeData*> Nodes;
		BFSpatialGraph::CollectMatches(Graph, BFSpatialGraph::FQuerySettings(), [&Nodes](int32, std::vector<FBFSpatialCacheResult>& Kept) {
			FBFSpatialCacheResultSet Visit;
			Visit.Records = std::move(Kept);
			Visit.CollectNodes(Nodes);
			return true;
		});
		std::vector<FBFNodeChainPoint> Chain;
		Chain.reserve(Nodes.size());
		for (const UBFNodeData* Node : Nodes)
		{
			Chain.push_back(FBFNodeChainPoint{Node->GetNodeCoords(), Node->GetObjectId()});
		}
		return Chain;
	}
}
