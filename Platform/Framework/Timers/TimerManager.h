// FTimerManager: the timers of a world, ticked once a frame with the frame's delta.
//
// - A timer set with a rate fires when the manager's time has passed its expiry: one rate after it
//   was set (or FirstDelay, when that is not negative). A timer set before the manager ticked in a
//   frame starts counting at that tick; one set later in the frame (or by a timer) counts from the
//   time of the last tick.
// - A looping timer then fires every rate; when a frame spans several periods it fires once per
//   period passed.
// - Setting a timer under a valid handle first clears the timer the handle names, so re-setting
//   replaces. A rate of zero or less clears the timer and invalidates the handle.
// - A next-tick timer fires at the next tick of the manager (never in the tick that set it).
// - A timer whose delegate is bound weakly to an object is dropped once the object is gone.
// - Clearing, pausing and setting timers from inside a timer's delegate is safe.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Framework/Timers/TimerHandle.h"

#include <vector>

using FTimerDelegate = TDelegate<void()>;

class FTimerManager
{
public:
	void Tick(float DeltaTime);

	void SetTimer(FTimerHandle& InOutHandle, FTimerDelegate Delegate, float Rate, bool bLoop, float FirstDelay = -1.0f);
	template <typename UserClass, typename MethodType>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* Object, MethodType Method, float Rate, bool bLoop = false,
		float FirstDelay = -1.0f)
	{
		SetTimer(InOutHandle, FTimerDelegate::CreateUObject(Object, Method), Rate, bLoop, FirstDelay);
	}

	FTimerHandle SetTimerForNextTick(FTimerDelegate Delegate);
	template <typename UserClass, typename MethodType>
	FTimerHandle SetTimerForNextTick(UserClass* Object, MethodType Method)
	{
		return SetTimerForNextTick(FTimerDelegate::CreateUObject(Object, Method));
	}

	// Stops the timer and invalidates the handle.
	void ClearTimer(FTimerHandle& InOutHandle);
	void ClearAllTimersForObject(const void* Object);

	void PauseTimer(FTimerHandle Handle);
	void UnPauseTimer(FTimerHandle Handle);

	bool TimerExists(FTimerHandle Handle) const;
	// Set and counting down (not paused).
	bool IsTimerActive(FTimerHandle Handle) const;
	bool IsTimerPaused(FTimerHandle Handle) const;
	// Set, and waiting for the manager's next tick to start counting.
	bool IsTimerPending(FTimerHandle Handle) const;
	float GetTimerRate(FTimerHandle Handle) const;
	// Seconds until it fires, or -1 without such a timer.
	float GetTimerRemaining(FTimerHandle Handle) const;
	float GetTimerElapsed(FTimerHandle Handle) const;

	double GetTime() const { return InternalTime; }
	int32 NumTimers() const { return Timers.Num(); }

private:
	enum class EStatus : uint8
	{
		// Waiting for the next tick: ExpireTime holds the time still to run.
		Pending,
		Active,
		Paused,
	};

	struct FTimerData
	{
		FTimerDelegate Delegate;
		float Rate = 0.0f;
		bool bLoop = false;
		EStatus Status = EStatus::Pending;
		double ExpireTime = 0.0;
		// Order of setting, so timers with the same expiry fire in the order they were set.
		uint64 Sequence = 0;
	};

	FTimerHandle AddTimer(FTimerData&& Data);
	bool LastTickedFrameMatches() const;
	FTimerData* Find(FTimerHandle Handle);
	const FTimerData* Find(FTimerHandle Handle) const;

	TMap<uint64, FTimerData> Timers;
	double InternalTime = 0.0;
	uint64 NextHandle = 1;
	uint64 NextSequence = 1;
	// The engine frame of the last tick: timers set later in that frame count from its time.
	uint64 LastTickedFrame = 0;
	bool bTickedThisFrame = false;
};
