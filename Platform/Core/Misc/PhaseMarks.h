// Marks where a long operation of the game thread passes from one of its phases to the next, for a
// benchmark to split its time. A phase is a scope: when it ends, the enclosing phase goes on. While
// no listener is set, a mark costs a load and a test.
#pragma once

#include <atomic>

namespace BFPhaseMarks
{
	// Called with the name of the phase that starts or goes on, on the thread of the mark.
	using FListener = void (*)(const char* Phase);

	inline std::atomic<FListener> Listener{nullptr};
	inline thread_local const char* CurrentPhase = nullptr;

	inline void SetListener(FListener NewListener) { Listener.store(NewListener, std::memory_order_relaxed); }

	inline void Enter(const char* Phase)
	{
		CurrentPhase = Phase;
		if (const FListener Heard = Listener.load(std::memory_order_relaxed))
		{
			Heard(Phase);
		}
	}

	class FScope
	{
	public:
		explicit FScope(const char* Phase) : Enclosing(CurrentPhase) { Enter(Phase); }
		~FScope() { Enter(Enclosing); }
		FScope(const FScope&) = delete;
		FScope& operator=(const FScope&) = delete;

	private:
		const char* Enclosing;
	};
}
