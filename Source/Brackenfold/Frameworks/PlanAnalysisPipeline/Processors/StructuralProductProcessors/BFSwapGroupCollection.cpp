/*
 * Grows a group of parallel beams by a depth-first walk from one beam through the caller's
 * neighbour function. Visited and Group belong to the caller and are added to, so several calls
 * can extend one group. Start enters Group but not Visited; marking it is up to the caller.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFSwapGroupCollection.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBeamEndCellIndex.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceServices.h"

#include <cmath>

namespace BF::BuildingAnalysis
{
	namespace
	{
		constexpr double ParallelCosine = 0.999845;

		bool EndsMeet(const FBFProductInstance& A, const FBFProductInstance& B)
		{
			for (std::size_t Own = 0; Own < 2 && Own < A.PhysicalPositions.size(); ++Own)
			{
				for (std::size_t Other = 0; Other < 2 && Other < B.PhysicalPositions.size(); ++Other)
				{
					// Squared distance, so ends meet when strictly less than 1 apart.
					if (FVector::DistSquared(A.PhysicalPositions[Own], B.PhysicalPositions[Other]) < 1.0)
					{
						return true;
					}
				}
			}
			return false;
		}
	}

	void CollectSwapGroup(FBFBeamEndCellIndex&, const FBFKeyPlanDataBlock& Block, FBFProductInstance* Start, TSet<FBFProductInstance*>& Visited,
		TSet<FBFProductInstance*>& Group, const FBeamNeighbours& Neighbours, bool bDouble, bool)
	{
		// One frame per beam the walk stands on: its neighbours and how far through them it is.
		struct FFrame
		{
			FBFProductInstance* Beam;
			std::vector<FBFProductInstance*> Next;
			std::size_t At = 0;
		};
		std::vector<FFrame> Stack;
		Group.Add(Start);
		Stack.push_back(FFrame{Start, Neighbours(Start)});
		while (!Stack.empty())
		{
			FFrame& Top = Stack.back();
			if (Top.At >= Top.Next.size())
			{
				Stack.pop_back();
				continue;
			}
			// Beam and position are settled before the push_back below, which can move the frames
			// and leave Top dangling.
			FBFProductInstance* From = Top.Beam;
			FBFProductInstance* Candidate = Top.Next[Top.At++];
			// Compared with the beam it is reached from, not with Start, so the direction may
			// drift slightly along a chain.
			if (Visited.Contains(Candidate)
				|| std::abs(FVector::DotProduct(From->ForwardVector, Candidate->ForwardVector)) < ParallelCosine)
			{
				continue;
			}
			const bool bCandidateDouble = IsInstanceDouble(Block, *Candidate);
			const bool bJoins = bDouble ? bCandidateDouble && EndsMeet(*Candidate, *From) : IsInstanceContinuous(Block, *Candidate) && !bCandidateDouble;
			// A rejected beam is not marked, so it can still join from another beam.
			if (!bJoins)
			{
				continue;
			}
			Visited.Add(Candidate);
			Group.Add(Candidate);
			Stack.push_back(FFrame{Candidate, Neighbours(Candidate)});
		}
	}
}
