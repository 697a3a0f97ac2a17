// For benchmarks of pipeline runs: the time of each stage of the runs timed, from one stage's
// start to the next one's, through the stages' run hook.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class FStageClock
{
public:
	using FClock = std::chrono::steady_clock;

	FStageClock()
	{
		FBFPipelineStage::SetRunHook([this](const FBFPipelineStage& Stage, bool) { Enter(Stage); });
	}
	~FStageClock() { FBFPipelineStage::SetRunHook({}); }

	void Start() { Last.reset(); }
	void Stop() { Enter(nullptr); }

	// The Count slowest stages over everything timed, in ms per run.
	std::string Slowest(int64 Runs, std::size_t Count = 5) const
	{
		std::vector<std::pair<double, std::string>> Sorted;
		for (const auto& [Name, Seconds] : Totals)
		{
			Sorted.emplace_back(Seconds, Name);
		}
		std::sort(Sorted.rbegin(), Sorted.rend());
		std::string Text;
		for (std::size_t Index = 0; Index < Sorted.size() && Index < Count; ++Index)
		{
			Text += (Index > 0 ? ", " : "") + Sorted[Index].second + " "
				+ std::to_string(static_cast<int64>(std::lround(1000.0 * Sorted[Index].first / static_cast<double>(Runs)))) + " ms";
		}
		return Text;
	}

	// The seconds of one stage, named as Slowest names it, over everything timed.
	double SecondsOf(const std::string& Name) const
	{
		const auto Found = Totals.find(Name);
		return Found != Totals.end() ? Found->second : 0.0;
	}

private:
	void Enter(const FBFPipelineStage& Stage) { Enter(&Stage); }
	void Enter(const FBFPipelineStage* Stage)
	{
		const FClock::time_point Now = FClock::now();
		if (Last.has_value())
		{
			Totals[LastName] += std::chrono::duration<double>(Now - *Last).count();
		}
		if (Stage == nullptr)
		{
			Last.reset();
			return;
		}
		Last = Now;
		LastName = NameOf(*Stage);
	}

	static std::string NameOf(const FBFPipelineStage& Stage)
	{
		std::string Name = typeid(Stage).name();
		Name.erase(0, Name.find_first_not_of("0123456789"));
		if (Name.starts_with("FBF"))
		{
			Name.erase(0, 3);
		}
		return Name;
	}

	std::optional<FClock::time_point> Last;
	std::string LastName;
	std::map<std::string, double> Totals;
};
