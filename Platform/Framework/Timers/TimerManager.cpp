/*
 * Measures timers against a clock that Tick advances, and fires the due ones in order of expiry.
 * ExpireTime has two meanings: a point on that clock for active timers, and the time still to run
 * for pending and paused ones, so each change of status must convert it or leave it accordingly. A
 * timer set or resumed after the manager has ticked in the current engine frame is active at once;
 * otherwise it is pending until the end of the next Tick.
 */
#include "Platform/Framework/Timers/TimerManager.h"

#include "Platform/Framework/Engine/CoreGlobals.h"

#include <cmath>

FTimerHandle FTimerManager::AddTimer(FTimerData&& Data)
{
	Data.Sequence = NextSequence++;
	// Handles count up from 1, which leaves 0 to mean invalid.
	const uint64 Handle = NextHandle++;
	Timers.Add(Handle, std::move(Data));
	return FTimerHandle(Handle);
}

FTimerManager::FTimerData* FTimerManager::Find(FTimerHandle Handle)
{
	return Handle.IsValid() ? Timers.Find(Handle.Handle) : nullptr;
}

const FTimerManager::FTimerData* FTimerManager::Find(FTimerHandle Handle) const
{
	return Handle.IsValid() ? Timers.Find(Handle.Handle) : nullptr;
}

void FTimerManager::SetTimer(FTimerHandle& InOutHandle, FTimerDelegate Delegate, float Rate, bool bLoop, float FirstDelay)
{
	// Clearing comes before the checks, so a rejected rate or unbound delegate still stops the old
	// timer and leaves the handle invalid.
	ClearTimer(InOutHandle);
	if (Rate <= 0.0f || !Delegate.IsBound())
	{
		return;
	}
	FTimerData Data;
	Data.Delegate = std::move(Delegate);
	Data.Rate = Rate;
	Data.bLoop = bLoop;
	// A first delay of zero is honoured; only a negative one falls back to the rate.
	const double FirstTime = FirstDelay >= 0.0f ? FirstDelay : Rate;
	if (LastTickedFrameMatches())
	{
		Data.Status = EStatus::Active;
		Data.ExpireTime = InternalTime + FirstTime;
	}
	else
	{
		Data.Status = EStatus::Pending;
		Data.ExpireTime = FirstTime;
	}
	InOutHandle = AddTimer(std::move(Data));
}

FTimerHandle FTimerManager::SetTimerForNextTick(FTimerDelegate Delegate)
{
	if (!Delegate.IsBound())
	{
		return FTimerHandle();
	}
	FTimerData Data;
	Data.Delegate = std::move(Delegate);
	Data.Status = EStatus::Active;
	// Tick compares strictly, so an expiry equal to the current time is not due until the clock
	// moves on.
	Data.ExpireTime = InternalTime;
	return AddTimer(std::move(Data));
}

void FTimerManager::ClearTimer(FTimerHandle& InOutHandle)
{
	if (InOutHandle.IsValid())
	{
		Timers.Remove(InOutHandle.Handle);
	}
	InOutHandle.Invalidate();
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	for (auto It = Timers.CreateIterator(); It; ++It)
	{
		if (It->Value.Delegate.IsBoundToObject(Object))
		{
			It.RemoveCurrent();
		}
	}
}

void FTimerManager::PauseTimer(FTimerHandle Handle)
{
	FTimerData* Timer = Find(Handle);
	if (Timer == nullptr || Timer->Status == EStatus::Paused)
	{
		return;
	}
	// Paused timers keep the time still to run in ExpireTime, as pending ones do.
	if (Timer->Status == EStatus::Active)
	{
		// An expiry of 12.0 paused at 10.5 leaves 1.5; resumed at 20.0 it becomes 21.5.
		Timer->ExpireTime = Timer->ExpireTime - InternalTime;
	}
	Timer->Status = EStatus::Paused;
}

void FTimerManager::UnPauseTimer(FTimerHandle Handle)
{
	FTimerData* Timer = Find(Handle);
	if (Timer == nullptr || Timer->Status != EStatus::Paused)
	{
		return;
	}
	if (LastTickedFrameMatches())
	{
		Timer->Status = EStatus::Active;
		Timer->ExpireTime = InternalTime + Timer->ExpireTime;
	}
	else
	{
		// ExpireTime already holds the time left, which is what a pending timer needs.
		Timer->Status = EStatus::Pending;
	}
}

