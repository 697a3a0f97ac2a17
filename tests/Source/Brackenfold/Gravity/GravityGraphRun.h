// The takedown of a test building: its levels added to a graph, the nexus links of every level,
// the floor links of each level and the level links, in the order the takedown stage runs them;
// and the graph's links read back by instance name.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace GravityTest
{
inline void RunTakedown(BF::BuildingAnalysis::FConnectedInstanceGraph& Graph, std::vector<FTestLevel>& Levels, FBFPipelineErrorList& Errors)
{
	for (size_t Level = 0; Level < Levels.size(); ++Level)
	{
		Graph.AddLevel(static_cast<int32>(Level), FGuid(0, 0, 0, static_cast<uint32>(Level + 1)), Levels[Level].Instances);
	}
	Graph.LinkNexusesOfAllLevels(Errors);
	for (int32 Level = 0; Level < Graph.GetNumLevels(); ++Level)
	{
		Graph.LinkFloors(Level);
	}
	Graph.LinkLevels();
}

// Names the instances of a test building, for reading links as "support>supported".
class FInstanceNames
{
public:
	FBFProductInstance* Add(FTestLevel& Level, const std::string& Name, const FBFProductInstance& Instance)
	{
		FBFProductInstance* Stored = Level.Add(Instance);
		Names[Stored] = Name;
		return Stored;
	}

	std::string NameOf(const BF::BuildingAnalysis::FConnectedInstanceNode& Node) const
	{
		const auto Found = Names.find(Node.Instance);
		return Found != Names.end() ? Found->second : "?";
	}

	// Every link of the graph, sorted; a link made twice is listed twice.
	std::vector<std::string> Links(const BF::BuildingAnalysis::FConnectedInstanceGraph& Graph) const { return ReadLinks(Graph, false); }
	// The same links read from the supported side.
	std::vector<std::string> LinksFromBelow(const BF::BuildingAnalysis::FConnectedInstanceGraph& Graph) const { return ReadLinks(Graph, true); }

	std::vector<std::string> NamesOf(const BF::BuildingAnalysis::FConnectedInstanceNodeSet& Nodes) const
	{
		std::vector<std::string> Result;
		for (const BF::BuildingAnalysis::FConnectedInstanceNodeRef& Node : Nodes)
		{
			Result.push_back(NameOf(*Node));
		}
		std::sort(Result.begin(), Result.end());
		return Result;
	}

private:
	std::vector<std::string> ReadLinks(const BF::BuildingAnalysis::FConnectedInstanceGraph& Graph, bool bFromBelow) const
	{
		std::vector<std::string> Result;
		for (const BF::BuildingAnalysis::FConnectedInstanceNodeRef& Node : Graph.Nodes)
		{
			for (const BF::BuildingAnalysis::FConnectedInstanceNodeRef& Other : bFromBelow ? Node->GetSupportedBy() : Node->GetCarries())
			{
				Result.push_back(bFromBelow ? NameOf(*Other) + ">" + NameOf(*Node) : NameOf(*Node) + ">" + NameOf(*Other));
			}
		}
		std::sort(Result.begin(), Result.end());
		return Result;
	}

	std::map<const FBFProductInstance*, std::string> Names;
};
}
