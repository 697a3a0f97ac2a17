// The corridor plan through the spaces and deck-regions pipelines, up to the regions: the counts of
// its planar subdivision, the regions' areas against Boost.Geometry, reruns and moves, and the same
// order in every run.
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "CorridorPlanFixture.h"

#include "Platform/Core/Misc/ConsoleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bg = boost::geometry;

namespace
{
	using FBoostPoint = bg::model::d2::point_xy<double>;
	using FBoostPolygon = bg::model::polygon<FBoostPoint, false, false>;

	class CorridorPlanTopology : public FCorridorPlanFixture
	{
	protected:
		std::vector<FVector2D> PointsOf(const FBFPlanarEdgeLoop& Loop, const FBFKeyplanAnalysisData& Data) const
		{
			// The loop is resolved against the graph of the data's current input set, so loop and
			// data must come from the same run.
			return Loop.GetPoints(Data.GetCurrentInputSet().Graph);
		}

		// A region as the oracle's polygon: the boundary and its holes, orientation corrected.
		FBoostPolygon ToBoost(const std::vector<FBFPlanarEdgeLoop>& Region, const FBFKeyplanAnalysisData& Data) const
		{
			FBoostPolygon Polygon;
			for (const FVector2D& Point : PointsOf(Region[0], Data))
			{
				Polygon.outer().emplace_back(Point.X, Point.Y);
			}
			for (std::size_t Hole = 1; Hole < Region.size(); ++Hole)
			{
				Polygon.inners().emplace_back();
				for (const FVector2D& Point : PointsOf(Region[Hole], Data))
				{
					Polygon.inners().back().emplace_back(Point.X, Point.Y);
				}
			}
			// The polygon type is counter-clockwise and open. Turning the rings to fit gives a
			// positive area with the holes subtracted, whichever way the loops were traced.
			bg::correct(Polygon);
			return Polygon;
		}

		// Vertex order, loop keys and region order as one text.
		static std::string Digest(const FBFKeyplanAnalysisData& Data)
		{
			std::string Text;
			// Just characters 8 to 15 of an id's text go in, so ids that differ elsewhere would
			// read the same here.
			auto Add = [&Text](const FGuid& Guid) { Text += Guid.ToString().substr(8, 8) + ","; };
			// The map is walked in its own slot order; sorting here would hide the differences the
			// order test looks for.
			for (const auto& Entry : Data.SimplifiedPlan.Vertices)
			{
				Add(Entry.Key);
			}
			for (const FBFPlanarEdgeLoop& Loop : Data.TracedLoops.Loops)
			{
				Text += "|";
				for (const FBFHalfEdgeKey& HalfEdge : Loop.Key.HalfEdges)
				{
					Add(HalfEdge.GetTail());
				}
			}
			for (const std::vector<FBFPlanarEdgeLoop>& Region : Data.Regions)
			{
				// A region enters through the hash of its boundary's key, so its holes do not show
				// in this part of the text.
				Text += "#" + std::to_string(GetTypeHash(Region[0].Key));
			}
			return Text;
		}

		static int32 CountPlanEdges(const FBFSimplifiedPlan& Plan)
		{
			std::size_t Ends = 0;
			for (const auto& Entry : Plan.Vertices)
			{
				Ends += Entry.Value.Edges.size();
			}
			// An edge stands in the lists of both its end vertices, so the sum counts it twice: 46
			// ends make 23 edges.
			return static_cast<int32>(Ends / 2);
		}
	};

	TEST_F(CorridorPlanTopology, TheSpacesListFindsTheSubdivisionsVerticesEdgesLoopsAndRegions)
	{
		auto Spaces = RunPipeline<FBFSpacesPipelineManager>();
		const FBFSpacesAnalysisData& Data = Spaces->Data;
		// The counts fit Euler's formula: V - E + F = 1 + C with 18 vertices, 23 edges and 2
		// components gives 8 faces, the seven regions and the outside. The seven inner loops and
		// one outer loop per component make 9, and 23 edges have 46 half-edges.
		EXPECT_EQ(Data.SimplifiedPlan.Vertices.Num(), 18);
		EXPECT_EQ(CountPlanEdges(Data.SimplifiedPlan), 23);
		EXPECT_EQ(Data.HalfEdges.Records.Num(), 46);
		EXPECT_EQ(Data.TracedLoops.Loops.Num(), 9);
		ASSERT_EQ(Data.LoopComponents.Components.size(), 2u);
		ASSERT_EQ(Data.ComponentTree->Children.size(), 1u) << "the shaft's component lies under the main one";
		EXPECT_EQ(Data.ComponentTree->Children[0]->Children.size(), 1u);
		ASSERT_EQ(Data.Regions.size(), 7u);

		const FBoostPolygon Outline{{{0, 0}, {2000, 0}, {2000, 1200}, {0, 1200}}};
		std::vector<double> Areas;
		std::vector<FBoostPolygon> Polygons;
		int32 WithHoles = 0;
		for (const std::vector<FBFPlanarEdgeLoop>& Region : Data.Regions)
		{
			Polygons.push_back(ToBoost(Region, Data));
			Areas.push_back(bg::area(Polygons.back()));
			WithHoles += Region.size() > 1 ? 1 : 0;
			EXPECT_TRUE(bg::covered_by(Polygons.back(), Outline));
		}
		EXPECT_EQ(WithHoles, 1);
		std::vector<double> Sorted = Areas;
		std::sort(Sorted.begin(), Sorted.end());
		EXPECT_EQ(Sorted, (std::vector<double>{40000, 300000, 350000, 350000, 400000, 460000, 500000}));
		double Sum = 0;
		for (const double Area : Areas)
		{
			Sum += Area;
		}
		// A hole is taken off its region's area while the shaft counts as a region of its own, so
		// the seven areas add up to the outline, 2000 * 1200 = 2400000.
		EXPECT_DOUBLE_EQ(Sum, 2400000);
		for (std::size_t I = 0; I < Polygons.size(); ++I)
		{
			// Starting at I + 1 takes each pair once, 21 pairs for seven regions. The sum alone
			// could hide a gap matched by an overlap; without overlaps it means that the regions
			// tile the outline.
			for (std::size_t J = I + 1; J < Polygons.size(); ++J)
			{
				std::vector<FBoostPolygon> Overlap;
				bg::intersection(Polygons[I], Polygons[J], Overlap);
				double Area = 0;
				for (const FBoostPolygon& Piece : Overlap)
				{
					Area += bg::area(Piece);
				}
				EXPECT_NEAR(Area, 0.0, 1e-6) << "regions " << I << " and " << J;
			}
		}
	}