bool FTimerManager::TimerExists(FTimerHandle Handle) const
{
	return Find(Handle) != nullptr;
}

bool FTimerManager::IsTimerActive(FTimerHandle Handle) const
{
	const FTimerData* Timer = Find(Handle);
	// Pending timers count as active here, unlike in the status of that name.
	return Timer && Timer->Status != EStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle Handle) const
{
	const FTimerData* Timer = Find(Handle);
	return Timer && Timer->Status == EStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle Handle) const
{
	const FTimerData* Timer = Find(Handle);
	return Timer && Timer->Status == EStatus::Pending;
}

float FTimerManager::GetTimerRate(FTimerHandle Handle) const
{
	const FTimerData* Timer = Find(Handle);
	return Timer ? Timer->Rate : -1.0f;
}

float FTimerManager::GetTimerRemaining(FTimerHandle Handle) const
{
	const FTimerData* Timer = Find(Handle);
	if (Timer == nullptr)
	{
		return -1.0f;
	}
	return static_cast<float>(Timer->Status == EStatus::Active ? Timer->ExpireTime - InternalTime : Timer->ExpireTime);
}

float FTimerManager::GetTimerElapsed(FTimerHandle Handle) const
{
	const FTimerData* Timer = Find(Handle);
	return Timer ? Timer->Rate - GetTimerRemaining(Handle) : -1.0f;
}

bool FTimerManager::LastTickedFrameMatches() const
{
	// The flag covers the time before the first tick, when LastTickedFrame is still 0 and could
	// equal the frame counter.
	return bTickedThisFrame && LastTickedFrame == GFrameCounter;
}

void FTimerManager::Tick(float DeltaTime)
{
	InternalTime += DeltaTime;
	LastTickedFrame = GFrameCounter;
	bTickedThisFrame = true;

	// The whole map is searched again after each timer fires, since a delegate may add, clear or
	// pause timers.
	for (;;)
	{
		// The due timer with the earliest expiry (then the earliest set).
		uint64 DueHandle = 0;
		const FTimerData* Due = nullptr;
		for (const auto& Pair : Timers)
		{
			const FTimerData& Timer = Pair.Value;
			if (Timer.Status == EStatus::Active && InternalTime > Timer.ExpireTime
				&& (Due == nullptr || Timer.ExpireTime < Due->ExpireTime
					|| (Timer.ExpireTime == Due->ExpireTime && Timer.Sequence < Due->Sequence)))
			{
				Due = &Timer;
				DueHandle = Pair.Key;
			}
		}
		if (Due == nullptr)
		{
			break;
		}
		FTimerData& Timer = *Timers.Find(DueHandle);
		if (!Timer.Delegate.IsBound())
		{
			Timers.Remove(DueHandle);
			continue;
		}
		// Copied because the entry may be removed, below or by the delegate itself, before the
		// calls are done.
		const FTimerDelegate Delegate = Timer.Delegate;
		const uint64 Sequence = Timer.Sequence;
		int32 CallCount = 1;
		if (Timer.bLoop)
		{
			// With a rate of 0.5, an expiry of 1.0 and the clock at 2.2, trunc(2.4) + 1 gives 3
			// calls, and the next expiry is 2.5.
			CallCount = static_cast<int32>(std::trunc((InternalTime - Timer.ExpireTime) / Timer.Rate)) + 1;
			Timer.ExpireTime += CallCount * static_cast<double>(Timer.Rate);
		}
		else
		{
			// Removed before the call, so the delegate already finds its own one-shot timer gone.
			Timers.Remove(DueHandle);
		}
		for (int32 Call = 0; Call < CallCount; ++Call)
		{
			Delegate.ExecuteIfBound();
			// Cleared or replaced by its own call: stop.
			const FTimerData* After = Timers.Find(DueHandle);
			// Pausing also ends the run of calls; those left are not made up later, as the expiry
			// has already moved past them.
			if (After == nullptr || After->Sequence != Sequence || After->Status != EStatus::Active)
			{
				break;
			}
		}
	}

	// Pending timers start only after the firing loop, so this frame's delta does not count
	// against them: 2.0 left at clock 5.0 expires at 7.0.
	for (auto& Pair : Timers)
	{
		if (Pair.Value.Status == EStatus::Pending)
		{
			Pair.Value.Status = EStatus::Active;
			Pair.Value.ExpireTime = InternalTime + Pair.Value.ExpireTime;
		}
	}
}
