#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownGraphUpdateStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"

using namespace BF::BuildingAnalysis;

bool FBFTakedownGraphUpdateStage::Execute(UBFBaseDataObject*)
{
	if (Data->Report.bHasMessages)
	{
		return true;
	}
	auto Update = std::make_shared<FBFLocalhubGravityTakeDownGraphUpdate>();
	Update->BuildingId = Data->BuildingId;
	Update->ProductInstancesLastUpdatedAt = Data->ProductInstancesLastUpdatedAt;
	Update->Links = Data->ElementGraph.CollectLinks();
	std::size_t NumPieces = 0;
	for (const FConnectedInstanceNodeRef& Node : Data->Nexus.Nodes)
	{
		NumPieces += Node->TributaryPieces.size();
	}
	Update->Links.reserve(Update->Links.size() + NumPieces);
	for (const FConnectedInstanceNodeRef& Node : Data->Nexus.Nodes)
	{
		Node->MakeAreaLinks(Update->Links, &Data->Report.Errors);
	}
	Update->Messages = Data->Report.BuildMessages();
	Data->Update = std::move(Update);
	return true;
}
