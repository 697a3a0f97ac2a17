// Growth per decade for benchmarks run at several sizes: each run records its size and a time, and
// PrintGrowthPerDecade (called after the runs) prints, per benchmark, how many times longer the
// time grew for every tenfold of the size, between its smallest and largest size. Linear work
// grows about x10 a decade.
#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

class FBenchGrowth
{
public:
	static void Record(const std::string& Name, double Size, double Seconds) { Runs()[Name][Size] = Seconds; }

	static void PrintGrowthPerDecade()
	{
		for (const auto& [Name, BySize] : Runs())
		{
			if (BySize.size() < 2 || BySize.begin()->second <= 0.0)
			{
				continue;
			}
			const double Decades = std::log10(BySize.rbegin()->first / BySize.begin()->first);
			const double Growth = std::pow(BySize.rbegin()->second / BySize.begin()->second, 1.0 / Decades);
			std::printf("%-44s growth per decade: x%.2f (%g to %g)\n", Name.c_str(), Growth, BySize.begin()->first, BySize.rbegin()->first);
		}
	}

private:
	static std::map<std::string, std::map<double, double>>& Runs()
	{
		static std::map<std::string, std::map<double, double>> ByName;
		return ByName;
	}
};
