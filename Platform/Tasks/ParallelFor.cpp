#include "Platform/Tasks/ParallelFor.h"

#include "Platform/Tasks/TaskSwitches.h"

#include <algorithm>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

void ParallelForInternal(int32 Num, int32 MinBatchSize, FParallelForBody Body, EParallelForFlags Flags)
{
	if (Num <= 0)
	{
		return;
	}
	if (Num == 1 || EnumHasAnyFlags(Flags, EParallelForFlags::ForceSingleThread) || FTaskSwitches::IsParallelForInSequence())
	{
		for (int32 Index = 0; Index < Num; ++Index)
		{
			Body.Invoke(Body.Context, Index);
		}
		return;
	}
	// Isolated, so a thread waiting for its share never picks up an unrelated task (another
	// pipeline stage, an outer loop's index) that could see this thread's locks and thread-local state.
	tbb::this_task_arena::isolate([&] {
		tbb::parallel_for(tbb::blocked_range<int32>(0, Num, std::max(MinBatchSize, 1)), [&](const tbb::blocked_range<int32>& Range) {
			for (int32 Index = Range.begin(); Index != Range.end(); ++Index)
			{
				Body.Invoke(Body.Context, Index);
			}
		});
	});
}
