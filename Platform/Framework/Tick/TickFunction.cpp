/*
 * Runs a world's tick functions group by group in three phases. StartFrame snapshots the runnable
 * functions and settles their groups, RunTickGroup then runs one group of that snapshot, and
 * EndFrame drops it and compacts the list. Functions and manager hold raw pointers to each other,
 * so each side's destructor unlinks the other. Frame number stamps tell which functions are queued
 * or have already run, so nothing needs resetting between frames.
 */
#include "Platform/Framework/Tick/TickFunction.h"

#include "Platform/Framework/World/World.h"

#include <algorithm>

FTickFunction::~FTickFunction()
{
	UnRegisterTickFunction();
}

void FTickFunction::RegisterTickFunction(UWorld* World)
{
	if (Manager == nullptr && World != nullptr)
	{
		// An enable or disable call made before registration wins over bStartWithTickEnabled.
		if (!bEnabledSet)
		{
			bEnabled = bStartWithTickEnabled;
		}
		World->GetTickManager().Add(this);
	}
}

void FTickFunction::UnRegisterTickFunction()
{
	if (Manager)
	{
		Manager->Remove(this);
	}
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	bEnabled = bInEnabled;
	bEnabledSet = true;
	if (!bEnabled)
	{
		// Time gathered towards the interval is dropped, so a function enabled again waits a full
		// interval.
		TimeSinceLastTick = 0.0f;
	}
}

void FTickFunction::AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	for (const FTickPrerequisite& Existing : Prerequisites)
	{
		if (Existing.PrerequisiteTickFunction == &TargetTickFunction)
		{
			return;
		}
	}
	Prerequisites.push_back(FTickPrerequisite{TargetObject, &TargetTickFunction});
}

void FTickFunction::RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
	(void)TargetObject;
	std::erase_if(Prerequisites, [&](const FTickPrerequisite& Existing) { return Existing.PrerequisiteTickFunction == &TargetTickFunction; });
}

FTickTaskManager::~FTickTaskManager()
{
	// Functions may outlive the manager; without this their destructors would call Remove on a
	// dead one.
	for (FTickFunction* Function : Functions)
	{
		if (Function)
		{
			Function->Manager = nullptr;
		}
	}
}

void FTickTaskManager::Add(FTickFunction* Function)
{
	Function->Manager = this;
	Function->TimeSinceLastTick = 0.0f;
	Functions.push_back(Function);
}

void FTickTaskManager::Remove(FTickFunction* Function)
{
	Function->Manager = nullptr;
	// Slots are cleared, not erased, so a frame in progress keeps its places.
	std::replace(Functions.begin(), Functions.end(), Function, static_cast<FTickFunction*>(nullptr));
	std::replace(FrameFunctions.begin(), FrameFunctions.end(), Function, static_cast<FTickFunction*>(nullptr));
	if (!bInFrame)
	{
		std::erase(Functions, nullptr);
	}
}

int32 FTickTaskManager::NumRegistered() const
{
	return static_cast<int32>(std::count_if(Functions.begin(), Functions.end(), [](const FTickFunction* Function) { return Function; }));
}

uint8 FTickTaskManager::ResolveGroup(FTickFunction* Function, int32 Depth)
{
	uint8 Group = Function->TickGroup;
	// Prerequisite chains are short; the depth bound stops cycles.
	if (Depth < 16)
	{
		for (const FTickPrerequisite& Prerequisite : Function->Prerequisites)
		{
			FTickFunction* Before = Prerequisite.Get();
			// A prerequisite counts only if it is registered here and queued this frame, so a
			// disabled or paused one holds nothing back.
			if (Before && Before->Manager == this && Before->FrameQueued == FrameNumber)
			{
				// Groups only move later: a function in group 0 with a prerequisite in group 4
				// runs in group 4.
				Group = std::max(Group, ResolveGroup(Before, Depth + 1));
			}
		}
	}
	return Group;
}

void FTickTaskManager::StartFrame(float DeltaSeconds, ELevelTick TickType, bool bPaused)
{
	++FrameNumber;
	FrameDelta = DeltaSeconds;
	FrameTickType = bPaused ? LEVELTICK_PauseTick : TickType;
	bInFrame = true;
	FrameFunctions.clear();
	for (FTickFunction* Function : Functions)
	{
		if (Function && Function->bEnabled && (!bPaused || Function->bTickEvenWhenPaused))
		{
			Function->FrameQueued = FrameNumber;
			FrameFunctions.push_back(Function);
		}
	}
	// This needs its own pass, since ResolveGroup reads the queued stamps of functions that may
	// stand later in the list.
	for (FTickFunction* Function : FrameFunctions)
	{
		Function->EffectiveGroup = ResolveGroup(Function, 0);
	}
}

void FTickTaskManager::Run(FTickFunction* Function)
{
	if (Function->LastFrameRun == FrameNumber)
	{
		return;
	}
	// Stamped before the prerequisites run, so a cycle ends at the check above instead of
	// recursing forever.
	Function->LastFrameRun = FrameNumber;
	for (const FTickPrerequisite& Prerequisite : Function->Prerequisites)
	{
		FTickFunction* Before = Prerequisite.Get();
		if (Before && Before->Manager == this && Before->FrameQueued == FrameNumber && Before->EffectiveGroup == Function->EffectiveGroup)
		{
			Run(Before);
		}
	}
	// A prerequisite's tick may have unregistered this function.
	if (Function->Manager != this)
	{
		return;
	}
	float Delta = FrameDelta;
	if (Function->TickInterval > 0.0f)
	{
		Function->TimeSinceLastTick += FrameDelta;
		if (Function->TimeSinceLastTick < Function->TickInterval)
		{
			return;
		}
		// With an interval of 0.5 and frames of 0.2, the sum passes through 0.2 and 0.4 and the
		// function runs at 0.6, is given 0.6, and restarts from zero without carrying the extra
		// 0.1.
		Delta = Function->TimeSinceLastTick;
		Function->TimeSinceLastTick = 0.0f;
	}
	Function->ExecuteTick(Delta, FrameTickType);
}

void FTickTaskManager::RunTickGroup(ETickingGroup Group)
{
	// Indexing, not iterators: a tick may unregister functions (their slots turn null).
	for (std::size_t Index = 0; Index < FrameFunctions.size(); ++Index)
	{
		FTickFunction* Function = FrameFunctions[Index];
		if (Function && Function->EffectiveGroup == Group)
		{
			Run(Function);
		}
	}
}

void FTickTaskManager::EndFrame()
{
	bInFrame = false;
	FrameFunctions.clear();
	std::erase(Functions, nullptr);
}
