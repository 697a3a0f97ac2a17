/*
 * Packs the element graph and the run's messages into a shared update that
 * FBFPublishTakedownGraphStage later queues.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownGraphUpdateStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFGraphUpdateLinks.h"

using namespace BF::BuildingAnalysis;

bool FBFTakedownGraphUpdateStage::Execute(UBFBaseDataObject*)
{
	// Leaves without aborting: the publishing stage tests the same flag and sends the failure
	// update.
	if (Data->Report.bHasMessages)
	{
		return true;
	}
	auto Update = std::make_shared<FBFLocalhubGravityTakeDownGraphUpdate>();
	Update->BuildingId = Data->BuildingId;
	Update->ProductInstancesLastUpdatedAt = Data->ProductInstancesLastUpdatedAt;
	Update->Links = std::move(Data->SpareLinks);
	// A moved-from container has unspecified contents, so it is put back to a known empty state.
	Data->SpareLinks.clear();
	MakeGraphUpdateLinks(Data->ElementGraph, Data->Nexus.Nodes, &Data->Report.Errors, Update->Links);
	Update->Messages = Data->Report.BuildMessages();
	Data->Update = std::move(Update);
	return true;
}
