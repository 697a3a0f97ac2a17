// Tick functions: work a world runs every frame in a tick group. The groups run in their order
// (TG_PrePhysics first); within a group, functions run in the order they were registered, each after
// its prerequisites (a function whose prerequisite sits in a later group moves to that group).
// Functions registered while a frame ticks start with the next frame. While the world is paused only
// functions with bTickEvenWhenPaused run. With a TickInterval, a function runs once the time since
// its last run reaches the interval, and is given that time.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <string>
#include <vector>

class UObject;
class UWorld;
class FTickTaskManager;

enum ETickingGroup : uint8
{
	TG_PrePhysics = 0,
	TG_StartPhysics = 1,
	TG_DuringPhysics = 2,
	TG_EndPhysics = 3,
	TG_PostPhysics = 4,
	TG_PostUpdateWork = 5,
	TG_LastDemotable = 6,
	TG_NewlySpawned = 7,
	TG_MAX = 8,
};

enum ELevelTick : uint8
{
	LEVELTICK_TimeOnly = 0,
	LEVELTICK_ViewportsOnly = 1,
	LEVELTICK_All = 2,
	LEVELTICK_PauseTick = 3,
};

class FTickFunction;

struct FTickPrerequisite
{
	TWeakObjectPtr<UObject> PrerequisiteObject;
	FTickFunction* PrerequisiteTickFunction = nullptr;

	// The prerequisite while its object lives.
	FTickFunction* Get() const { return PrerequisiteObject.IsValid() ? PrerequisiteTickFunction : nullptr; }
};

class FTickFunction
{
public:
	FTickFunction() = default;
	FTickFunction(const FTickFunction&) = delete;
	FTickFunction& operator=(const FTickFunction&) = delete;
	virtual ~FTickFunction();

	ETickingGroup TickGroup = TG_PrePhysics;
	bool bCanEverTick = false;
	bool bStartWithTickEnabled = true;
	bool bTickEvenWhenPaused = false;
	float TickInterval = 0.0f;

	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;
	virtual std::string DiagnosticMessage() const { return "TickFunction"; }

	void RegisterTickFunction(UWorld* World);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return Manager != nullptr; }

	void SetTickFunctionEnable(bool bInEnabled);
	bool IsTickFunctionEnabled() const { return bEnabled; }

	void AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	void RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
	const std::vector<FTickPrerequisite>& GetPrerequisites() const { return Prerequisites; }

private:
	friend class FTickTaskManager;

	FTickTaskManager* Manager = nullptr;
	bool bEnabled = true;
	// Until set, a function starts with bStartWithTickEnabled when it is registered.
	bool bEnabledSet = false;
	float TimeSinceLastTick = 0.0f;
	// Frame bookkeeping of the manager.
	uint64 LastFrameRun = 0;
	uint64 FrameQueued = 0;
	uint8 EffectiveGroup = TG_PrePhysics;
	std::vector<FTickPrerequisite> Prerequisites;
};

// The tick functions of one world.
class FTickTaskManager
{
public:
	~FTickTaskManager();

	void Add(FTickFunction* Function);
	void Remove(FTickFunction* Function);

	// Starts a frame: takes the registered, enabled functions that may run (all, or the pause-proof
	// ones) and places each in its group.
	void StartFrame(float DeltaSeconds, ELevelTick TickType, bool bPaused);
	// Runs the functions of one group.
	void RunTickGroup(ETickingGroup Group);
	void EndFrame();

	int32 NumRegistered() const;

private:
	void Run(FTickFunction* Function);
	uint8 ResolveGroup(FTickFunction* Function, int32 Depth);

	std::vector<FTickFunction*> Functions;
	std::vector<FTickFunction*> FrameFunctions;
	uint64 FrameNumber = 0;
	float FrameDelta = 0.0f;
	ELevelTick FrameTickType = LEVELTICK_All;
	bool bInFrame = false;
};
