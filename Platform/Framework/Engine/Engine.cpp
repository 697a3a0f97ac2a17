#include "Platform/Framework/Engine/Engine.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Object/Reflection/Registration.h"

#include <atomic>

IMPLEMENT_CLASS(UEngine, "/Script/Engine")
{
	Class.Flags(CLASS_Config | CLASS_Transient).Config("Engine");
	Class.Property("GameInstance", &ThisClass::GameInstance, CPF_Transient);
	Class.Property("GameViewport", &ThisClass::GameViewport, CPF_Transient);
	Class.Property("bSmoothFrameRate", &ThisClass::bSmoothFrameRate, CPF_Config);
	Class.Property("SmoothedFrameRateLower", &ThisClass::SmoothedFrameRateLower, CPF_Config);
	Class.Property("SmoothedFrameRateUpper", &ThisClass::SmoothedFrameRateUpper, CPF_Config);
	Class.Property("MaxFPS", &ThisClass::MaxFPS, CPF_Config);
}

UEngine* GEngine = nullptr;

namespace
{
	std::atomic<bool> GIsRequestingExit = false;

	std::string& ExitReason()
	{
		static std::string* Reason = new std::string();
		return *Reason;
	}
}

void UEngine::Tick(float InDeltaSeconds, bool bIdleMode)
{
	(void)bIdleMode;
	if (FrameTicker)
	{
		FrameTicker(InDeltaSeconds);
	}
}

float UEngine::GetMaxTickRate(float TargetFrameRate) const
{
	if (MaxFPS > 0.0f)
	{
		return MaxFPS;
	}
	if (bSmoothFrameRate && SmoothedFrameRateUpper > 0.0f)
	{
		return SmoothedFrameRateUpper;
	}
	return TargetFrameRate;
}

bool UEngine::Exec(UWorld* World, std::string_view Command)
{
	(void)World;
	const std::string Trimmed = FStringUtils::TrimStartAndEnd(Command);
	if (Trimmed.empty())
	{
		return false;
	}
	if (FStringUtils::Equals(Trimmed, "exit", ESearchCase::IgnoreCase) || FStringUtils::Equals(Trimmed, "quit", ESearchCase::IgnoreCase))
	{
		RequestExit(Trimmed);
		return true;
	}
	const std::size_t Space = Trimmed.find(' ');
	const std::string Name = Trimmed.substr(0, Space);
	if (IConsoleManager::Get().FindConsoleVariable(Name) && IConsoleManager::Get().ProcessUserConsoleInput(Trimmed))
	{
		return true;
	}
	UnhandledCommands.push_back(Trimmed);
	return false;
}

void UEngine::RequestExit(std::string_view Reason)
{
	RequestEngineExit(Reason);
}

bool UEngine::IsExitRequested() const
{
	return IsEngineExitRequested();
}

void RequestEngineExit(std::string_view Reason)
{
	if (!GIsRequestingExit.exchange(true))
	{
		ExitReason().assign(Reason);
	}
}

bool IsEngineExitRequested()
{
	return GIsRequestingExit;
}

const std::string& GetEngineExitReason()
{
	return ExitReason();
}

void ClearEngineExitRequest()
{
	GIsRequestingExit = false;
	ExitReason().clear();
}
