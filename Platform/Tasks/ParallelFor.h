// Runs a body once per index on oneTBB workers and returns when every index has run; the calling
// thread takes part. Nested loops are fine. Under bf.Debug.RunParallelForInSequence, or with
// ForceSingleThread, the indices run in order on the calling thread instead.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <type_traits>

enum class EParallelForFlags : uint32
{
	None = 0,
	ForceSingleThread = 1,
	// Bodies of very different cost; the loop always balances, so this only documents the caller's intent.
	Unbalanced = 2,
	// Accepted; the loop runs at the caller's priority.
	BackgroundPriority = 4,
};

constexpr EParallelForFlags operator|(EParallelForFlags A, EParallelForFlags B)
{
	return static_cast<EParallelForFlags>(static_cast<uint32>(A) | static_cast<uint32>(B));
}

constexpr bool EnumHasAnyFlags(EParallelForFlags Flags, EParallelForFlags Contains)
{
	return (static_cast<uint32>(Flags) & static_cast<uint32>(Contains)) != 0;
}

// A borrowed body: valid for the duration of one loop.
struct FParallelForBody
{
	void* Context;
	void (*Invoke)(void* Context, int32 Index);
};

void ParallelForInternal(int32 Num, int32 MinBatchSize, FParallelForBody Body, EParallelForFlags Flags);

template <typename BodyType>
FParallelForBody MakeParallelForBody(BodyType& Body)
{
	return FParallelForBody{const_cast<void*>(static_cast<const void*>(&Body)), [](void* Context, int32 Index) { (*static_cast<BodyType*>(Context))(Index); }};
}

template <typename BodyType>
void ParallelFor(int32 Num, BodyType&& Body, EParallelForFlags Flags = EParallelForFlags::None)
{
	ParallelForInternal(Num, 1, MakeParallelForBody(Body), Flags);
}

template <typename BodyType>
void ParallelFor(int32 Num, BodyType&& Body, bool bForceSingleThread)
{
	ParallelForInternal(Num, 1, MakeParallelForBody(Body), bForceSingleThread ? EParallelForFlags::ForceSingleThread : EParallelForFlags::None);
}

// DebugName names the loop for profiling ("ParallelFor Task"); MinBatchSize indices run together.
template <typename BodyType>
void ParallelFor(const char* DebugName, int32 Num, int32 MinBatchSize, BodyType&& Body, EParallelForFlags Flags = EParallelForFlags::None)
{
	(void)DebugName;
	ParallelForInternal(Num, MinBatchSize, MakeParallelForBody(Body), Flags);
}
