// The setting of the data-service tests: a rooted data owner with a project whose app state holds
// a visibility state owner, the visibility manager and the local hub queue installed for the data
// owner (the queue on a clock the test moves), feature flags as given, and a recording crash
// reporter for the assertion reports.
#pragma once

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFVisibilityStateOwner.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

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
	std::vector<std::string> TakeReports();

	FDateTime Now = FDateTime(2026, 1, 1);

private:
	FBFScopedFeatureFlags Flags;
	FRecordingCrashReporter CrashReporter;
	TScopedDesktopService<ICrashReporter> CrashReporterScope{CrashReporter};
	UBFDataOwner* DataOwner = nullptr;
	UBFProjectData* ProjectObject = nullptr;
	std::shared_ptr<FBFVisibilityManager> VisibilityManager;
	std::shared_ptr<FBFLocalhubUpdateQueue> UpdateQueue;
	std::size_t NumReportsTaken = 0;
};
