// For benchmarks of a long operation that marks its phases (Platform/Core/Misc/PhaseMarks.h): the
// time and the minor page faults of the marking thread in each phase, from one mark to the next.
#pragma once

#include "Platform/Core/Misc/PhaseMarks.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <vector>

class FPhaseClock
{
public:
	struct FPhase
	{
		std::string Name;
		double Seconds = 0.0;
		long MinorFaults = 0;
	};

	FPhaseClock()
	{
		Active() = this;
		BFPhaseMarks::SetListener(&FPhaseClock::Heard);
	}
	~FPhaseClock()
	{
		BFPhaseMarks::SetListener(nullptr);
		Active() = nullptr;
	}
	FPhaseClock(const FPhaseClock&) = delete;
	FPhaseClock& operator=(const FPhaseClock&) = delete;

	// Closes the phase that runs; marks heard after it open new ones.
	void Stop() { Enter(nullptr); }

	// The phases in the order they first ran; a phase entered again adds to its first entry.
	const std::vector<FPhase>& GetPhases() const { return Phases; }

	// One line per phase: ms, microseconds per item, the share of the time timed and the faults.
	void Print(const char* Title, double Items) const
	{
		double Total = 0.0;
		for (const FPhase& Phase : Phases)
		{
			Total += Phase.Seconds;
		}
		std::printf("%s, %g items:\n", Title, Items);
		for (const FPhase& Phase : Phases)
		{
			std::printf("  %-34s %9.1f ms %8.2f us/item %5.1f %% %9ld minor faults\n", Phase.Name.c_str(), 1000.0 * Phase.Seconds,
				1e6 * Phase.Seconds / Items, Total > 0.0 ? 100.0 * Phase.Seconds / Total : 0.0, Phase.MinorFaults);
		}
	}

private:
	using FClock = std::chrono::steady_clock;

	static FPhaseClock*& Active()
	{
		static FPhaseClock* Clock = nullptr;
		return Clock;
	}

	static void Heard(const char* Phase)
	{
		if (FPhaseClock* Clock = Active())
		{
			Clock->Enter(Phase);
		}
	}

	static long ThreadMinorFaults()
	{
		rusage Usage{};
		getrusage(RUSAGE_THREAD, &Usage);
		return Usage.ru_minflt;
	}

	void Enter(const char* Phase)
	{
		const FClock::time_point Now = FClock::now();
		const long Faults = ThreadMinorFaults();
		if (Running != nullptr)
		{
			Running->Seconds += std::chrono::duration<double>(Now - Since).count();
			Running->MinorFaults += Faults - FaultsSince;
		}
		Running = nullptr;
		if (Phase != nullptr)
		{
			for (FPhase& Known : Phases)
			{
				if (Known.Name == Phase)
				{
					Running = &Known;
				}
			}
			if (Running == nullptr)
			{
				Phases.push_back(FPhase{Phase});
				Running = &Phases.back();
			}
		}
		Since = Now;
		FaultsSince = Faults;
	}

	std::vector<FPhase> Phases;
	FPhase* Running = nullptr;
	FClock::time_point Since;
	long FaultsSince = 0;
};
