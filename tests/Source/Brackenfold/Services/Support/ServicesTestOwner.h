// The setting of the data-service tests: a rooted data owner with a project whose app state holds
// a visibility state owner, the visibility manager and the local hub queue installed for the data
// owner (the queue on a clock the test moves), feature flags as given, and a recording crash
// reporter for the assertion reports.
#pragma once

#include "Platform/Core/Time/DateTime.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/Support/RecordedReports.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FBFServicesTestOwner
{
public:
	explicit FBFServicesTestOwner(std::string_view FeatureFlags = {});
	~FBFServicesTestOwner();

	FBFServicesTestOwner(const FBFServicesTestOwner&) = delete;
	FBFServicesTestOwner& operator=(const FBFServicesTestOwner&) = delete;

	UBFDataOwner* Owner() const { return DataOwner; }
	UBFProjectData* Project() const { return ProjectObject; }
	UBFVisibilityStateOwner* StateOwner() const { return ProjectObject->AppState->VisibilityStateOwner; }
	FBFVisibilityManager& Manager() const { return *VisibilityManager; }
	FBFLocalhubUpdateQueue& Queue() const { return *UpdateQueue; }

	// Runs the worker and game-thread tasks until none is left (tasks queued by tasks included).
	static void PumpGameThread();

	// The messages of the assertion reports so far, and forgets them.
	std::vector<std::string> TakeReports() { return Reports.Take(); }
	// Appends "possibly" and "settings" to Heard for each broadcast of the manager's two events,
	// until the object is destroyed.
	void RecordVisibilityEvents(std::vector<std::string>& Heard);

	FDateTime Now = FDateTime(2026, 1, 1);

private:
	FBFScopedFeatureFlags Flags;
	FBFRecordedReports Reports;
	UBFDataOwner* DataOwner = nullptr;
	UBFProjectData* ProjectObject = nullptr;
	std::shared_ptr<FBFVisibilityManager> VisibilityManager;
	std::shared_ptr<FBFLocalhubUpdateQueue> UpdateQueue;
};
