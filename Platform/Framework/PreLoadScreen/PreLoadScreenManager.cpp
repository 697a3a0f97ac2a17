/*
 * Holds the single pre-load screen manager and plays a registered screen by ticking it in a
 * blocking loop. Screens must be registered before playing, and finishing one cleans up and drops
 * all of them.
 */
#include "Platform/Framework/PreLoadScreen/PreLoadScreenManager.h"

#include "Platform/Framework/Engine/Engine.h"

#include <algorithm>

namespace
{
std::unique_ptr<FPreLoadScreenManager>& GetManagerSlot()
{
	static std::unique_ptr<FPreLoadScreenManager> Manager;
	return Manager;
}
}

FPreLoadScreenManager* FPreLoadScreenManager::Get()
{
	return GetManagerSlot().get();
}

void FPreLoadScreenManager::Create(std::shared_ptr<SWindow> MainWindow)
{
	// Replaces and destroys a manager that already exists.
	GetManagerSlot() = std::make_unique<FPreLoadScreenManager>(std::move(MainWindow));
}

void FPreLoadScreenManager::Destroy()
{
	GetManagerSlot().reset();
}

FPreLoadScreenManager::FPreLoadScreenManager(std::shared_ptr<SWindow> InMainWindow)
	: MainWindow(std::move(InMainWindow))
{
}

void FPreLoadScreenManager::RegisterPreLoadScreen(std::shared_ptr<IPreLoadScreen> Screen)
{
	if (Screen != nullptr)
	{
		Screens.push_back(std::move(Screen));
	}
}

bool FPreLoadScreenManager::PlayFirstPreLoadScreen(EPreLoadScreenTypes Type, int32 MaxTicks)
{
	const auto Found = std::find_if(Screens.begin(), Screens.end(),
		[Type](const std::shared_ptr<IPreLoadScreen>& Screen) { return Screen->GetPreLoadScreenType() == Type; });
	if (Found == Screens.end())
	{
		// Without a screen of this type nothing is cleaned up, and the registered screens stay.
		return false;
	}
	// Holds a shared pointer, since registering a screen during a tick could invalidate the
	// iterator.
	const std::shared_ptr<IPreLoadScreen> Screen = *Found;
	Screen->OnPlay(MainWindow);
	// The tick limit and an exit request also end the loop, and the result is still true.
	for (int32 Ticks = 0; !Screen->IsDone() && Ticks < MaxTicks && !IsEngineExitRequested(); ++Ticks)
	{
		Screen->Tick(GEngine != nullptr ? GEngine->GetDeltaSeconds() : 0.0f);
	}
	CleanUpResources();
	return true;
}

void FPreLoadScreenManager::CleanUpResources()
{
	for (const std::shared_ptr<IPreLoadScreen>& Screen : Screens)
	{
		Screen->CleanUp();
	}
	Screens.clear();
	// Listeners are told after the list is emptied.
	OnPreLoadScreenManagerCleanUp.Broadcast();
}
