// FBFTakedownReport: what a gravity run reports about the building's load path: its errors, which
// the pipeline integrates at the end of the run, and the messages the page receives when the
// take-down fails. Stages raise messages from worker threads, so Lock guards them.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceKey.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownMessageKey.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownMessage.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

#include <memory>
#include <vector>

struct FBFTakedownReport
{
	// The source kind of the gravity run's errors in the project's list.
	static constexpr uint8 GravitySourceKind = 3;

	// Empties the messages and the errors and forgets the building.
	void Reset();
	// Adds the message that sends the page to the error list, once per run.
	void RaiseErrorListMessage();
	[[nodiscard]] std::vector<std::shared_ptr<FBFLocalhubGravityTakeDownMessage>> BuildMessages();
	// Hands the local hub an update of the building with no links and the messages.
	void SendFailureUpdate();

	FGuid BuildingId;
	int32 ProductInstancesLastUpdatedAt = -1;
	FBFPipelineErrorList Errors;
	bool bHasMessages = false;
	TMap<FBFTakedownMessageKey, TSet<FBFProductInstanceKey>> Messages;
	FCriticalSection Lock;
};