	TEST_F(CorridorPlanTopology, TheDeckListWithADeckBoundaryOnTheOutlineFindsThreeRegions)
	{
		AddDeckBoundary();
		auto Decks = RunPipeline<FBFDeckRegionsPipelineManager>();
		std::vector<double> Areas;
		for (const std::vector<FBFPlanarEdgeLoop>& Region : Decks->Data.Regions)
		{
			Areas.push_back(bg::area(ToBoost(Region, Decks->Data)));
		}
		std::sort(Areas.begin(), Areas.end());
		EXPECT_EQ(Areas, (std::vector<double>{400000, 1000000, 1000000}));
	}

	TEST_F(CorridorPlanTopology, ARerunRebuildsNothingAndAMovedShaftKeepsThePlan)
	{
		auto Spaces = RunPipeline<FBFSpacesPipelineManager>();
		const std::string Before = Digest(Spaces->Data);
		// The result is dropped and the checks read the first pointer, so they rely on the run
		// reusing the same pipeline for the same plan.
		RunPipeline<FBFSpacesPipelineManager>();
		EXPECT_FALSE(Spaces->Data.bTopologyChanged);
		EXPECT_TRUE(Spaces->Data.MovedNodes.IsEmpty());
		EXPECT_EQ(Digest(Spaces->Data), Before);

		for (int32 Index = 0; Index < 4; ++Index)
		{
			// All four corners move by the same 50 in X, so the shaft keeps its shape and its
			// connections.
			NodeOf(Shaft, Index)->SetNodeCoords(NodeOf(Shaft, Index)->GetNodeCoords() + FVector2D(50, 0));
		}
		RunPipeline<FBFSpacesPipelineManager>();
		EXPECT_FALSE(Spaces->Data.bTopologyChanged);
		TSet<FGuid> ShaftNodes;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			ShaftNodes.Add(NodeOf(Shaft, Index)->GetObjectId());
		}
		EXPECT_TRUE(Spaces->Data.MovedNodes.OrderIndependentCompareEqual(ShaftNodes));
		// The digest holds ids and key hashes but no coordinates, which is why it can stay equal
		// after a move.
		EXPECT_EQ(Digest(Spaces->Data), Before) << "the plan is kept";
	}

	TEST_F(CorridorPlanTopology, VertexOrderLoopKeysAndRegionOrderAreTheSameWithParallelLoopsInSequenceOrNotAndInEveryProcess)
	{
		IConsoleVariable* InSequence = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
		ASSERT_NE(InSequence, nullptr);
		std::vector<std::string> Digests;
		auto Spaces = FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/false);
		for (const bool bOn : {true, false})
		{
			ASSERT_TRUE(InSequence->Set(bOn, ECVF_SetByConsole));
			// Both input sets emptied: the run builds everything again.
			Spaces->Data.ResetData();
			Spaces->Run(Project);
			RunAllPipelineTasks();
			// This proves that the reset forced a rebuild. Without it, equal digests could mean
			// that the same kept result was read twice.
			EXPECT_TRUE(Spaces->Data.bTopologyChanged);
			Digests.push_back(Digest(Spaces->Data));
		}
		// The loop already ends on false; setting it again leaves parallel running on for later
		// tests even if the order of the cases changes.
		ASSERT_TRUE(InSequence->Set(false, ECVF_SetByConsole));
		EXPECT_EQ(Digests[0], Digests[1]);
		// Written down from a run: GUID hashes and slot orders are the same in every process.
		const std::string Expected = "0000000B,0000000C,0000000D,0000000E,00000015,00000016,0000001F,00000020,00000029,0000002A,00000033,0"
									 "0000034,0000003D,0000003E,00000047,00000048,00000049,0000004A,|0000000B,00000029,0000000C,00000016,0"
									 "0000020,0000000D,0000003E,00000034,0000000E,0000001F,00000015,|00000029,0000000B,00000015,0000002A,|"
									 "00000016,0000000C,00000029,0000002A,|0000003E,0000000D,00000020,0000003D,|0000000E,00000034,00000033"
									 ",0000001F,|0000002A,00000015,0000001F,00000033,0000003D,00000020,00000016,|0000003D,00000033,0000003"
									 "4,0000003E,|00000047,00000048,00000049,0000004A,|00000048,00000047,0000004A,00000049,#985714454#14107"
									 "67299#645658533#2307349359#3527009258#2555609354#1732316602";
		// The expected text depends on the fixture's ids and on the digest's format, so a change
		// to either means writing it down again.
		EXPECT_EQ(Digests[0], Expected);
	}
}
