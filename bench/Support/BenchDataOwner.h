// For benchmarks: the process's one data owner, started as the application starts it, with a
// current project. Its services start only once per process, so all the benchmarks of one
// executable share it. Made on first use, on the thread that becomes the game thread, and kept to
// the end of the process.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"

struct FBenchDataOwner
{
	UBFDataOwner* Owner = nullptr;
	UBFProjectData* Project = nullptr;
};

inline FBenchDataOwner& GetBenchDataOwner()
{
	static FBenchDataOwner* const Made = [] {
		MarkCurrentThreadAsGameThread();
		auto* Bench = new FBenchDataOwner();
		Bench->Owner = NewObject<UBFDataOwner>();
		Bench->Owner->AddToRoot();
		Bench->Owner->InitializeComponent();
		Bench->Project = NewObject<UBFProjectData>(Bench->Owner);
		Bench->Owner->ProjectData = Bench->Project;
		return Bench;
	}();
	return *Made;
}
