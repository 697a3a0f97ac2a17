#include "tests/Source/Brackenfold/Services/Support/ServicesTestOwner.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

namespace
{
// The service already installed for the data owner when it installs its own, else a new one.
template <typename T, typename... ArgTypes>
std::shared_ptr<T> PinOrInstall(ArgTypes&&... Args)
{
	if (std::shared_ptr<T> Installed = BFInitializedSingleton<T>::Pin())
	{
		return Installed;
	}
	auto Service = std::make_shared<T>(std::forward<ArgTypes>(Args)...);
	BFInitializedSingleton<T>::Initialize(Service);
	return Service;
}
}

FBFServicesTestOwner::FBFServicesTestOwner(std::string_view FeatureFlags)
	: Flags(FeatureFlags)
{
	DataOwner = NewObject<UBFDataOwner>();
	DataOwner->AddToRoot();
	DataOwner->InitializeComponent();
	ProjectObject = NewObject<UBFProjectData>(DataOwner);
	ProjectObject->AppState = NewObject<UBFAppState>(ProjectObject);
	ProjectObject->AppState->VisibilityStateOwner = NewObject<UBFVisibilityStateOwner>(ProjectObject->AppState);
	ProjectObject->RegisterCreatedObject(ProjectObject->AppState->VisibilityStateOwner);
	DataOwner->ProjectData = ProjectObject;
	VisibilityManager = PinOrInstall<FBFVisibilityManager>(DataOwner);
	UpdateQueue = PinOrInstall<FBFLocalhubUpdateQueue>([this] { return Now; });
}

FBFServicesTestOwner::~FBFServicesTestOwner()
{
	PumpGameThread();
	// Lets the shared services go, so that the next data owner can install its own.
	DataOwner->UninitializeComponent();
	DataOwner->RemoveFromRoot();
}

void FBFServicesTestOwner::PumpGameThread()
{
	for (;;)
	{
		WaitForBackgroundTasks();
		if (!HasPendingGameThreadTasks())
		{
			return;
		}
		ProcessGameThreadTasks();
	}
}

void FBFServicesTestOwner::RecordVisibilityEvents(std::vector<std::string>& Heard)
{
	VisibilityManager->OnVisibilityPossiblyChanged.AddLambda([&Heard] { Heard.push_back("possibly"); });
	VisibilityManager->OnVisibilitySettingsChanged.AddLambda([&Heard] { Heard.push_back("settings"); });
}
