#include "Platform/Framework/Engine/EngineLoop.h"

#include "Platform/Framework/Desktop/Window.h"
#include "Platform/Framework/Engine/CoreGlobals.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/Engine/GameRenderer.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/GameFramework/GameModeBase.h"
#include "Platform/Framework/Tick/Ticker.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"

namespace
{
constexpr int32 MaxExitDrainRounds = 16;
}

FEngineLoop::FEngineLoop() = default;

FEngineLoop::~FEngineLoop()
{
	if (bInitialized)
	{
		Exit();
	}
}

bool FEngineLoop::Init(const FEngineLoopSettings& InSettings)
{
	if (!BF_ENSURE_MSGF(!bInitialized && GEngine == nullptr, "Only one engine loop runs at a time"))
	{
		return false;
	}
	Settings = InSettings;
	if (Settings.Clock == nullptr)
	{
		OwnedClock = std::make_unique<FRealEngineClock>();
		Clock = OwnedClock.get();
	}
	else
	{
		Clock = Settings.Clock;
	}
	if (Settings.TargetFrameRate <= 0.0f)
	{
		Settings.TargetFrameRate = 60.0f;
	}
	ClearEngineExitRequest();
	MarkCurrentThreadAsGameThread();

	Engine = NewObject<UEngine>(nullptr, "GameEngine");
	Engine->AddToRoot();
	Engine->SetFrameTicker([this](float DeltaSeconds) { TickFrame(DeltaSeconds); });
	GEngine = Engine;

	UClass* InstanceClass = Settings.GameInstanceClass ? Settings.GameInstanceClass : UGameInstance::StaticClass();
	UGameInstance* GameInstance = NewObject<UGameInstance>(Engine, InstanceClass, "GameInstance");
	if (GameInstance == nullptr)
	{
		Engine->RemoveFromRoot();
		GEngine = nullptr;
		Engine = nullptr;
		return false;
	}
	if (Settings.GameModeClass)
	{
		GameInstance->GameModeClass = Settings.GameModeClass;
	}
	Engine->GameInstance = GameInstance;

	UClass* ViewportClass = Settings.ViewportClientClass ? Settings.ViewportClientClass : UGameViewportClient::StaticClass();
	UGameViewportClient* Viewport = NewObject<UGameViewportClient>(Engine, ViewportClass, "GameViewportClient");
	Engine->GameViewport = Viewport;

	GameInstance->Init();
	GameInstance->InitializeStandalone();
	MainWindow = std::make_shared<SWindow>();
	if (Viewport)
	{
		Viewport->Init(GameInstance);
		Viewport->SetWindow(MainWindow);
	}
	GameInstance->StartGameInstance();

	LastFrameTime = Clock->GetSeconds();
	bInitialized = true;
	return true;
}

void FEngineLoop::Tick()
{
	if (!bInitialized)
	{
		return;
	}
	const float MaxRate = Engine->GetMaxTickRate(Settings.TargetFrameRate);
	Clock->WaitUntil(LastFrameTime + 1.0 / static_cast<double>(MaxRate));
	const double Now = Clock->GetSeconds();
	LastDeltaSeconds = static_cast<float>(Now - LastFrameTime);
	LastFrameTime = Now;
	TickFrame(LastDeltaSeconds);
}

void FEngineLoop::TickFrame(float DeltaSeconds)
{
	++FrameCount;
	++GFrameCounter;
	Engine->SetDeltaSeconds(DeltaSeconds);

	ProcessGameThreadTasks();
	if (UWorld* World = GetWorld())
	{
		World->Tick(LEVELTICK_All, DeltaSeconds);
	}
	FTSTicker::GetCoreTicker().Tick(DeltaSeconds);
	if (UGameViewportClient* Viewport = GetViewportClient())
	{
		Viewport->Tick(DeltaSeconds);
		Viewport->Draw(Viewport->GetGameViewport());
		if (IGameRenderer* Renderer = IGameRenderer::Get())
		{
			Renderer->RenderViewport(*Viewport);
		}
	}
	if (Settings.bCollectGarbageEveryFrame)
	{
		CollectGarbage();
	}
}

int32 FEngineLoop::Run(int32 MaxFrames)
{
	int32 Frames = 0;
	while (bInitialized && !IsExitRequested() && (MaxFrames < 0 || Frames < MaxFrames))
	{
		Tick();
		++Frames;
	}
	return Frames;
}

void FEngineLoop::Exit()
{
	if (!bInitialized)
	{
		return;
	}
	bInitialized = false;
	// Work in flight (runs that hop between the workers and the game thread) ends while the world
	// and the services it reports to still stand; a hop may hand on to the next, a few times.
	for (int32 Round = 0; Round < MaxExitDrainRounds; ++Round)
	{
		WaitForBackgroundTasks();
		if (ProcessGameThreadTasks() == 0)
		{
			break;
		}
	}
	UGameInstance* GameInstance = GetGameInstance();
	if (UWorld* World = GetWorld(); World && World->HasBegunPlay())
	{
		World->EndPlay(EEndPlayReason::Quit);
	}
	if (GameInstance)
	{
		GameInstance->Shutdown();
		GameInstance->CleanupGameWorld();
	}
	// Work still queued on the workers (freeing old working data, mesh runs) finishes before the
	// engine goes, and what it handed back to the game thread runs here.
	WaitForBackgroundTasks();
	ProcessGameThreadTasks();
	Engine->GameInstance = nullptr;
	Engine->GameViewport = nullptr;
	MainWindow = nullptr;
	Engine->RemoveFromRoot();
	Engine->MarkAsGarbage();
	GEngine = nullptr;
	Engine = nullptr;
	CollectGarbage();
}

void FEngineLoop::RequestExit(std::string_view Reason)
{
	RequestEngineExit(Reason);
}

bool FEngineLoop::IsExitRequested() const
{
	return IsEngineExitRequested();
}

UGameInstance* FEngineLoop::GetGameInstance() const
{
	return Engine ? Engine->GameInstance.Get() : nullptr;
}

UWorld* FEngineLoop::GetWorld() const
{
	const UGameInstance* GameInstance = GetGameInstance();
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}

UGameViewportClient* FEngineLoop::GetViewportClient() const
{
	return Engine ? Engine->GameViewport.Get() : nullptr;
}
