/*
 * Collects the messages of a gravity run under a lock and turns them into the update sent when the
 * take-down fails. Reset starts the collection afresh, stages then add to it, and
 * SendFailureUpdate ends it by packing the built messages with the building's id.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownReport.h"

#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"

void FBFTakedownReport::Reset()
{
	FScopeLock Guard(&Lock);
	Messages.Empty();
	bHasMessages = false;
	BuildingId = FGuid();
	Errors.Reset();
}

void FBFTakedownReport::RaiseErrorListMessage()
{
	FScopeLock Guard(&Lock);
	if (bHasMessages)
	{
		return;
	}
	// The key is added with an empty instance set, so BuildMessages makes a message from it that
	// names no product instances.
	Messages.FindOrAdd(FBFTakedownMessageKey{EBFGravityTakeDownMessageLevel::Error, EBFGravityTakeDownMessageCode::ErrorListError});
	bHasMessages = true;
}

std::vector<std::shared_ptr<FBFLocalhubGravityTakeDownMessage>> FBFTakedownReport::BuildMessages()
{
	FScopeLock Guard(&Lock);
	std::vector<std::shared_ptr<FBFLocalhubGravityTakeDownMessage>> Built;
	Built.reserve(static_cast<size_t>(Messages.Num()));
	// Each map entry gives one message, with all the instances filed under its level and code.
	for (const auto& [Key, Instances] : Messages)
	{
		auto Message = std::make_shared<FBFLocalhubGravityTakeDownMessage>();
		Message->Level = Key.Level;
		Message->Code = Key.Code;
		for (const FBFProductInstanceKey& Instance : Instances)
		{
			Message->ProductInstanceKeys.push_back(std::make_shared<FBFLocalhubProductInstanceKey>(FBFLocalhubProductInstanceKey{Instance.InstanceId, Instance.LevelId}));
		}
		Built.push_back(std::move(Message));
	}
	return Built;
}

void FBFTakedownReport::SendFailureUpdate()
{
	auto Update = std::make_shared<FBFLocalhubGravityTakeDownGraphUpdate>();
	Update->BuildingId = BuildingId;
	Update->ProductInstancesLastUpdatedAt = ProductInstancesLastUpdatedAt;
	// BuildMessages takes the lock itself and returns new objects, so the update shares nothing
	// with the map.
	Update->Messages = BuildMessages();
	FBFLocalhubUpdateQueue::Get().EnqueueGravityTakeDownGraphUpdate(std::move(Update));
}
