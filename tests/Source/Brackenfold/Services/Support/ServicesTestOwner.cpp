/*
 * Builds the object tree the data-service tests run against and takes it down again. The data
 * owner is initialized before the project is made and before the two shared services are pinned,
 * since it installs them. The destructor goes the other way: it drains the tasks, uninitializes
 * the data owner and then unroots the controller.
 */
#include "tests/Source/Brackenfold/Services/Support/ServicesTestOwner.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

FBFServicesTestOwner::FBFServicesTestOwner(std::string_view FeatureFlags)
	: Flags(FeatureFlags)
{
	Controller = NewObject<ABFPlayerControllerV2>();
	// Rooting keeps the controller, and what it refers to, from being garbage collected during a
	// test.
	Controller->AddToRoot();
	DataOwner = Controller->ProjectDataOwner;
	DataOwner->InitializeComponent();
	ProjectObject = NewObject<UBFProjectData>(DataOwner);
	ProjectObject->AppState = NewObject<UBFAppState>(ProjectObject);
	ProjectObject->AppState->VisibilityStateOwner = NewObject<UBFVisibilityStateOwner>(ProjectObject->AppState);
	ProjectObject->RegisterCreatedObject(ProjectObject->AppState->VisibilityStateOwner);
	// A project always holds a design option, where its focus chain starts.
	UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(ProjectObject);
	ProjectObject->RegisterCreatedObject(Option);
	ProjectObject->DesignOptions.emplace_back(Option);
	DataOwner->ProjectData = ProjectObject;
	VisibilityManager = BFInitializedSingleton<FBFVisibilityManager>::Pin();
	UpdateQueue = BFInitializedSingleton<FBFLocalhubUpdateQueue>::Pin();
}

FBFServicesTestOwner::~FBFServicesTestOwner()
{
	// Tasks still waiting may use the data owner, so they run while it is initialized.
	PumpGameThread();
	// Lets the shared services go, so that the next data owner can install its own.
	DataOwner->UninitializeComponent();
	Controller->RemoveFromRoot();
}

void FBFServicesTestOwner::PumpGameThread()
{
	for (;;)
	{
		// A task of either kind may queue one of the other, so the background tasks are awaited
		// again after each round on the game thread.
		WaitForBackgroundTasks();
		if (!HasPendingGameThreadTasks())
		{
			return;
		}
		ProcessGameThreadTasks();
	}
}

UBFFocusManager* FBFServicesTestOwner::FocusManager() const
{
	return Controller->ToolsManager->FocusManager;
}

void FBFServicesTestOwner::RecordVisibilityEvents(std::vector<std::string>& Heard)
{
	// Both handlers keep a reference to Heard and are not removed here, so the vector has to
	// outlive this object.
	VisibilityManager->OnVisibilityPossiblyChanged.AddLambda([&Heard] { Heard.push_back("possibly"); });
	VisibilityManager->OnVisibilitySettingsChanged.AddLambda([&Heard] { Heard.push_back("settings"); });
}
