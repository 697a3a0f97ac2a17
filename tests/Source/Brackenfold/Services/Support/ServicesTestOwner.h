// The setting of the data-service tests: a rooted player controller whose data owner has a project
// whose app state holds a visibility state owner, the visibility manager and the local hub queue
// that the data owner installed, feature flags as given, and a recording crash reporter for the
// assertion reports.
#pragma once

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

class ABFPlayerControllerV2;
class UBFFocusManager;

class FBFServicesTestOwner
{
public:
	explicit FBFServicesTestOwner(std::string_view FeatureFlags = {});
	~FBFServicesTestOwner();

	FBFServicesTestOwner(const FBFServicesTestOwner&) = delete;
	FBFServicesTestOwner& operator=(const FBFServicesTestOwner&) = delete;

	UBFDataOwner* Owner() const { return DataOwner; }
	ABFPlayerControllerV2* PlayerController() const { return Controller; }
	// The tools manager's, beside the data owner on the player controller.
	UBFFocusManager* FocusManager() const;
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

private:
	FBFScopedFeatureFlags Flags;
	FBFRecordedReports Reports;
	ABFPlayerControllerV2* Controller = nullptr;
	UBFDataOwner* DataOwner = nullptr;
	UBFProjectData* ProjectObject = nullptr;
	std::shared_ptr<FBFVisibilityManager> VisibilityManager;
	std::shared_ptr<FBFLocalhubUpdateQueue> UpdateQueue;
};
