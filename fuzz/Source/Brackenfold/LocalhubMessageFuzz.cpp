// Arbitrary bytes as the page's typed message to the local hub of a small project: nothing may
// crash or stop, whatever the handlers do with it.
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Plugins/UELocalWebUI/Source/UELocalWebUI/LocalWebBrowserWidget.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

#include <cstdint>
#include <string_view>

namespace
{
FBFLocalhubController* MakeLocalhub()
{
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, nullptr);
	World->AddToRoot();
	ABFPlayerControllerV2* Controller = World->SpawnActor<ABFPlayerControllerV2>();
	World->AddController(Controller);
	World->BeginPlay();
	UBFDataOwner* Owner = Controller->ProjectDataOwner;
	Owner->ProjectData = NewObject<UBFProjectData>(Owner);
	Owner->ProjectData->Library = NewObject<UBFLibraryData>(Owner->ProjectData);
	Owner->ProjectData->AppState = NewObject<UBFAppState>(Owner->ProjectData);
	FBFSmallProject::Build(Owner->ProjectData);

	ULocalWebBrowserWidget* Browser = NewObject<ULocalWebBrowserWidget>(World);
	Browser->AddToRoot();
	UBFMainScreenUI* Screen = NewObject<UBFMainScreenUI>(World);
	Screen->AddToRoot();
	Screen->BindToBrowser(Browser);
	Screen->BindControllerDataEvents();
	return static_cast<FBFLocalhubController*>(Screen->LocalhubController->Controller.get());
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static FBFLocalhubController* Localhub = MakeLocalhub();
	Localhub->HandleMessage(std::string_view(reinterpret_cast<const char*>(Data), Size));
	// The page pulls, so the queue does not grow from one input to the next.
	Localhub->FlushCommandQueue();
	return 0;
}
